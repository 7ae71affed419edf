// A mission of the player's own or a shared campaign, as the mission generator plays it.
#pragma once
#include <string>

#include "engine/math/Vector3.h"
#include "world/terrain/eTerrainH.h"

class CustomMission {
public:
    std::string name;
    /// num means the mission stores its own height scales in customTerrainHeight.
    eTerrainH terrainHeightType = eTerrainH::plain;
    /// Seed of the three height draws.
    int terrainHeightRSeed = 0;
    eng::Vector3 customTerrainHeight;
};
