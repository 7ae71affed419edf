// The base's list of help topics, one item per topic the language file names, and the window the
// list's back button returns to.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class MenuHelp : public eng::Component {
    ZEL_COMPONENT(MenuHelp, eng::Component)
public:
    /// The item template and a placed copy whose position gives the step to the next item.
    eng::Handle<eng::GameObject> helpItem;
    eng::Handle<eng::GameObject> helpItemNext;
    /// Shown by the back button when there is no window to return to.
    eng::Handle<eng::GameObject> showOnClose;
    eng::Handle<eng::GameObject> backToWindow;
    bool keepBackToOnDisable = false;
    /// A downloaded language file cannot make more items than this.
    static constexpr int kMaxTopics = 64;

    void ShowFromPage(eng::GameObject* window);
    void OnBack();

    void Start() override;
    void OnDisable() override;
};
