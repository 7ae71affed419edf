// One topic of the help list: its icon, title and short text; a tap opens its page.
#pragma once
#include "engine/scene/Component.h"

namespace eng {
class Renderer;
class TextMesh;
}

class MenuHelpItem : public eng::Component {
    ZEL_COMPONENT(MenuHelpItem, eng::Component)
public:
    eng::Handle<eng::Renderer> rendIcon;
    eng::Handle<eng::TextMesh> textTopic;
    eng::Handle<eng::TextMesh> textShort;
    /// The topic number, from 1.
    int idx = 0;

    void Init(int i);
    void Click();
};
