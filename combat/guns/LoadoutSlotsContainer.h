// A slot set: its children carry the hard points of one loadout entry.
#pragma once
#include <vector>

#include "combat/guns/LoadoutSlot.h"
#include "engine/scene/Component.h"

namespace eng {
class Transform;
}

class LoadoutSlotsContainer : public eng::Component {
    ZEL_COMPONENT(LoadoutSlotsContainer, eng::Component)
public:
    /// The active hard points of `type` below the container, in launch order.
    std::vector<LoadoutSlot*> GetSlots(eng::Transform* root, LoadoutSlot::SlotType type);
};
