// Puts the translation of its 3D text's own text (the key) into that 3D text.
#pragma once
#include <string>

#include "engine/scene/Component.h"

class Translate : public eng::Component {
    ZEL_COMPONENT(Translate, eng::Component)
public:
    /// The key, taken from the 3D text the first time.
    std::string oryginalText;
    bool translated = false;

    void Start() override { TranslateText(); }
    void TranslateText();
    /// Takes the 3D text's current text as the new key, then translates.
    void TranslateFromStart();
    bool IsTranslated() const { return translated; }
};
