// The shared table of 32 spread offsets inside the unit ball that gunners cycle through, so that
// successive shots scatter the same way.
#pragma once
#include "engine/math/Vector3.h"

class GunSpread {
public:
    /// The next offset scaled so that its radius is `spreadAt400m` at 400 m.
    static eng::Vector3 Get(float distance, float spreadAt400m);
    /// The next offset, unscaled.
    static eng::Vector3 Get();
};
