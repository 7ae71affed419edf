// One hard point of a loadout's slot set.
#pragma once
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

class LoadoutSlot : public eng::Component {
    ZEL_COMPONENT(LoadoutSlot, eng::Component)
public:
    enum class SlotType { bomb = 0, rocket = 1 };

    SlotType slotType = SlotType::bomb;
    /// Whether the dummy hung on this point is visible.
    bool showDummyMissile = true;
    /// The point's position in the bay's local space, written when the points are sorted.
    eng::Vector3 sortRootPos;

    /// Launch order key: outermost first; at (nearly) equal distance, the left one (negative x) first.
    static int SortKey(float x);
};
