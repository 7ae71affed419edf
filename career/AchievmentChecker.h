// Opens the popup of the next completed, unclaimed achievement on the quiet base screen whenever the
// currencies change, one achievement at a time.
#pragma once
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace eng {
class GameObject;
}
class AchievementWindow;

class AchievmentChecker : public eng::Component {
    ZEL_COMPONENT(AchievmentChecker, eng::Component)
public:
    eng::Handle<AchievementWindow> window;
    /// Gets "Click" before the popup opens.
    eng::Handle<eng::GameObject> hideButton;
    /// Gold + silver + experience when last looked at; -1 looks again.
    int64_t prevCash = -1;

    void Update() override;
};
