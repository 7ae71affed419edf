// Prepares the next mission before the flight scene loads: its template (campaign or custom), tasks,
// prepared squadrons, location, weather, biome, reward and briefing. The prepared mission is static so
// that it outlives the scene change; the world builders and unit set-ups read it.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "career/eCash.h"
#include "career/eNation.h"
#include "combat/damage/Hull.h"
#include "core/audio/eRadio.h"
#include "editor/CustomCampaignData.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "forces/army/eqType.h"
#include "missions/CampaignTemplate.h"
#include "missions/Task.h"
#include "missions/eBiome.h"
#include "world/terrain/eTerrainH.h"

class Location;
class MissionTemplate;
class Squadron;
class TaskTemplate;
namespace eng {
class TextMesh;
}

class MissionGenerator : public eng::Component {
    ZEL_COMPONENT(MissionGenerator, eng::Component)
public:
    static constexpr int kMaxSquadrons = 32;

    // Scene fields.
    /// The start routine activates campaign 0 and prepares its current mission.
    bool initOnStart = true;
    /// Nothing reads it.
    eTerrainH forceHType = eTerrainH::num;
    /// Briefing and reward outputs (reward: gold, silver, fuel, exp, basic-mode gold).
    eng::Handle<eng::TextMesh> text;
    std::vector<eng::Handle<eng::TextMesh>> textReward;

    static inline eng::Handle<MissionGenerator> instance;
    /// Highest location id a campaign mission may use, and the editor's range.
    static inline int maxLocation = 7;
    static inline int maxLocationAll = 12;
    static inline int locationFirstIdx = 1;
    /// (finished missions - 1) / 20 as a whole number, set when the squadrons are generated.
    static inline float townAADeleteMul = -1;
    /// Indexed by eCash; made by the first reward.
    static inline std::vector<int> reward;

    /// The custom campaign and mission being played or tested; none for campaign missions.
    static inline std::shared_ptr<CustomCampaignData> customCampaign;
    static inline std::shared_ptr<CustomMissionData> customMission;
    /// It is a test flight started from the mission editor.
    static inline bool customMissionIsTest = false;
    /// That custom mission was started from the developer test tools.
    static inline bool customMissionFromTestingHelper = false;

    /// Id of the chosen location resource; -1 when none qualified.
    static inline int locationID = 1;
    /// Terrain height type and biome of the mission area.
    static inline eTerrainH hType = eTerrainH::mountains;
    static inline eBiome areaBiome = eBiome::england;
    static inline eNation enemyNation = eNation::us;
    /// The mission has a train task: roads are rail lines with the steel train bridge.
    static inline bool train = false;
    /// "Mission Data": holds the prepared squadrons across the scene change.
    static inline eng::Handle<eng::GameObject> missionData;
    /// The mission's weather, eWeather 0..5.
    static inline int32_t weather = 0;
    static inline bool nightMission = false;
    static inline eng::Handle<CampaignTemplate> campaignT;
    static inline eng::Handle<MissionTemplate> missionT;
    /// The chosen location's root and resource (placed by the flight scene).
    static inline eng::Handle<Location> location;
    static inline std::shared_ptr<eng::Template> locationPrefab;
    /// The biome's forest resource, loaded on first request.
    static inline std::shared_ptr<eng::Template> forestPrefab;
    /// The requirement set of the mission being prepared (the generator object's own campaign template).
    static inline eng::Handle<CampaignTemplate> campaignTemplate;
    static inline std::vector<Task> tasks;
    /// The prepared squadrons by number; sNum of them are set.
    static inline std::array<eng::Handle<Squadron>, kMaxSquadrons> squadrons;
    static inline int sNum = 0;
    /// A generator's start routine is still preparing the mission; the flight scene waits for it.
    static inline bool preparing = false;
    /// On when the process starts; cleared at the end of each start routine.
    static inline bool doubledRewardByVideo = true;
    /// Resource names under "MISSIONS/" by biome: forests and ground material carriers.
    static inline const std::array<std::string, 5> forestP = {"FOREST_SUMMER", "FOREST_SUMMER", "FOREST_PALMS",
                                                              "FOREST_WINTER", "FOREST_DESERT"};
    static inline const std::array<std::string, 5> missionMat = {"MATERIALS_ENGLAND", "MATERIALS_EUROPE",
                                                                 "MATERIALS_PACIFIC", "MATERIALS_WINTER",
                                                                 "MATERIALS_AFRICA"};
    static inline const std::array<eng::Color, 5> townHue = {
        eng::Color(1, 1, 1, 0), eng::Color(1, 1, 1, 0), eng::Color(1, 1, 1, 0),
        eng::Color(0.95f, 0.98f, 1, 166 / 255.0f), eng::Color(1, 220 / 255.0f, 175 / 255.0f, 0.7f)};
    /// The task template the squadron generation works on.
    static inline eng::Handle<TaskTemplate> taskT;
    /// Equipment type of the mission's structure target (102-113), 0 without one, and the side holding
    /// that town; the task list decides both when the squadrons are generated.
    static inline int townType = 0;
    static inline eParty townParty = eParty::none;

    // Mission set-up.
    /// Prepares the current mission; `testMission` replaces the campaign's when given.
    static void InitCurrentMission(MissionTemplate* testMission);
    /// Prepares the career's first mission.
    void InitFirstMission();
    /// The same, over the player's base; `briefing` (when given) shows the briefing and reward.
    static void PrepareFirstMission(MissionGenerator* briefing);
    static void SetCampaign(int id);
    static void SetMissionType(int id) { SetCampaign(id); }
    static void SetBiome(eBiome biome);
    static void InitCampaign();
    static void InitCustomMissionType(std::shared_ptr<CustomCampaignData> campaign, std::shared_ptr<CustomMissionData> mission,
                                      bool test, bool fromTestingHelper);
    static void ResetCustomMissionType();
    static void OnCancelCustomMissionType();
    /// Some task of the prepared campaign mission defends the player's base.
    static bool IsOurBaseMission();
    /// Destroys everything below "Mission Data".
    static void ClearMissionData();
    /// Destroys the prepared squadrons.
    static void Clear();
    static void Init() {}
    /// Whether a plane id of a custom mission names a player plane template.
    static bool IsPlayerPlaneID(const std::string& id);

    // Reward and briefing.
    static void ReGenerateReward();
    static void GenerateReward() { ReGenerateReward(); }
    void UpdateRewards();
    static void SetDoubledRewardByVideo();
    static int GetSecondaryReward_basicModeGold() { return 2; }
    void Print();
    static void PrintS();
    void PrintReward();
    /// The custom-mission header and the objective list.
    static std::string GetBriefing();
    static std::string GetTasksText();

    // Flight scene.
    /// Resets every task and starts every prepared squadron.
    static void SpawnObjects();
    /// Loads the default paint of every prepared squadron's unit template.
    static void PreloadMaterials();
    /// A booked mission: a shared campaign's is reported to the community window.
    static void MissionFinished();
    /// Enemy jet fighters of a secondary objective, started at once.
    static void SpawnSecondaryFighters(int num, int waves);

    // Resources and looks of the area.
    static std::shared_ptr<eng::Template> GetForestPrefab();
    /// Places the biome's material carrier (under the current location, when there is one) and
    /// returns its renderer's materials: ground, shore, water, rail, road.
    static std::vector<std::shared_ptr<eng::Material>> GetMissionMaterials();
    /// The rail material (material 3 of the mission materials) with a train, else the road material (4).
    static std::shared_ptr<eng::Material> GetRoadMaterial();
    /// "BRIDGES/Bridge_steel_train" with a train, else "BRIDGES/Bridge_stone_road".
    static std::shared_ptr<eng::Template> GetBridgePrefab();
    static eng::Color GetTownHue();
    /// 9 at night, else the biome's style.
    static int GetColorSetup();
    static int GetColorSetup(int biome) { return biome >= 0 && biome <= 4 ? biome + 1 : 0; }
    static int GetBaseAreaType() { return 1; }

    // Queries on the prepared mission.
    static int GetTownType() { return townType; }
    static bool IsTown();
    static eParty GetTownParty() { return townParty; }
    static eParty GetTownBridgeParty();

    // Equipment-type predicates.
    static bool IsTownEqType(eqType e);
    static bool IsPlaneEqType(eqType e) { return static_cast<int>(e) < 20; }
    static bool IsTaskUsingWavesCount(eqType e) { return static_cast<int>(e) < 20; }
    static bool IsShipEqType(eqType e) { return static_cast<int>(e) >= 70 && static_cast<int>(e) <= 99; }
    static bool IsTaskUsingObjectsCountInEditor(eqType e);
    static bool IsTaskValidInLocation(eqType e, const Location& location);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Steps of the set-up, open for tests.
    static void GenerateSquadrons();
    static void LoadRandomLocationPrefab();
    static std::vector<int> FillCurrentMissionLocationsIDs();
    static eNation GetRandomEnemyNation();
    static Squadron* AddPlanes(const std::shared_ptr<eng::Template>& unit, eParty party, int heightOverride,
                               int depthOverride);
    static Squadron* AddGroundObjects(const std::shared_ptr<eng::Template>& unit, eParty party);
    static Squadron* AddConvoy(const std::shared_ptr<eng::Template>& unit, eParty party);
    static Squadron* AddTrain(const std::shared_ptr<eng::Template>& unit, eParty party);
    static Squadron* AddBoats(const std::shared_ptr<eng::Template>& unit, eParty party);
    static Squadron* AddSquadron(const eng::Vector3& position, const std::shared_ptr<eng::Template>& unit,
                                 eParty party, const eng::Vector3& spread, bool randomXY);

private:
    eng::Routine StartSequence();
    static void DecideTown();
    static void EnsureMissionData();
    static bool SetLocationFrom(const std::shared_ptr<eng::Template>& prefab);
};
