// Every live decal quad, so that a decal choice in the paint shop redraws them all.
#pragma once
#include <vector>

#include "engine/scene/Handle.h"

class VehicleDecal;

class VehicleDecals {
public:
    /// A removed decal leaves an empty entry that the next registration takes.
    static inline std::vector<eng::Handle<VehicleDecal>> decals;

    static void Register(VehicleDecal* decal);
    /// Redraws every live decal.
    static void Update();
};
