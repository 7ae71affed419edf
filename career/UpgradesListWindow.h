// The upgrades shop's list: one row per upgrade of the shown plane, in a fixed order.
#pragma once
#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class UpgradeBuyWindow;

class UpgradesListWindow : public eng::Component {
    ZEL_COMPONENT(UpgradesListWindow, eng::Component)
public:
    /// enginePower, handling, armor, cannonDamage, radarRange, and the crew (basic mode only).
    static constexpr std::array<int, 6> order = {0, 2, 3, 5, 1, 6};

    eng::Handle<UpgradeBuyWindow> row, rowNext;

    void Start() override;
};
