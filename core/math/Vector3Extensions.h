// Vector shortcuts the flight and guidance code share.
#pragma once
#include "engine/math/Vector3.h"

class Vector3Extensions {
public:
    /// The vector with its height removed.
    static eng::Vector3 Flat(eng::Vector3 v) { return {v.x, 0, v.z}; }
};
