/*
 * Collects the decal quads below its object once and answers whether one of them carries a given
 * slot number.
 */
#include "menus/DecalsSetup.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "menus/VehicleDecal.h"

ZEL_REGISTER(DecalsSetup) { r.Field("type", &DecalsSetup::type); }

void DecalsSetup::Start() { Gather(); }

void DecalsSetup::Gather() {
    if (gathered_) return;
    // Set before the search: whichever of Start and HasDecal runs first gathers, and the other
    // returns at once.
    gathered_ = true;
    vehicleDecals.clear();
    for (VehicleDecal* d : gameObject()->GetComponentsInChildren<VehicleDecal>(true)) vehicleDecals.emplace_back(d);
}

bool DecalsSetup::HasDecal(int32_t slot) {
    // The paint shop may ask before the model's first frame.
    Gather();
    for (const auto& h : vehicleDecals)
        if (const VehicleDecal* d = h.get(); d && d->type == slot) return true;
    return false;
}
