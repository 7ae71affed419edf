// Places its object at the line of a position tag in a broken text.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class MUI_setup_LineBreak;

class MUI_AlignToTextPos : public eng::Component {
    ZEL_COMPONENT(MUI_AlignToTextPos, eng::Component)
public:
    eng::Handle<MUI_setup_LineBreak> lineBreak;
    int num = 0;
    float extraOffset = 0;
    bool align = true;

    void TextChanged() { align = true; }
    void Update() override;
};
