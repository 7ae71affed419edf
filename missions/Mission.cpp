// The mission's start: the location, the player's planes, task groups, the bridge's side, the squadrons
// and the radio briefing. Evaluation and the end of the mission are in MissionEvaluation.cpp.
#include "missions/Mission.h"

#include <algorithm>

#include "career/Player.h"
#include "career/PlayerPlane.h"
#include "combat/damage/Hull.h"
#include "combat/effects/FX_Manager.h"
#include "core/audio/Radio.h"
#include "core/audio/SoundManager.h"
#include "core/casts/PhysicsAsync.h"
#include "core/conditions/ShowWhenScriptConditionResult.h"
#include "core/localization/Trl.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "flight/PlaneSteering.h"
#include "flight/aircraft/PlaneBody.h"
#include "forces/ground/CannonAI.h"
#include "forces/vehicles/MissionCounters.h"
#include "forces/vehicles/RoadVehicle.h"
#include "menus/ColorsList.h"
#include "menus/Tutorial.h"
#include "missions/MissionGenerator.h"
#include "missions/MissionTemplate.h"
#include "missions/Task.h"
#include "world/render/ColorSetup.h"
#include "world/roads/Bridge.h"
#include "world/sky/Weather.h"

using namespace eng;

ZEL_REGISTER(Mission) {
    r.Field("goalText", &Mission::goalText);
    r.Field("goalSymbol", &Mission::goalSymbol);
    r.Field("failText", &Mission::failText);
    r.Field("failHintText", &Mission::failHintText);
    r.Field("scoreText", &Mission::scoreText);
    r.Field("reward", &Mission::reward);
    r.Field("secondaryRewardsGroup", &Mission::secondaryRewardsGroup);
    r.Field("successWndNormalMode", &Mission::successWndNormalMode);
    r.Field("successWndCommunityMode", &Mission::successWndCommunityMode);
    r.Field("killPointsCommunityMode", &Mission::killPointsCommunityMode);
    r.Field("textInfoCommunityNotLoggedToCloud", &Mission::textInfoCommunityNotLoggedToCloud);
    r.Field("textInfoCommunityInEditor", &Mission::textInfoCommunityInEditor);
    r.Field("failButton", &Mission::failButton);
    r.Field("completeButton", &Mission::completeButton);
    r.Field("questionButton", &Mission::questionButton);
    r.Field("questionText", &Mission::questionText);
    r.Field("hiddenUIWindow", &Mission::hiddenUIWindow);
    r.Message("ContinueMission", &Mission::ContinueMission);
    r.Message("ClaimMissionReward", &Mission::ClaimMissionReward);
    r.Message("CancelHiddenUiMode", &Mission::CancelHiddenUiMode);
    r.Message("OnSkipTutorial", &Mission::OnSkipTutorial);
    r.Message("Condition_IsCommunityMode", &Mission::Condition_IsCommunityMode);
    r.Message("Condition_IsNotCommunityMode", &Mission::Condition_IsNotCommunityMode);
}

// Registering the instance here lets the static kill counters work before Start. The mission clock
// also begins here, so GetTimeSinceStart includes the time spent waiting for a location.
void Mission::Awake() {
    killsCount = 0;
    gameOver = false;
    primaryCompleted = secondaryCompleted = false;
    instance = Handle<Mission>(this);
    startTime = Time::time();
    ColorsList::res = 512;
    HideObjectives();
    // The flak clock and hit distance belong to one mission's weather and clock.
    CannonAI::ResetStatics();
    PhysicsAsync::Initialize();
    // Convoy, train and factory targets are counted afresh in every mission.
    MissionCounters::ResetForMission();
}

void Mission::Start() { StartRoutine(StartSequence()); }

// Pairs with Awake, which initialized PhysicsAsync. The handle is cleared only while it still
// points at this mission, so a successor that has already registered itself is kept.
void Mission::OnDestroy() {
    on = false;
    PhysicsAsync::Dispose();
    if (instance.get() == this) instance = {};
}

float Mission::GetTimeSinceStart() const { return Time::time() - startTime; }

// Hands out the generator's own list by reference, so a change made through it is seen by
// everything that reads MissionGenerator::tasks.
std::vector<Task>& Mission::GetTasks() const { return MissionGenerator::tasks; }

// Without a mission the kill is dropped, and GetKillsCount likewise answers 0.
void Mission::IncreaseKillCount() {
    if (Mission* m = instance.get()) ++m->killsCount;
}

int32_t Mission::GetKillsCount() {
    Mission* m = instance.get();
    return m ? m->killsCount : 0;
}

// Adds up the units of the destroy tasks alone: two of them with 4 and 3 units give 7, whatever
// else the mission asks. The tasks are static and can exist without a mission, hence the instance
// check first.
int32_t Mission::GetTargetsCount() {
    if (!instance) return 0;
    int32_t n = 0;
    for (const Task& t : MissionGenerator::tasks)
        if (t.type == eTask::destroyEnemy) n += t.GetCount();
    return n;
}

void Mission::HideObjectives() {
    if (TextMesh* t = goalText.get()) t->SetText("");
    for (const auto& s : goalSymbol)
        if (Renderer* r = s.get()) r->SetEnabled(false);
}

// The answer travels back in r.ret, as the handler itself returns nothing; its counterpart below
// gives the exact opposite.
void Mission::Condition_IsCommunityMode(ShowWhenScriptConditionResult& r) { r.ret = Player::communityMode; }

void Mission::Condition_IsNotCommunityMode(ShowWhenScriptConditionResult& r) { r.ret = !Player::communityMode; }

// Logs the cause, marks the start as failed and opens the failure window, but does not stop the
// start sequence. The caller has to leave its routine itself, as both callers do with co_return.
void Mission::FailStart(const std::string& why) {
    Log::Error("Mission: " + why + ", the mission cannot start");
    startFailed = true;
    reason = Trl::Get("tFailReason");
    ShowFailWindow();
}

// Runs the start as a routine spread over several frames: wait for a location, build it, spawn the
// planes, derive the task data, spawn the objects, then show the objectives and speak. Grouping
// and the bridge's side are settled before the waits that follow them, so both are known when
// SpawnObjects and RadioBriefing run.
Routine Mission::StartSequence() {
    // Test scenes carry the component for its failure window alone; they prepare no mission.
    const bool prepared = MissionGenerator::missionT || MissionGenerator::customMission ||
                          !MissionGenerator::tasks.empty();
    // Leaves quietly only when nothing is prepared or pending. With tasks or a mission but no
    // location, the sequence goes on to the loop below and ends in the failure window.
    if (!MissionGenerator::locationPrefab && !MissionGenerator::preparing && !prepared) {
        Log::Info("Mission: no mission is prepared, nothing starts");
        co_return;
    }
    on = true;
    RoadVehicle::Reset();
    // The generator may still be preparing (a custom mission loads this scene from its own start);
    // with nothing prepared and nothing pending no location will come.
    while (!MissionGenerator::locationPrefab) {
        // Tested again on each frame, so a preparation that ends without a location fails the
        // start instead of waiting forever.
        if (!MissionGenerator::preparing) {
            FailStart("no location was prepared");
            co_return;
        }
        co_await NextFrame();
    }
    MissionGenerator::locationPrefab->Instantiate(Vector3::zero, Quaternion::identity);
    Shader::SetGlobalColor("_HueColor", MissionGenerator::GetTownHue());
    if (MissionGenerator::areaBiome == eBiome::desert) Weather::SetDesert();
    ColorSetup::Set(MissionGenerator::GetColorSetup());
    FX_Manager::Init();
    SoundManager::Init();
    MissionGenerator::PreloadMaterials();

    // The count is checked right after this call, which relies on StartRoutine running the routine
    // as far as its first wait. That wait comes after all the spawning; moved ahead of it, the
    // check would see 0 and fail the mission.
    StartRoutine(SpawnPlayerPlanes());
    if (playerPlanesCount == 0) {
        FailStart("the career has no plane to fly");
        co_return;
    }
    const std::vector<Task>& tasks = GetTasks();
    solo = playerPlanesCount == 1;
    haveSecondaryTasks = false;
    // A single ignoreEnemy task is enough to give the mission secondary tasks.
    for (const Task& t : tasks)
        if (t.type == eTask::ignoreEnemy) haveSecondaryTasks = true;
    GroupTasks();
    SetBridgeParty();

    co_await WaitFrames(2);
    MissionGenerator::SpawnObjects();
    co_await NextFrame();
    StartRoutine(Idle());
    // The objectives appear 2 seconds after Idle starts and the radio follows 3.5 seconds later,
    // 5.5 seconds in all.
    co_await WaitForSeconds(2);
    StartRoutine(ShowObjectives());
    co_await WaitForSeconds(3.5f);
    RadioBriefing();
}

// Gives each task the index of the first earlier task with the same type and eType, or -1 if there
// is none. For the tasks A, B, A, A the result is -1, -1, 0, 0: the inner loop stops at its first
// match, so the last A points at the first one and not at its neighbour.
void Mission::GroupTasks() {
    const std::vector<Task>& tasks = GetTasks();
    duplicatedTasksFirstIndex.assign(tasks.size(), -1);
    for (size_t i = 0; i < tasks.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (tasks[j].type == tasks[i].type && tasks[j].eType == tasks[i].eType) {
                duplicatedTasksFirstIndex[i] = static_cast<int32_t>(j);
                break;
            }
}

// Names one clip for each distinct protect or destroy task, in task order. It depends on
// GroupTasks having run: the second bound keeps the index valid, and with an empty index list no
// clip is named at all.
std::vector<std::string> Mission::BriefingTaskClips() const {
    std::vector<std::string> clips;
    const std::vector<Task>& tasks = GetTasks();
    for (size_t i = 0; i < tasks.size() && i < duplicatedTasksFirstIndex.size(); ++i) {
        const Task& t = tasks[i];
        if (duplicatedTasksFirstIndex[i] != -1) continue;
        if (t.type != eTask::protectFriend && t.type != eTask::destroyEnemy) continue;
        std::string clip = (t.type == eTask::protectFriend ? "protect_" : "destroy_") + eqType_Name(t.eType);
        // The plural is used wherever the texts have a key for it; the number of units in the task
        // plays no part.
        if (Trl::Has("t_" + clip + "s")) clip += "s";
        clips.push_back(clip);
    }
    return clips;
}

void Mission::RadioBriefing() {
    // When the tutorial answers true, the whole briefing is left out, including the pilots' reply.
    if (Tutorial::RadioOnMissionStart()) return;
    Radio::MessageO(solo ? eRadio::orders_intro_solo : eRadio::orders_intro);
    // The task clips sit in the intro message's folder.
    for (const std::string& clip : BriefingTaskClips()) Radio::PlayFile(clip);
    Radio::MessageO(eRadio::orders_outro);
    Radio::Message(playerPlanesCount < 2 ? eRadio::pilotCopySolo : eRadio::pilotCopy);
}

// Spawns every plane before its only wait, because StartSequence reads the count as soon as this
// routine has been started. Career planes fly unless there is a custom mission that did not come
// from the testing helper; in that case new planes are built from the mission's slots.
Routine Mission::SpawnPlayerPlanes() {
    playerPlanesCount = 0;
    const bool custom = MissionGenerator::customMission && !MissionGenerator::customMissionFromTestingHelper;
    if (!custom) {
        // The running count doubles as the place in the formation. It is read for the position
        // before SpawnPlayerPlane raises it, so the planes stand at x 0, 100, 200 and y 520, 540,
        // 560. A plane that fails to spawn is not counted and leaves no gap.
        for (const auto& p : Player::planes)
            if (p && p->state == 1 && p->HasPilots())
                SpawnPlayerPlane(p, 100.0f * playerPlanesCount, 520.0f + 20.0f * playerPlanesCount, -3000);
        // With no ready plane spawned, the first record in the list flies whatever its state and
        // pilots, so a grounded squadron alone does not stop the mission from starting.
        if (playerPlanesCount == 0) {
            const auto first = std::find_if(Player::planes.begin(), Player::planes.end(),
                                            [](const std::shared_ptr<PlayerPlane>& p) { return p != nullptr; });
            if (first != Player::planes.end()) SpawnPlayerPlane(*first, 0, 500, -3000);
            else Log::Error("Mission: the career owns no plane, none is spawned");
        }
    } else {
        for (const CustomMissionPlane& slot : MissionGenerator::customMission->planes) {
            // The slots come from shared campaigns; the generator drops bad ids, this guards the rest.
            if (!MissionGenerator::IsPlayerPlaneID(slot.templateID)) {
                Log::Error("Mission: custom mission plane \"" + slot.templateID + "\" is not a player plane, skipped");
                continue;
            }
            auto p = std::make_shared<PlayerPlane>();
            p->templateID = slot.templateID;
            Player::AddPlayerPlane(p);
            p->loadoutID = slot.loadoutID;
            p->FillAllPilots();
            // The level is clamped because it comes from the mission's data: 0 becomes 1, and
            // anything above maxPlaneLevel becomes maxPlaneLevel.
            p->InitCustomMissionUpgradesAndPilots(std::clamp(slot.level, 1, CustomMissionData::maxPlaneLevel));
            p->InitHP();
            p->state = 1;
            SpawnPlayerPlane(p, 100.0f * playerPlanesCount, 520.0f + 20.0f * playerPlanesCount, -3000);
        }
    }
    co_await NextFrame();
    // The first plane is selected a frame after the loop, when all of them have been handed to
    // PlaneSteering.
    if (PlaneSteering* s = PlaneSteering::instance.get()) s->NextPlane(false);
}

// Puts one plane into the scene and prepares it from its career record. A missing record, template
// or aircraft body is logged and the plane skipped, so one bad entry does not keep the others from
// flying.
void Mission::SpawnPlayerPlane(const std::shared_ptr<PlayerPlane>& plane, float x, float y, float z) {
    auto t = plane ? PlayerPlane::GetTemplate(plane->templateID) : nullptr;
    if (!t) {
        Log::Error("Mission: no PLAYER_PLANES/" + (plane ? plane->templateID : std::string()) +
                   " template, the plane is not spawned");
        return;
    }
    GameObject* go = t->Instantiate(Vector3(x, y, z), Quaternion::identity);
    PlaneBody* body = go ? go->GetComponent<PlaneBody>() : nullptr;
    if (!body) {
        Log::Error("Mission: PLAYER_PLANES/" + plane->templateID + " has no aircraft body");
        // Without this the object would stay in the scene although no one counts or steers it.
        if (go) Object::Destroy(go);
        return;
    }
    // Raised only once a body is known to exist, so a count of 0 in StartSequence means that
    // nothing can be flown.
    ++playerPlanesCount;
    if (Hull* h = go->GetComponent<Hull>()) h->SetParty(eParty::friend_);
    go->SendMessage("SetPlayerPlane", RecordRef::Of(*plane));
    body->ApplyPainting(ColorsList::res);
    go->SendMessage("SetPlayerTeam");
    go->SendMessage("ApplyPilots", RecordRef::Of(*plane));
    PlaneSteering::AddPlane(body);
    go->SendMessage("SetHeading", 0.0f);
    // With 0, 1 or 2 finished missions the plane keeps heading 0 and its place in the formation.
    if (Player::finishedMissions < 3) return;
    // From the third mission on the approach comes out of the sun.
    float heading = 0, shift = 0;
    // Heading and shift have opposite signs: in weather 0 or 1 a plane at x 100 moves to 2600 and
    // gets heading -50. All planes receive the same shift, so their spacing holds. Weather outside
    // 0 to 5 leaves heading and position alone.
    switch (MissionGenerator::weather) {
        case 0:
        case 1: heading = -50, shift = 2500; break;
        case 2:
        case 3: heading = -20, shift = 1000; break;
        case 4:
        case 5: heading = 50, shift = -2500; break;
        default: return;
    }
    go->SendMessage("SetHeading", heading);
    go->transform()->SetPosition(go->transform()->position() + Vector3(shift, 0, 0));
}

// The side is static and would outlast a mission, so it returns to none first. Among tasks that
// involve the bridge, a destroy task makes it the enemy's and a protect task a friend's, each time
// as an objective. If several do so, the last one in the list decides the side.
void Mission::SetBridgeParty() {
    Bridge::party = eParty::none;
    for (const Task& t : GetTasks()) {
        if (!t.bridge) continue;
        Bridge::isObjective = false;
        if (t.type == eTask::destroyEnemy) {
            Bridge::party = eParty::enemy;
            Bridge::isObjective = true;
        } else if (t.type == eTask::protectFriend) {
            Bridge::party = eParty::friend_;
            Bridge::isObjective = true;
        }
    }
}
