// The help page window: one topic's title and page, and the window its back button returns to.
#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {
class TextMesh;
}

class MenuHelpPage : public eng::Component {
    ZEL_COMPONENT(MenuHelpPage, eng::Component)
public:
    eng::Handle<eng::TextMesh> textTitle;
    /// Page objects by topic number; index 0 is not a topic.
    std::vector<eng::Handle<eng::GameObject>> pages;
    int idx = 0;
    eng::Handle<eng::GameObject> backToWindow;
    bool keepBackToOnDisable = false;

    void Show(int i, eng::GameObject* window);
    void OnBack();
    void OnShowHelpList();

    void OnDisable() override;
};
