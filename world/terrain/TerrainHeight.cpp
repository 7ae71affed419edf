#include "world/terrain/TerrainHeight.h"

#include <cmath>
#include <iterator>
#include <string>

#include "engine/math/Random.h"
#include "engine/base/Log.h"
#include "missions/MissionGenerator.h"

using namespace eng;

namespace {

struct Ranges {
    float x0, x1, y0, y1, z0, z1;
};

// Indexed by eTerrainH.
constexpr Ranges kRanges[] = {
    {50, 99, -200, -70, -200, -70},    // lakes
    {50, 200, 50, 200, 50, 200},       // plain
    {50, 200, -300, -100, 50, 100},    // plainLake1
    {50, 200, 50, 100, -300, -100},    // plainLake2
    {200, 400, 200, 300, 200, 300},    // hills
    {200, 400, -200, -80, 200, 300},   // hillsLake1
    {200, 400, 200, 300, -200, -80},   // hillsLake2
    {200, 400, -200, -80, -200, -80},  // hillsLakes
    {400, 500, 300, 500, 300, 500},    // mountains
    {400, 500, -500, -100, 300, 500},  // mountainsLake1
    {400, 500, 300, 500, -500, -100},  // mountainsLake2
};

// Shared missions come from other players: a scale that is not a finite number would reach the mesh
// and the collider, so it is logged and replaced by the editor's limit on its side.
Vector3 CheckedCustom(Vector3 v) {
    const float lo[] = {TerrainHeight::customXmin, TerrainHeight::customYmin, TerrainHeight::customZmin};
    const float hi[] = {TerrainHeight::customXmax, TerrainHeight::customYmax, TerrainHeight::customZmax};
    for (int i = 0; i < 3; ++i) {
        if (std::isfinite(v[i])) continue;
        Log::Error("TerrainHeight: custom height scale " + std::to_string(i) + " is not a number; using " +
                   std::to_string(lo[i]));
        v[i] = std::isinf(v[i]) && v[i] > 0 ? hi[i] : lo[i];
    }
    return v;
}

}  // namespace

float TerrainHeight::R(float a, float b) { return Random::Range(a, b); }

Vector3 TerrainHeight::Draw(eTerrainH type) {
    const int i = static_cast<int>(type);
    if (i < 0 || i >= static_cast<int>(std::size(kRanges))) return {100, 1001, 100};
    const Ranges& r = kRanges[i];
    const float x = Random::Range(r.x0, r.x1);
    const float y = Random::Range(r.y0, r.y1);
    const float z = Random::Range(r.z0, r.z1);
    return {x, y, z};
}

Vector3 TerrainHeight::InitHValues() {
    const auto& custom = MissionGenerator::customMission;
    if (!custom) return Draw(MissionGenerator::hType);
    if (custom->terrainHeightType == eTerrainH::num) return CheckedCustom(custom->customTerrainHeight);
    Random::SeededScope seeded(custom->terrainHeightRSeed);
    return Draw(MissionGenerator::hType);
}
