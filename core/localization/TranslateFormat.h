// Puts the translation of its 3D text's key, formatted with one parameter, into that 3D text.
#pragma once
#include <string>

#include "engine/scene/Component.h"

class TranslateFormat : public eng::Component {
    ZEL_COMPONENT(TranslateFormat, eng::Component)
public:
    std::string param;
    std::string oryginalText;

    void Start() override { Translate(); }
    void Translate();
    void TranslateFromStart();
};
