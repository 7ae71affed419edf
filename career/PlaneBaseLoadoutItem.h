// One button of the hangar's loadout column: the weapons of one loadout entry.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {
class TextMesh;
}

class PlaneBaseLoadoutItem : public eng::Component {
    ZEL_COMPONENT(PlaneBaseLoadoutItem, eng::Component)
public:
    eng::Handle<eng::GameObject> icon1, icon2;
    eng::Handle<eng::TextMesh> name1, name2, details1;
    /// The loadout index the click passes to `PlayerPlanes.Loadout`.
    int param = 0;
    bool clickEnabled = true;
    void Click();
};
