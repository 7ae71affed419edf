// The mission generator's static state: which mission is prepared and where it came from.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "combat/damage/Hull.h"
#include "editor/CustomMission.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "missions/eBiome.h"
#include "world/terrain/eTerrainH.h"

class MissionGenerator : public eng::Component {
    ZEL_COMPONENT(MissionGenerator, eng::Component)
public:
    static inline eng::Handle<MissionGenerator> instance;
    /// The custom mission being played, or none.
    static inline std::shared_ptr<CustomMission> customMission;
    /// That custom mission was started from the developer test tools.
    static inline bool customMissionFromTestingHelper = false;
    /// It is a test flight started from the mission editor.
    static inline bool customMissionIsTest = false;
    static inline bool nightMission = false;
    /// The mission's weather, eWeather 0..5.
    static inline int32_t weather = 0;
    /// (finished missions - 1) / 20 as a whole number, set when the squadrons are generated; 0 until then.
    static inline float townAADeleteMul = 0;

    /// Terrain height type and biome of the mission area.
    static inline eTerrainH hType = eTerrainH::mountains;
    static inline eBiome areaBiome = eBiome::england;
    /// The biome's forest resource, loaded on first request.
    static inline std::shared_ptr<eng::Template> forestPrefab;
    /// Resource names under "MISSIONS/" by biome: forests and ground material carriers.
    static inline const std::array<std::string, 5> forestP = {"FOREST_SUMMER", "FOREST_SUMMER", "FOREST_PALMS",
                                                              "FOREST_WINTER", "FOREST_DESERT"};
    static inline const std::array<std::string, 5> missionMat = {"MATERIALS_ENGLAND", "MATERIALS_EUROPE",
                                                                 "MATERIALS_PACIFIC", "MATERIALS_WINTER",
                                                                 "MATERIALS_AFRICA"};

    /// The forest resource of the area's biome.
    static std::shared_ptr<eng::Template> GetForestPrefab();
    /// Places the biome's material carrier (under the current location, when there is one) and
    /// returns its renderer's materials: ground, shore, water, rail, road.
    static std::vector<std::shared_ptr<eng::Material>> GetMissionMaterials();

    /// The mission has a train task: roads are rail lines with the steel train bridge.
    static inline bool train = false;
    /// Equipment type of the mission's structure target (102-113), 0 without one, and the side holding
    /// that town; the task list decides both when the mission is generated.
    static inline int townType = 0;
    static inline eParty townParty = eParty::none;

    /// The rail material (material 3 of the mission materials) with a train, else the road material (4).
    static std::shared_ptr<eng::Material> GetRoadMaterial();
    /// "BRIDGES/Bridge_steel_train" with a train, else "BRIDGES/Bridge_stone_road".
    static std::shared_ptr<eng::Template> GetBridgePrefab();
    static int GetTownType() { return townType; }
    static eParty GetTownParty() { return townParty; }

    /// Prepares the career's first mission.
    void InitFirstMission();

    void Awake() override;
    void OnDestroy() override;
};
