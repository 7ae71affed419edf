// The achievements list: one row per achievement the mode offers, copied from a template row and laid
// out at the step between the template and a second row placed below it.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace eng {
class GameObject;
}

class AchievementsWindow : public eng::Component {
    ZEL_COMPONENT(AchievementsWindow, eng::Component)
public:
    eng::Handle<eng::GameObject> item;
    /// Placed where the row after the template goes.
    eng::Handle<eng::GameObject> item2;
    /// Rows built, in order.
    int rows = 0;

    void Start() override;
};
