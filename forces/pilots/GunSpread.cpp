/*
 * Fills a table with random offsets on first use, then steps one shared index through it, so that
 * all callers draw from the same repeating cycle.
 */
#include "forces/pilots/GunSpread.h"

#include <array>

#include "engine/base/TestReset.h"
#include "engine/math/Random.h"

namespace {
std::array<eng::Vector3, 32> rnd;
bool filled = false;
int rndIndex = 0;
const bool registered = eng::TestReset::Register(100, [] {
    filled = false;
    rndIndex = 0;
});
}  // namespace

eng::Vector3 GunSpread::Get() {
    if (!filled) {
        for (auto& v : rnd) v = eng::Random::insideUnitSphere();
        filled = true;
    }
    // The index advances before the read, so the first call returns entry 1 and the 32nd returns
    // entry 0.
    rndIndex = (rndIndex + 1) % static_cast<int>(rnd.size());
    return rnd[static_cast<size_t>(rndIndex)];
}

eng::Vector3 GunSpread::Get(float distance, float spreadAt400m) { return Get() * (distance / 400 * spreadAt400m); }
