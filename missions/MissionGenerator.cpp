/*
 * Prepares the next mission in static state that the flight scene picks up later: tasks,
 * squadrons, location, weather, biome and reward. InitCurrentMission is the centre; it picks the
 * mission template, lets GenerateSquadrons build tasks and inactive squadrons, and then chooses a
 * location. That order matters, because the tasks fill the requirement set by which locations are
 * filtered. The squadrons hang under an object that survives scene changes. A custom mission
 * replaces the campaign's template and its drawn values, while the first mission has a shorter
 * path with a fixed location and biome.
 */
#include "missions/MissionGenerator.h"

#include "career/Player.h"
#include "career/PlayerPlane.h"
#include "editor/MissionEditor.h"
#include "engine/base/Log.h"
#include "engine/base/TestReset.h"
#include "engine/math/Random.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "forces/army/ArmyManager.h"
#include "forces/army/Squadron.h"
#include "missions/BaseLocation.h"
#include "missions/Campaigns.h"
#include "missions/Location.h"
#include "missions/MissionTemplate.h"
#include "missions/TaskTemplate.h"

using namespace eng;

ZEL_REGISTER(MissionGenerator) {
    r.Field("initOnStart", &MissionGenerator::initOnStart);
    r.Field("forceHType", &MissionGenerator::forceHType);
    r.Field("text", &MissionGenerator::text);
    r.Field("textReward", &MissionGenerator::textReward);
}

namespace {

// The location's component read from its resource, kept alive while `location` refers to it.
std::shared_ptr<Location> g_locationData;
// The requirement set when the generator's object carries none (the first-mission loader, tests).
std::shared_ptr<CampaignTemplate> g_requirements;

// GenerateSquadrons writes the requirements and FillCurrentMissionLocationsIDs reads them, both
// through here, so they meet in the same set. Without a living component the fallback is created
// on first use, so the reference is valid either way.
CampaignTemplate& Requirements() {
    if (CampaignTemplate* c = MissionGenerator::campaignTemplate.get()) return *c;
    if (!g_requirements) g_requirements = std::make_shared<CampaignTemplate>();
    return *g_requirements;
}

// The object is found again by this name after a scene change, so creating and finding must use
// the same text.
const char* kMissionData = "Mission Data";

}  // namespace

// Static members keep their values from one test to the next. A new one that influences the
// preparation needs its start value here, or the result of a test depends on the order of the
// tests.
[[maybe_unused]] static const bool kMissionGeneratorTestReset = TestReset::Register(6, [] {
    MissionGenerator::instance = {};
    MissionGenerator::customCampaign.reset();
    MissionGenerator::customMission.reset();
    MissionGenerator::customMissionIsTest = MissionGenerator::customMissionFromTestingHelper = false;
    MissionGenerator::locationID = 1;
    MissionGenerator::hType = eTerrainH::mountains;
    MissionGenerator::areaBiome = eBiome::england;
    MissionGenerator::townAADeleteMul = -1;
    MissionGenerator::reward.clear();
    MissionGenerator::train = MissionGenerator::nightMission = false;
    MissionGenerator::weather = 0;
    MissionGenerator::enemyNation = eNation::us;
    MissionGenerator::campaignT = {};
    MissionGenerator::missionT = {};
    MissionGenerator::location = {};
    MissionGenerator::locationPrefab.reset();
    MissionGenerator::forestPrefab.reset();
    MissionGenerator::campaignTemplate = {};
    MissionGenerator::tasks.clear();
    MissionGenerator::squadrons = {};
    MissionGenerator::sNum = 0;
    MissionGenerator::doubledRewardByVideo = true;
    MissionGenerator::preparing = false;
    MissionGenerator::townType = 0;
    MissionGenerator::townParty = eParty::none;
    g_locationData.reset();
    g_requirements.reset();
});

void MissionGenerator::Awake() {
    // The first generator to wake registers itself; StartSequence later sets the handle to its own
    // object in any case.
    if (!instance) instance = Handle<MissionGenerator>(this);
    // Its start routine prepares the mission; a flight scene that starts in the same frame waits.
    preparing = true;
}

void MissionGenerator::OnDestroy() {
    // Another generator may have taken the handle over in the meantime, and its registration must
    // stay.
    if (instance.get() == this) instance = {};
    preparing = false;
}

void MissionGenerator::Start() { StartRoutine(StartSequence()); }

// Tries the kept handle, then the object's name, and creates the object last, so a second one is
// not made when only the handle was lost. DontDestroyOnLoad carries the squadrons below it into
// the flight scene.
void MissionGenerator::EnsureMissionData() {
    if (missionData) return;
    if (GameObject* g = GameObject::Find(kMissionData)) {
        missionData = Handle<GameObject>(g);
        return;
    }
    GameObject* g = GameObject::Create(kMissionData);
    GameObject::DontDestroyOnLoad(g);
    missionData = Handle<GameObject>(g);
}

Routine MissionGenerator::StartSequence() {
    // Cleared however the routine ends, also when its object goes first.
    struct Preparing {
        Preparing() { preparing = true; }
        ~Preparing() { preparing = false; }
    } guard;
    // A mission set up by the testing helper serves once: when the generator starts again it is
    // dropped, and the campaign takes over.
    if (customMissionFromTestingHelper) {
        customCampaign.reset();
        customMission.reset();
        customMissionFromTestingHelper = false;
    }
    instance = Handle<MissionGenerator>(this);
    locationPrefab.reset();
    // May come out empty; Requirements then falls back to the set kept in this file.
    campaignTemplate = Handle<CampaignTemplate>(GetComponent<CampaignTemplate>());
    EnsureMissionData();
    // Removes the squadrons left from the mission before; the data object must be known by now, or
    // nothing would be cleared.
    ClearMissionData();
    co_await NextFrame();
    if (initOnStart) {
        InitCampaign();
        InitCurrentMission(nullptr);
    }
    // A campaign mission stays in this scene after its preparation. A custom mission goes on: it
    // is prepared below and the flight scene is loaded at once.
    if (!customMission) {
        doubledRewardByVideo = false;
        co_return;
    }
    co_await WaitFrames(4);
    InitCurrentMission(nullptr);
    co_await NextFrame();
    SceneManager::LoadScene("mission");
    doubledRewardByVideo = false;
}

void MissionGenerator::InitCampaign() { Campaigns::ActivateCampaign(0); }

void MissionGenerator::SetCampaign(int id) {
    Log::Info("SetCampaignID =" + std::to_string(id));
    Campaigns::ActivateCampaign(id);
    // The custom mission must be gone before InitCurrentMission, which would otherwise prefer it
    // to the campaign just activated.
    customCampaign.reset();
    customMission.reset();
    customMissionIsTest = customMissionFromTestingHelper = false;
    InitCurrentMission(nullptr);
}

void MissionGenerator::SetBiome(eBiome biome) {
    static const char* kNames[] = {"england", "europe", "tropical", "winter", "desert"};
    const int b = static_cast<int>(biome);
    // The names serve the log alone; a value outside the table is logged as its number. That
    // number's text is a temporary which lives until the end of this statement, so its pointer
    // must not be kept.
    Log::Info(std::string("SetBiome: ") + (b >= 0 && b < 5 ? kNames[b] : std::to_string(b).c_str()));
    areaBiome = biome;
}

// Chooses the template in this order: the custom mission, then `testMission`, then the campaign's
// current mission. A test mission skips the checks on the campaign's missions.
void MissionGenerator::InitCurrentMission(MissionTemplate* testMission) {
    if (customMission) {
        missionT = Handle<MissionTemplate>(MissionEditor::FillMissionTemplate(*customMission));
    } else {
        CampaignTemplate* ct = Campaigns::GetActiveCampaignTemplate();
        campaignT = Handle<CampaignTemplate>(ct);
        int mission = Campaigns::GetCurrentMissionID();
        Log::Info("cID=" + std::to_string(Campaigns::GetActiveCampaignID()) + "  mID=" + std::to_string(mission) +
                  "  ct:" + (ct ? ct->gameObject()->name() : std::string("none")));
        if (!testMission) {
            if (!ct || ct->MissionsNum() == 0) {
                Log::Error("MissionGenerator: campaign " + std::to_string(Campaigns::GetActiveCampaignID()) +
                           " is missing or has no missions, no mission prepared");
                // Template, tasks and squadrons are emptied together, so nothing of an earlier
                // mission can be flown as this one. The return comes before the location and
                // reward are touched.
                missionT = {};
                tasks.clear();
                Clear();
                return;
            }
            if (mission >= ct->MissionsNum()) {
                // Saved progress can outlast a campaign that has fewer missions now.
                Log::Error("MissionGenerator: mission " + std::to_string(mission) + " is past the end of campaign " +
                           std::to_string(Campaigns::GetActiveCampaignID()) + ", its last mission serves");
                // The ids count from 0: with saved progress at 12 and a campaign of 10 missions,
                // mission 9 is used.
                mission = ct->MissionsNum() - 1;
            }
            testMission = ct->GetMission(mission);
        }
        missionT = Handle<MissionTemplate>(testMission);
    }
    // Must precede GenerateSquadrons, which asks the army for units of this nation.
    enemyNation = GetRandomEnemyNation();
    // Must precede the choice of the location, because it fills the requirements that a location
    // has to meet.
    GenerateSquadrons();
    weather = Random::Range(0, 6);
    // The base has a fixed location, so neither the requirements nor the random choice are used
    // for it.
    if (IsOurBaseMission()) {
        locationPrefab = BaseLocation::GetBaseLocationPrefab();
        if (!SetLocationFrom(locationPrefab)) Log::Error("MissionGenerator: the base location has no Location");
    } else {
        if (customMission) areaBiome = customMission->biome;
        LoadRandomLocationPrefab();
    }
    if (customMission) {
        areaBiome = customMission->biome;
        // Type 6 means night and is stored as weather 2 with the night flag; type 4 stays 4 and
        // clears the flag. This has to follow GenerateSquadrons, which sets the flag from the
        // player's progress.
        const bool night = customMission->weatherType == 6;
        weather = night ? 2 : customMission->weatherType;
        nightMission = night;
    }
    // Needs the loaded location and has to come before the forest is picked, since that choice
    // goes by the final biome. It applies to custom missions too.
    if (areaBiome == eBiome::desert && location && location->terrainType == eTerrainType::sea)
        areaBiome = eBiome::tropical;
    const int b = static_cast<int>(areaBiome);
    // A biome outside the five known ones gives no forest instead of reading past the table.
    forestPrefab = b >= 0 && b < 5 ? Template::Load("MISSIONS/" + forestP[b]) : nullptr;
    GenerateReward();
    if (MissionGenerator* g = instance.get()) g->Print();
}

eNation MissionGenerator::GetRandomEnemyNation() { return customMission ? customMission->enemyNation : eNation::rus; }

bool MissionGenerator::IsOurBaseMission() {
    const MissionTemplate* m = missionT.get();
    // A custom mission names its own location, so it does not count as a base mission even with an
    // ourBase task.
    if (!m || customMission) return false;
    for (int i = 0; i < m->GetTasksNum(); ++i) {
        const TaskTemplate* t = m->GetTaskTemplate(i);
        if (t && t->eType == eqType::ourBase) return true;
    }
    return false;
}

void MissionGenerator::ClearMissionData() {
    GameObject* g = missionData.get();
    if (!g) return;
    // Walks a copy of the child list, so the loop stays valid if destroying a child changes the
    // original.
    for (Transform* c : std::vector<Transform*>(g->transform()->children())) Object::Destroy(c->gameObject());
}

// Empties the slots along with the objects and sets the counter back, so the next squadron gets
// slot and ID 0 again.
void MissionGenerator::Clear() {
    for (auto& s : squadrons) {
        if (Squadron* q = s.get()) Object::Destroy(q->gameObject());
        s = {};
    }
    sNum = 0;
}

// Takes the town from the tasks. If several match, the last one sets the type, while the party
// changes only with a protectFriend or destroyEnemy task.
void MissionGenerator::DecideTown() {
    townType = 0;
    townParty = eParty::none;
    const MissionTemplate* m = missionT.get();
    if (!m) return;
    for (int i = 0; i < m->GetTasksNum(); ++i) {
        const TaskTemplate* t = m->GetTaskTemplate(i);
        if (!t) continue;
        const int e = static_cast<int>(t->eType);
        // The test uses the numeric values of eqType, so renumbering that enum changes which tasks
        // count here.
        if (e < 102 || e > 113) continue;
        townType = e;
        if (t->type == eTask::protectFriend) townParty = eParty::friend_;
        else if (t->type == eTask::destroyEnemy) townParty = eParty::enemy;
    }
}

// Turns each task template into a Task and, where the equipment type calls for one, an inactive
// squadron, and notes what the location must offer. Ground targets such as bridges and factories
// get no squadron, just a flag and a requirement.
void MissionGenerator::GenerateSquadrons() {
    CampaignTemplate& req = Requirements();
    req.ourBase = false;
    // The division is done in integers before the cast, so the value moves in steps: 20 finished
    // missions give 0, 21 give 1 and 41 give 2.
    townAADeleteMul = static_cast<float>((Player::finishedMissions - 1) / 20);
    Clear();
    req.Clear();
    train = false;
    const MissionTemplate* m = missionT.get();
    // One fresh task per template, with equal indexes. Without a mission the list is empty and the
    // loop below does not touch `m`.
    tasks.assign(m ? m->GetTasksNum() : 0, Task{});
    EnsureMissionData();
    for (size_t i = 0; i < tasks.size(); ++i) {
        TaskTemplate* tt = m->GetTaskTemplate(static_cast<int>(i));
        // AddSquadron reads wave size, wave count and the objective flag from this handle, so it
        // must be set before one of the Add functions is called.
        taskT = Handle<TaskTemplate>(tt);
        // The default task keeps its place in the list, so the indexes still match those of the
        // templates.
        if (!tt) continue;
        Task& task = tasks[i];
        task.type = tt->type;
        task.eType = tt->eType;
        // The total over all waves. Planes get one more for every two waves, rounded up: 4 planes
        // in 3 waves make 12, plus (3 + 1) / 2 = 2, so 14.
        task.num = tt->num * tt->waves;
        if (IsPlaneEqType(tt->eType)) task.num += (tt->waves + 1) / 2;
        const bool friendly = tt->type == eTask::protectFriend || tt->type == eTask::ignoreFriend;
        const eParty party = friendly ? eParty::friend_ : eParty::enemy;
        const eNation nation = friendly ? Player::nation : enemyNation;
        const eqType e = tt->eType;
        // Wrapped in a function so that the army is asked only in the cases that spawn a unit.
        auto unit = [&] { return ArmyManager::Get(nation, e, false); };
        Squadron* s = nullptr;
        eRadio radio = eRadio::none;
        switch (e) {
            case eqType::jetFighter:
            case eqType::lightFighter:
                // The two numbers are height and depth; 0 leaves the value to AddPlanes.
                s = AddPlanes(unit(), party, 500, 0);
                radio = eRadio::enemyFightersApproaching;
                break;
            case eqType::bomber:
                s = AddPlanes(unit(), party, 1000, 2000);
                radio = eRadio::enemyBombersApproaching;
                break;
            case eqType::attackPlane:
            case eqType::transportPlane:
            case eqType::radarPlane:
                s = AddPlanes(unit(), party, 0, 0);
                radio = eRadio::enemyPlanesApproaching;
                break;
            case eqType::attackHeli:
            case eqType::transportHeli:
            case eqType::defenseHeli:
                s = AddPlanes(unit(), party, 40, 0);
                radio = eRadio::enemyHelicoptersApproaching;
                break;
            case eqType::attackDrone:
                s = AddPlanes(unit(), party, 60, 2000);
                radio = eRadio::enemyDronesApproaching;
                break;
            case eqType::observerDrone:
                s = AddPlanes(unit(), party, 1000, 2000);
                radio = eRadio::enemyDronesApproaching;
                break;
            case eqType::tank:
            case eqType::static_aa:
            case eqType::vehicle_aa:
            case eqType::truck:
            case eqType::artillery:
            case eqType::vehicle_aa_small:
                s = AddGroundObjects(unit(), party);
                // These flags are collected over all tasks, so one location has to satisfy every
                // task of the mission.
                req.tanks = true;
                break;
            case eqType::convoyAmmo:
            case eqType::convoyFuel:
            case eqType::convoyTanks:
                s = AddConvoy(unit(), party);
                task.convoy = true;
                req.road = true;
                break;
            case eqType::train:
            case eqType::trainFuel:
            case eqType::trainAmmo:
            case eqType::trainTanks:
                s = AddTrain(unit(), party);
                task.train = true;
                train = true;
                req.road = true;
                break;
            case eqType::boat:
            case eqType::navalDrone:
                s = AddBoats(unit(), party);
                req.boats = true;
                break;
            case eqType::cutter:
            case eqType::destroyer:
            case eqType::cruiser:
            case eqType::carrier:
            case eqType::containerShip:
            case eqType::oilTankerShip:
            case eqType::gasTankerShip:
                s = AddBoats(unit(), party);
                req.ships = true;
                break;
            case eqType::bridge:
                // There is nothing to spawn here: `s` stays null, and the requirement makes sure
                // the chosen location has the object.
                task.bridge = true;
                req.bridge = true;
                break;
            case eqType::refinery:
            case eqType::storage:
            case eqType::fuelTank:
            case eqType::factory:
            case eqType::headquaters:
            case eqType::coalMine:
            case eqType::windFarm:
            case eqType::oilField:
                task.factory = true;
                req.town = true;
                break;
            case eqType::airfield:
                task.airfield = true;
                req.town = true;
                break;
            case eqType::townAA:
                task.aa = true;
                req.town = true;
                break;
            case eqType::ourBase:
                task.factory = true;
                req.ourBase = true;
                break;
            case eqType::seaWindFarm:
                task.factory = true;
                req.windFarmSea = true;
                break;
            default: break;
        }
        // Null for the types without a squadron and also when all slots are taken.
        if (s) {
            s->radioMsg = radio;
            task.squadron = Handle<Squadron>(s);
        }
    }
    // Emptied so that a squadron added after this point does not take over the last task's waves
    // and objective flag.
    taskT = {};
    DecideTown();
    // Stands after the loop because req.town must be final. Town missions alternate from the
    // seventh finished mission on: 5 and 6 give day, 7 night, 8 day, 9 night.
    nightMission = req.town && Player::finishedMissions > 5 && Player::finishedMissions % 2 == 1;
}

// The common base of the Add functions: takes the next slot, creates the object, turns it towards
// the centre and copies the current task's numbers. Returns null when the slots are full, so
// callers must test the result before they change it.
Squadron* MissionGenerator::AddSquadron(const Vector3& position, const std::shared_ptr<Template>& unit, eParty party,
                                        const Vector3& spread, bool randomXY) {
    if (sNum >= kMaxSquadrons) {
        Log::Error("MissionGenerator: more than " + std::to_string(kMaxSquadrons) +
                   " squadrons in one mission, the task is left without one");
        return nullptr;
    }
    EnsureMissionData();
    GameObject* g = GameObject::Create("Sqaudron_" + std::to_string(sNum));
    // Switched off before the component is added, so that the squadron does not run while its
    // fields are still being filled.
    g->SetActive(false);
    auto* s = g->AddComponent<Squadron>();
    s->ID = sNum;
    squadrons[sNum] = Handle<Squadron>(s);
    ++sNum;
    g->transform()->SetPosition(position);
    // The target is the centre at the squadron's own height, so the object turns without tilting.
    // A squadron placed at the centre has no direction to look in and is left unturned.
    const Vector3 look(0, position.y, 0);
    if ((look - position).sqrMagnitude() > 1e-6f) g->transform()->LookAt(look);
    g->transform()->SetParent(missionData->transform());
    s->prefab = unit;
    s->spread = spread;
    s->party = party;
    s->randomXY = randomXY;
    if (const TaskTemplate* t = taskT.get()) {
        s->numInWaveStart = t->num;
        s->wavesStart = t->waves;
        s->isObjective = t->type == eTask::protectFriend || t->type == eTask::destroyEnemy;
    }
    return s;
}

Squadron* MissionGenerator::AddPlanes(const std::shared_ptr<Template>& unit, eParty party, int heightOverride,
                                      int depthOverride) {
    float x = static_cast<float>(Random::Range(-3000, 3000));
    // Drawn even when the height is given, so the number of random draws does not depend on it.
    const int drawn = Random::Range(400, 700);
    const float y = static_cast<float>(heightOverride > 0 ? heightOverride : drawn);
    float z;
    if (depthOverride > 0) {
        z = static_cast<float>(depthOverride);
        // Narrows the side offset in proportion to the depth: at 2000 the range of 3000 to either
        // side becomes 2000, which keeps the spread of approach angles.
        x *= depthOverride / 3000.0f;
    } else {
        // Without a given depth the two sides start 3000 from the centre on opposite ends.
        z = party == eParty::friend_ ? -3000.0f : 3000.0f;
    }
    Squadron* s = AddSquadron(Vector3(x, y, z), unit, party, Vector3(120, 10, 120), false);
    if (s) s->formation = eFormation::v;
    return s;
}

// The position is only a placeholder at the centre; the spawn area decides where the units go.
// AddConvoy and AddBoats do the same with their own areas.
Squadron* MissionGenerator::AddGroundObjects(const std::shared_ptr<Template>& unit, eParty party) {
    Squadron* s = AddSquadron(Vector3::zero, unit, party, Vector3(120, 0, 120), true);
    if (!s) return nullptr;
    Vector3 e = s->transform()->localEulerAngles();
    // Only the heading is replaced; the two sides face in opposite directions.
    e.y = party == eParty::enemy ? 0.0f : 180.0f;
    s->transform()->SetLocalEulerAngles(e);
    s->randomR = true;
    s->formation = eFormation::square;
    s->spawnInArea = eSpawnArea::ground;
    return s;
}

Squadron* MissionGenerator::AddConvoy(const std::shared_ptr<Template>& unit, eParty party) {
    Squadron* s = AddSquadron(Vector3::zero, unit, party, Vector3(120, 0, 120), false);
    if (!s) return nullptr;
    s->randomR = false;
    s->spawnInArea = eSpawnArea::road;
    s->onRoad = true;
    // Overrides what AddSquadron copied from the template, so the unit comes once. A template with
    // 5 in 2 waves still gives the task a number of 10, but the squadron one wave of one.
    s->numInWaveStart = 1;
    s->wavesStart = 1;
    return s;
}

// Spawns just like a convoy; the difference lies in the train flags that GenerateSquadrons sets.
Squadron* MissionGenerator::AddTrain(const std::shared_ptr<Template>& unit, eParty party) { return AddConvoy(unit, party); }

Squadron* MissionGenerator::AddBoats(const std::shared_ptr<Template>& unit, eParty party) {
    Squadron* s = AddSquadron(Vector3::zero, unit, party, Vector3(90, 0, 90), false);
    if (!s) return nullptr;
    s->formation = eFormation::square;
    s->randomR = false;
    // Enemy vessels have a water area of their own, separate from the one for friendly ones.
    s->spawnInArea = party == eParty::enemy ? eSpawnArea::waterEnemy : eSpawnArea::water;
    return s;
}

// `g_locationData` owns the component and `location` merely refers to it, so both must be replaced
// together. False means that the prefab is missing or carries no Location, and `location` is then
// empty.
bool MissionGenerator::SetLocationFrom(const std::shared_ptr<Template>& prefab) {
    g_locationData = prefab ? prefab->Read<Location>() : nullptr;
    location = g_locationData ? Handle<Location>(g_locationData) : Handle<Location>();
    return static_cast<bool>(location);
}

// Tries every number up to and including maxLocation and passes over gaps. The result fits the
// mission only if GenerateSquadrons has filled the requirements before.
std::vector<int> MissionGenerator::FillCurrentMissionLocationsIDs() {
    std::vector<int> ids;
    const CampaignTemplate& req = Requirements();
    for (int id = 0; id <= maxLocation; ++id) {
        auto t = Template::Load("MISSIONS/LOCATION_" + std::to_string(id));
        if (!t) continue;
        auto l = t->Read<Location>();
        if (l && req.IsLocationOK(*l)) ids.push_back(id);
    }
    return ids;
}

void MissionGenerator::LoadRandomLocationPrefab() {
    // Draws a value from 0 to 10; a custom mission replaces it with its own.
    hType = static_cast<eTerrainH>(Random::Range(0, 11));
    if (customMission) hType = customMission->terrainHeightType;
    std::vector<int> ids;
    if (customMission) {
        locationID = customMission->locationID;
    } else {
        ids = FillCurrentMissionLocationsIDs();
        if (ids.empty()) {
            Log::Error("MissionGenerator: no location offers what the mission needs");
            // Leaves no trace of an earlier location; the id -1 with an empty handle marks that
            // there is none.
            location = {};
            g_locationData.reset();
            locationPrefab.reset();
            locationID = -1;
            return;
        }
        locationID = ids[Random::Range(0, static_cast<int>(ids.size()))];
    }
    locationPrefab = Template::Load("MISSIONS/LOCATION_" + std::to_string(locationID));
    if (!locationPrefab) {
        Log::Error("Not Found: MISSIONS/LOCATION_" + std::to_string(locationID));
        // One more draw from the same list, which may hit the same id again. A custom mission has
        // an empty list here, so its missing location is not swapped for another.
        if (!ids.empty()) {
            locationID = ids[Random::Range(0, static_cast<int>(ids.size()))];
            locationPrefab = Template::Load("MISSIONS/LOCATION_" + std::to_string(locationID));
        }
        if (!locationPrefab) {
            location = {};
            g_locationData.reset();
            locationID = -1;
            return;
        }
    }
    if (!SetLocationFrom(locationPrefab))
        Log::Error("MissionGenerator: MISSIONS/LOCATION_" + std::to_string(locationID) + " has no Location");
}

void MissionGenerator::InitFirstMission() { PrepareFirstMission(this); }

// Uses campaign 0, the base location and the europe biome without drawing a location. `briefing`
// may be null when there is no screen to fill.
void MissionGenerator::PrepareFirstMission(MissionGenerator* briefing) {
    Log::Info("InitFirstMission");
    if (CampaignTemplate* ct = Campaigns::GetCampaignTemplate(0)) campaignT = Handle<CampaignTemplate>(ct);
    else Log::Error("MissionGenerator: MISSIONS/CAMPAIGNS/Campaign_0 is missing");
    areaBiome = eBiome::europe;
    locationPrefab = BaseLocation::GetBaseLocationPrefab();
    SetLocationFrom(locationPrefab);
    enemyNation = GetRandomEnemyNation();
    missionT = Handle<MissionTemplate>(campaignT ? campaignT->GetMission(0) : nullptr);
    forestPrefab = Template::Load("MISSIONS/" + forestP[static_cast<int>(eBiome::europe)]);
    GenerateReward();
    if (briefing) briefing->Print();
    // May come after the location here, because the base is fixed and not chosen by the
    // requirements. It still needs the nation and the template set above.
    GenerateSquadrons();
}

bool MissionGenerator::IsPlayerPlaneID(const std::string& id) { return PlayerPlane::GetTemplate(id) != nullptr; }

void MissionGenerator::InitCustomMissionType(std::shared_ptr<CustomCampaignData> campaign,
                                             std::shared_ptr<CustomMissionData> mission, bool test, bool fromTestingHelper) {
    customCampaign = std::move(campaign);
    customMission = std::move(mission);
    customMissionIsTest = test;
    customMissionFromTestingHelper = fromTestingHelper;
    if (customMission) {
        // Plane ids come from shared campaigns: only ids that name a player plane template stay.
        auto& planes = customMission->planes;
        // Erasing returns the next valid position, so the iterator advances by hand only for an
        // entry that is kept.
        for (auto it = planes.begin(); it != planes.end();) {
            if (IsPlayerPlaneID(it->templateID)) {
                ++it;
                continue;
            }
            Log::Error("MissionGenerator: custom mission plane \"" + it->templateID + "\" is not a player plane, left out");
            it = planes.erase(it);
        }
    }
    // Without a campaign there is no nation to take, so us is used.
    Player::StartCustomMission(customCampaign ? customCampaign->nation : eNation::us);
    ReGenerateReward();
    if (customMission) missionT = Handle<MissionTemplate>(MissionEditor::FillMissionTemplate(*customMission));
    // The testing helper gets the whole mission at once; otherwise just the template and reward
    // are ready, and StartSequence prepares the rest.
    if (fromTestingHelper) InitCurrentMission(nullptr);
}

void MissionGenerator::ResetCustomMissionType() {
    ClearMissionData();
    // The squadrons are cleared in either case, but without a custom campaign it ends here. This
    // protects a campaign's own template from being destroyed below and makes a second call
    // harmless to the player's state.
    if (!customCampaign) return;
    customCampaign.reset();
    customMission.reset();
    if (MissionTemplate* m = missionT.get()) Object::Destroy(m->gameObject());
    missionT = {};
    Player::FinishCustomMission();
}

void MissionGenerator::OnCancelCustomMissionType() {
    customCampaign.reset();
    customMission.reset();
    // Tests do not finish the custom mission for the player. The flags are read here, so they must
    // be cleared after this line.
    if (!customMissionIsTest && !customMissionFromTestingHelper) Player::FinishCustomMission();
    customMissionIsTest = customMissionFromTestingHelper = false;
}
