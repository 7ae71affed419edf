// A tap action that opens a help page of the base, hiding the window it names, which the page's back
// button shows again.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class MUI_click_OpenHelpPage : public eng::Component {
    ZEL_COMPONENT(MUI_click_OpenHelpPage, eng::Component)
public:
    int pageIdx = 0;
    eng::Handle<eng::GameObject> backToObject;
    void Click();
};
