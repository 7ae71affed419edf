// One mission of a player-made campaign: location, terrain, weather, tasks and the player's planes,
// with its ";" text form.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "career/eNation.h"
#include "editor/CustomMissionTranslatedText.h"
#include "engine/math/Vector3.h"
#include "forces/army/eqType.h"
#include "missions/eBiome.h"
#include "world/terrain/eTerrainH.h"

/// One objective: kind (eTask by value), target kind, units per wave and waves.
struct CustomMissionTask {
    int32_t type = 0;
    ::eqType eqType = ::eqType::none;
    int32_t count = 1;
    int32_t waves = 1;
};

/// A plane the player flies: its template id, loadout index and upgrade level.
struct CustomMissionPlane {
    std::string templateID;
    int32_t loadoutID = 0;
    int32_t level = 1;
};

class CustomMissionData {
public:
    static constexpr int maxTasks = 6;
    static constexpr int maxPlanes = 12;
    static constexpr int minCount = 1, maxCount = 10;
    static constexpr int maxPlaneLevel = 5;
    static constexpr int firstLocation = 1, lastLocation = 12;
    /// Ranges of the three custom height scales.
    static constexpr float minHeightX = 10, maxHeightX = 600, minHeightYZ = -600, maxHeightYZ = 600;

    CustomMissionTranslatedText missionName{"New mission"};
    int32_t locationID = 1;
    /// num means the three custom heights below.
    eTerrainH terrainHeightType = eTerrainH::plain;
    int32_t terrainHeightRSeed = 0;
    eng::Vector3 customTerrainHeight{100, 100, 100};
    eBiome biome = eBiome::europe;
    /// eWeather by value; 6 (num) is a night flight.
    int32_t weatherType = 2;
    std::vector<CustomMissionTask> tasks;
    std::vector<CustomMissionPlane> planes;
    eNation enemyNation = eNation::us;

    /// Draws the height seed.
    CustomMissionData();

    std::string StoreToString() const;
    /// Reads a mission text into this new object. False: the text is not a mission (why in
    /// `error`). Values outside their ranges are clamped and set `clamped`.
    bool LoadFromString(const std::string& text, std::string& error, bool& clamped);

    /// Height text with one decimal and "." (100 -> "100.0").
    static std::string HeightText(float v);
    /// A template id as it may come from outside: letters, digits and "_" only.
    static bool IsSafeTemplateID(const std::string& id);
};
