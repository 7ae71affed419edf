// Upper-cases its object's 3D text by the culture of the language in use.
#pragma once
#include "engine/scene/Component.h"
#include "engine/text/Culture.h"

class UppercaseText : public eng::Component {
    ZEL_COMPONENT(UppercaseText, eng::Component)
public:
    /// The culture texts are upper-cased by; translation sets it when a language is loaded.
    static inline eng::Culture currentCultureInfo = eng::Culture::Invariant();
    /// Upper-cases the object's 3D text again when it has this component; otherwise nothing.
    static void UpdateText(eng::GameObject* go);

    void Start() override;
    void Apply();
};
