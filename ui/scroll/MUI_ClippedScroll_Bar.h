// Sits on a clipped scroll area's thumb: its presses tell the area that the thumb is held.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class MUI_ClippedScroll;

class MUI_ClippedScroll_Bar : public eng::Component {
    ZEL_COMPONENT(MUI_ClippedScroll_Bar, eng::Component)
public:
    /// The enclosing area, found among the thumb's ancestors at creation.
    eng::Handle<MUI_ClippedScroll> scroller;

    void Awake() override;
    void Down();
    void Up();
    void Click();
};
