// A flight scene for the mission runtime's tests: the player's steering, a prepared location, a career
// with owned planes from small templates, tasks counted by squadrons the test sets, the mission's
// windows as buttons that count their clicks, and the radio's queue read back.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "MissionTestSupport.h"
#include "career/Achievements.h"
#include "career/DailyReward.h"
#include "career/Mechanic.h"
#include "career/PlayerPlane.h"
#include "combat/damage/HullManager.h"
#include "core/audio/Radio.h"
#include "core/localization/Trl.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "flight/PlaneSteering.h"
#include "forces/army/Squadron.h"
#include "menus/Tutorial.h"
#include "missions/Mission.h"
#include "world/roads/Bridge.h"

// Counts the "Click" messages its object gets (the windows open on them).
class ClickCounter : public eng::Component {
    ZEL_COMPONENT(ClickCounter, eng::Component)
public:
    // Never goes back to zero, so a count of 1 after a long run shows that the window opened and
    // that it did not open twice.
    int clicks = 0;
    void OnClick() { ++clicks; }
};

// Shared base of the mission tests. SetUp puts the static game state into a known form; a test
// then usually adds a plane with Own, fills MissionGenerator::tasks through MakeTask, builds the
// mission with MakeMission and moves on by RunSeconds or direct calls. SetCount, Clicks and
// RadioQueue are its means to act on the mission and read it back.
class MissionRuntimeTest : public MissionTest {
protected:
    void SetUp() override {
        // The base comes first because the steering object below needs its scene.
        MissionTest::SetUp();
        steering = eng::GameObject::Create("Steering")->AddComponent<PlaneSteering>();
        Player::planes.clear();
        Player::pilots.clear();
        // Advanced mode is the default here; tests for other modes change the flags after SetUp.
        Player::advancedMode = true;
        Player::basicMode = false;
        // A step beyond the tutorial, so that its special cases stay out of the tests.
        Tutorial::step = 100;
        MissionGenerator::locationPrefab = eng::Template::Load("MISSIONS/LOCATION_1");
        MissionGenerator::preparing = false;
        MissionGenerator::tasks.clear();
        // In the order gold, silver, fuel, experience. The report and booking tests calculate from
        // these numbers.
        MissionGenerator::reward = {15, 200, 250, 10};
        Bridge::count = 0;
        Radio::Stop();
        // The queue and the play times are static, so without this a test could find radio calls
        // queued by the one before.
        Radio::radioList.reset();
        Radio::lastPlayTimes.clear();
        Achievements::finishedMissionsSolo = 0;
        DailyReward::currRewardSum = 0;
        Mechanic::missionFinished = false;
        // Fixed texts, so the tests can compare whole strings without the game's language files.
        // {0} is filled in by the caller, as in "Go on for 2 gold?".
        Trl::SetLanguageFromText("EN",
                                 "t_destroy_trucks=trucks\ntFailReason=Mission failed\n"
                                 "tFailReason_PlaneDestroyed=Plane destroyed\ntSecondaryObjective=Secondary\n"
                                 "tDestroyAllEnemies=Destroy all enemies {0}\ntMoreObjectivesOnList=More...\n"
                                 "tMissionQuestion_basicMode=Go on for {0} gold?\n"
                                 "tMissionQuestion_customMode=Go on?\ntSteeringTipSensitivity=Tip\n",
                                 false);
    }
    // Undoes the static state in the reverse manner of SetUp, with the base last. Because the case
    // loops call it in mid-test, it must leave everything ready for another SetUp.
    void TearDown() override {
        Player::planes.clear();
        Player::pilots.clear();
        Tutorial::step = 0;
        MissionGenerator::tasks.clear();
        MissionGenerator::locationPrefab.reset();
        MissionGenerator::customMission.reset();
        MissionGenerator::customCampaign.reset();
        MissionGenerator::customMissionIsTest = MissionGenerator::customMissionFromTestingHelper = false;
        Mission::on = Mission::gameOver = false;
        Radio::radioList.reset();
        Trl::ResetForTests();
        MissionTest::TearDown();
    }

    /// An open career with these balances.
    static void SetCash(int32_t gold, int32_t silver, int32_t fuel, int32_t exp) {
        Player::initialized = true;
        Player::cash = {gold, silver, fuel, exp};
    }

    /// An owned plane of a fixture template ("Test_Fighter": one seat, "Test_Bomber": two).
    static std::shared_ptr<PlayerPlane> Own(const std::string& id, bool crewed = true, int state = 1) {
        auto p = std::make_shared<PlayerPlane>();
        p->templateID = id;
        p->FillAllPilots();
        // -1 marks a seat without a pilot. Only the last seat is emptied: a two-seat bomber keeps
        // its first pilot, while a one-seat fighter is left with none.
        if (!crewed && !p->pilotsI.empty()) p->pilotsI.back() = -1;
        p->state = state;
        Player::AddPlayerPlane(p);
        return p;
    }

    /// A task counted by a squadron that never deploys: `count` objects stand until SetCount.
    static Task MakeTask(eTask kind, eqType e, int count) {
        eng::GameObject* g = eng::GameObject::Create("counted");
        // Made inactive before the squadron is added, so the component never wakes up and its
        // counts change only when a test writes them.
        g->SetActive(false);
        auto* s = g->AddComponent<Squadron>();
        s->numInWave = count;
        // With a single wave the squadron's total equals numInWave, which lets SetCount set the
        // remaining number directly.
        s->waves = 1;
        Task t;
        t.type = kind;
        t.eType = e;
        // The original total. It stays the same when SetCount lowers the squadron, and the
        // difference is the number lost: 2 here and 1 left means 1 destroyed.
        t.num = count;
        t.squadron = eng::Handle<Squadron>(s);
        return t;
    }
    // Copies of a task hold a handle to the same squadron, so this works on the entry in
    // MissionGenerator::tasks as well as on the task it was copied from.
    static void SetCount(Task& t, int count) { t.squadron->numInWave = count; }

    /// The mission object with its windows; `symbols` objective symbols.
    Mission* MakeMission(int symbols = 6) {
        eng::GameObject* g = eng::GameObject::Create("Mission");
        // The object stays inactive until all handles are filled, so the mission does not wake up
        // with missing texts or buttons.
        g->SetActive(false);
        mission = g->AddComponent<Mission>();
        auto text = [](const char* name) {
            return eng::Handle<eng::TextMesh>(eng::GameObject::Create(name)->AddComponent<eng::TextMesh>());
        };
        auto button = [](const char* name) {
            eng::GameObject* b = eng::GameObject::Create(name);
            b->AddComponent<ClickCounter>();
            return eng::Handle<eng::GameObject>(b);
        };
        mission->goalText = text("goals");
        for (int i = 0; i < symbols; ++i) {
            auto* r = eng::GameObject::Create("symbol")->AddComponent<eng::MeshRenderer>();
            // One material per symbol: with a shared one, setting the colour or cell of one symbol
            // would change them all.
            auto m = eng::Material::Create("Unlit");
            m->SetColor(eng::Color(1, 1, 1, 1));
            r->SetSharedMaterial(m);
            // The position in this list is the line of the objective text that the symbol belongs
            // to.
            mission->goalSymbol.emplace_back(r);
        }
        mission->failText = text("failText");
        mission->failHintText = text("failHint");
        mission->questionText = text("question");
        // Seven texts, one for each value the end report prints.
        for (int i = 0; i < 7; ++i) mission->reward.push_back(text("reward"));
        // The buttons stand in for the windows: opening one sends its click, which ClickCounter
        // records.
        mission->failButton = button("fail");
        mission->completeButton = button("complete");
        mission->questionButton = button("question");
        mission->secondaryRewardsGroup = eng::Handle<eng::GameObject>(eng::GameObject::Create("secondaryGroup"));
        mission->successWndNormalMode = eng::Handle<eng::GameObject>(eng::GameObject::Create("normalWnd"));
        mission->successWndCommunityMode = eng::Handle<eng::GameObject>(eng::GameObject::Create("communityWnd"));
        // Wakes the mission, now that everything it refers to is set.
        g->SetActive(true);
        return mission;
    }
    // Works just for objects with a ClickCounter, such as the three buttons of MakeMission; the
    // component is used without a null check.
    static int Clicks(const eng::Handle<eng::GameObject>& b) { return b->GetComponent<ClickCounter>()->clicks; }

    /// The radio's queue, oldest first.
    static std::vector<std::string> RadioQueue() {
        std::vector<std::string> out;
        // A cleared radio has no list object at all, which reads as an empty queue.
        if (!Radio::radioList) return out;
        // Starts at the tail, the oldest entry, and follows `pointer` towards newer ones until it
        // is null.
        for (const RadioListElement* e = Radio::radioList->tail.get(); e; e = e->pointer.get()) out.push_back(e->data);
        return out;
    }
    /// Runs frames for about `seconds` of game time.
    static void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }

    PlaneSteering* steering = nullptr;
    // Set by MakeMission. TearDown does not clear it, so after a new SetUp it must not be used
    // until MakeMission has run again.
    Mission* mission = nullptr;
};

