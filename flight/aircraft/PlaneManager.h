// The registry of up to 32 aircraft, filled as aircraft start, and the query for one close ahead.
#pragma once
#include <vector>

#include "engine/scene/Handle.h"

class PlaneBody;

class PlaneManager {
public:
    static constexpr int kSlots = 32;
    /// The slots; empty until the first registration. A removed aircraft's slot reads none.
    static inline std::vector<eng::Handle<PlaneBody>> planes;

    /// Takes the first empty slot; a full registry drops the aircraft silently.
    static void Add(PlaneBody* newP);
    /// The first aircraft in slot order within `range` and about 21.6° of myPlane's nose, or none.
    static PlaneBody* GetPlaneInFront(PlaneBody* myPlane, float range);
};
