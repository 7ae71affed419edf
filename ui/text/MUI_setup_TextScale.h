// Corrects its text's x scale once so a non-uniformly scaled parent does not distort the glyphs.
#pragma once
#include "engine/scene/Component.h"

class MUI_setup_TextScale : public eng::Component {
    ZEL_COMPONENT(MUI_setup_TextScale, eng::Component)
public:
    void Start() override { Calculate(); }
    void Calculate();
    /// Authoring aid: the kit's standard text size, then Calculate.
    void CalculateAuto();
};
