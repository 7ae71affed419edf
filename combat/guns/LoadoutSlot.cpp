#include "combat/guns/LoadoutSlot.h"

#include <cmath>
#include <cstdlib>

#include "engine/scene/Reflect.h"

ZEL_REGISTER(LoadoutSlot) {
    r.Field("slotType", &LoadoutSlot::slotType);
    r.Field("showDummyMissile", &LoadoutSlot::showDummyMissile);
}

int LoadoutSlot::SortKey(float x) {
    // Centimetres truncated toward zero, so points a hair apart count as level.
    const int cm = static_cast<int>(std::trunc(x * 100));
    return -std::abs(cm) - (x < 0 ? 5 : 0);
}
