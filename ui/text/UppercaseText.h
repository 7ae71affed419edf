// Keeps its object's 3D text in upper case by the rules of the language in use.
#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/text/Culture.h"

namespace eng { class TextMesh; }
class Translate;

class UppercaseText : public eng::Component {
    ZEL_COMPONENT(UppercaseText, eng::Component)
public:
    /// The culture texts are upper-cased by; translation sets it when a language is loaded.
    static inline eng::Culture currentCultureInfo = eng::Culture::Invariant();
    /// Upper-cases the object's 3D text again when it has this component; otherwise nothing.
    static void UpdateText(eng::GameObject* go);

    bool init = false;
    eng::TextMesh* tm = nullptr;
    Translate* trl = nullptr;
    std::string lastText;

    void Start() override { Apply(); }
    void LateUpdate() override { Apply(); }
    void Apply();
};
