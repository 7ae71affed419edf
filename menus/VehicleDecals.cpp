/*
 * Keeps handles to the decals in one static list that Update walks to redraw them; Register reuses
 * the first entry whose decal is gone, so the list grows only when none is free.
 */
#include "menus/VehicleDecals.h"

#include "engine/base/TestReset.h"
#include "menus/VehicleDecal.h"

namespace {
[[maybe_unused]] const bool kVehicleDecalsTestReset =
    eng::TestReset::Register(50, [] { VehicleDecals::decals.clear(); });
}

void VehicleDecals::Register(VehicleDecal* decal) {
    if (!decal) return;
    for (auto& h : decals) {
        if (!h.get()) {
            h = eng::Handle<VehicleDecal>(decal);
            return;
        }
    }
    decals.emplace_back(decal);
}

void VehicleDecals::Update() {
    for (auto& h : decals)
        if (VehicleDecal* d = h.get()) d->UpdateTexture();
}
