// The roads of the location, so that road vehicles, trains and convoys find the nearest one. Four
// slots; a destroyed road's slot is free again. Survives scene changes.
#pragma once
#include <array>

#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"

class Road;

class RoadManager {
public:
    static constexpr int kSlots = 4;
    static inline std::array<eng::Handle<Road>, kSlots> roads;

    /// Into the first free slot; a fifth live road is not registered.
    static void Add(Road* road);
    /// The registered road nearest to p, or none when none is nearer than 6000 m.
    static Road* FindRoad(const eng::Vector3& p);
    /// Every registered road between its own and its map material.
    static void MapOnOff();
};
