// A mission of the player's own or a shared campaign, as the mission generator plays it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "career/eNation.h"
#include "engine/math/Vector3.h"
#include "forces/army/eqType.h"
#include "missions/eBiome.h"
#include "world/terrain/eTerrainH.h"

/// One objective of a custom mission: kind (eTask by value), equipment, units per wave and waves.
struct CustomTask {
    int type = 0;
    eqType eType = eqType::none;
    int count = 1;
    int waves = 1;
};

/// A plane the player flies in a custom mission: its template id, loadout and upgrade level.
struct CustomPlaneSlot {
    std::string planeID;
    int loadoutID = 0;
    int level = 0;
};

class CustomMission {
public:
    std::string name;
    /// The mission's name in the interface language.
    std::string missionName;
    int locationID = 1;
    /// num means the mission stores its own height scales in customTerrainHeight.
    eTerrainH terrainHeightType = eTerrainH::plain;
    /// Seed of the three height draws.
    int terrainHeightRSeed = 0;
    eng::Vector3 customTerrainHeight;
    eBiome biome = eBiome::europe;
    /// eWeather by value; 6 (num) is a night flight.
    int weatherType = 0;
    eNation enemyNation = eNation::rus;
    std::vector<CustomTask> tasks;
    std::vector<CustomPlaneSlot> planes;
};

/// A custom campaign: its nation, its missions in order and its name in the interface language.
class CustomCampaign {
public:
    eNation nation = eNation::us;
    std::vector<std::shared_ptr<CustomMission>> missions;
    std::string campaignName;
};
