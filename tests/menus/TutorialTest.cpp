// The guided tutorial's component: the entry steps of each mission and base visit, the in-flight steps
// driven by a steered aircraft, the base visits' boxes in order, the condition answers and skipping.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "career/CareerTestSupport.h"
#include "career/Pilot.h"
#include <nlohmann/json.hpp>

#include "combat/damage/Hull.h"
#include "combat/damage/HullManager.h"
#include "combat/guns/BombBay.h"
#include "combat/guns/RocketBay.h"
#include "core/localization/Trl.h"
#include "core/conditions/ShowWhenScriptConditionResult.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Template.h"
#include "flight/FlightTestSupport.h"
#include "editor/CustomMissionData.h"
#include "flight/hud/Message.h"
#include "career/MenuPilots.h"
#include "career/PlayerPlanes.h"
#include "menus/BaseMenu.h"
#include "menus/ResourcesMenu.h"
#include "menus/StructuresMenu.h"
#include "missions/MissionGenerator.h"
#include "ui/dialogs/MessageBox.h"

using namespace eng;

namespace {

constexpr int32_t S(eTutorial t) { return static_cast<int32_t>(t); }

class TutorialTest : public FlightTest {
protected:
    void SetUp() override {
        FlightTest::SetUp();
        data_ = std::make_unique<zeltest::TempDataFolder>();
        Resources::SetRoot(ZEL_RESOURCE_DIR);
        Player::SetAdvancedMode(true);
        Player::SetNation(eNation::us);
        Tutorial::showInfo = true;
        GameObject* boxObject = GameObject::Create("MessageBox");
        boxText = GameObject::Create("text", boxObject->transform())->AddComponent<TextMesh>();
        boxObject->AddComponent<MessageBox>()->tm = Handle<TextMesh>(boxText);  // hidden at creation
    }
    void TearDown() override {
        Tutorial::step = 0;
        MissionGenerator::customMission = nullptr;
        data_.reset();
        FlightTest::TearDown();
    }
    static void Seconds(float s) { RunFrames(static_cast<int>(s * 60 + 0.5f)); }
    /// Runs frames until the step is `s`; false when it is not within the time.
    static bool ReachesStep(int32_t s, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && Tutorial::step != s; ++i) RunFrames(1);
        return Tutorial::step == s;
    }
    /// A tutorial component in the scene, past its 15 start frames.
    Tutorial* StartTutorial(bool mission) {
        Mission::on = mission;
        auto* t = GameObject::Create("tutorial")->AddComponent<Tutorial>();
        RunFrames(17);
        return t;
    }
    bool BoxShows(const std::string& key) const {
        return MessageBox::IsOpen() && boxText->text() == Trl::Get(key) + "\n\n";
    }
    static void CloseBox() {
        MessageBox::instance->gameObject()->SetActive(false);
        RunFrames(1);
    }
    static PlayerPlane* Own(const std::string& id, int32_t state) {
        auto p = Player::AddStartPlane(id, 0);
        p->state = state;
        return p.get();
    }
    TextMesh* boxText = nullptr;
    std::unique_ptr<zeltest::TempDataFolder> data_;
};

TEST_F(TutorialTest, EntryStepsFollowTheFinishedMissions) {
    struct Case {
        int32_t finished;
        int32_t stepBefore;
        int planes;
        int32_t mission;
        int32_t base;
    } cases[] = {
        {0, 7, 1, 0, 7},     {1, 7, 1, 19, 10},   {2, 7, 1, 39, 30},  {2, 35, 2, 39, 35},  // base 2 resumes
        {3, 7, 1, 46, 43},   {4, 49, 1, 49, 50},  {4, 53, 1, 53, 53}, {5, 7, 1, 7, 7},
        {0, 100, 1, 100, 100}, {0, 101, 1, 101, 101},  // finished, and a custom mission
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.finished << " finished at step " << c.stepBefore);
        Player::finishedMissions = c.finished;
        Player::planes.resize(1);
        for (int i = 1; i < c.planes; ++i) Own(CareerTest::kFighter, 1);
        Tutorial::step = c.stepBefore;
        Tutorial::ResetTutorialMission();
        EXPECT_EQ(Tutorial::step, c.mission);
        Tutorial::step = c.stepBefore;
        Tutorial::showInfo = false;
        Tutorial::ResetTutorialBase();
        EXPECT_EQ(Tutorial::step, c.base);
        EXPECT_EQ(Tutorial::showInfo, c.stepBefore < 100);
    }
}

TEST_F(TutorialTest, HeadingDifferenceIsTheAngleAcrossNorthToo) {
    struct Case {
        float a, b, d;
    } cases[] = {{350, 10, 20}, {10, 350, 20}, {0, 180, 180}, {90, 200, 110}, {-30, 30, 60}, {720, 45, 45}};
    for (const Case& c : cases) EXPECT_NEAR(Tutorial::HeadingDifference(c.a, c.b), c.d, 1e-4f) << c.a << " " << c.b;
}

TEST_F(TutorialTest, FirstMissionStepsFollowSteeringTheTurnAndTheKills) {
    Player::finishedMissions = 0;
    Airplane* plane = MakePlane(Vector3(0, 500, 0));
    plane->SetHeading(350);
    steering->SetPlane(plane);
    StartTutorial(true);
    EXPECT_EQ(Tutorial::step, 0);
    PlaneSteering::steeringEnabled = true;
    Seconds(0.2f);
    ASSERT_EQ(Tutorial::step, 1);
    // A turn of 30 degrees across north is not a turn of 340.
    plane->SetHeading(20);
    Seconds(0.3f);
    EXPECT_EQ(Tutorial::step, 1);
    plane->SetHeading(290);
    Seconds(0.3f);
    EXPECT_EQ(Tutorial::step, 2);

    // Lock and shoot by the aim and by kills; the fourth kill ends the hunt whatever the aim.
    Tutorial::SetStep(eTutorial::lockDrone);
    Tutorial::destroyedEnemyPlanesCount = 1;
    Seconds(0.1f);
    EXPECT_EQ(Tutorial::step, 4);  // a kill since the count was noted
    Seconds(0.1f);
    EXPECT_EQ(Tutorial::step, 3);  // not aiming
    Tutorial::destroyedEnemyPlanesCount = 4;
    Seconds(0.1f);
    EXPECT_EQ(Tutorial::step, 5);
}

TEST_F(TutorialTest, AStepWaitingForSteeringSaysHowToStartItThenShowsItsOwnHint) {
    // The banner the steering steps write to.
    GameObject* banner = GameObject::Create("Banner");
    GameObject* text = GameObject::Create("Text", banner->transform());
    text->AddComponent<TextMesh>();
    banner->SetActive(false);
    Message* m = banner->AddComponent<Message>();
    m->text = Handle<TextMesh>(text->GetComponent<TextMesh>());
    m->bkg = Handle<GameObject>(GameObject::Create("Bkg", banner->transform()));
    banner->SetActive(true);
    auto shown = [&] { return Message::IsVisible() ? m->text->text() : std::string(); };
    Seconds(1.2f);  // past the steering's own start, which would set the flags below again

    struct Case {
        const char* name;
        bool mouse, accelerate;
        std::string waiting;  // the banner while steering waits
    } cases[] = {
        {"a mouse player", true, false, Trl::Get("tMoveMouseToCenterToEnableSteering")},
        {"a tilting phone", false, true, Trl::Get("tPressAccelerateToEnableSteering")},
        {"steering that starts by itself", false, false, Trl::Get("tTutorial_46")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaneSteering::steeringEnabled = false;
        steering->waitForMouseInScreenCenterToActivateSteering = c.mouse;
        steering->waitForAccelerateToActivateSteering = c.accelerate;
        Message::Hide();
        Tutorial* t = StartTutorial(true);
        Tutorial::SetStep(eTutorial::activateSteering4);
        Seconds(0.2f);
        EXPECT_EQ(shown(), c.waiting);
        // Steering starts; with no anti-aircraft vehicle out yet the step stays and shows its own hint.
        steering->waitForMouseInScreenCenterToActivateSteering = steering->waitForAccelerateToActivateSteering = false;
        PlaneSteering::steeringEnabled = true;
        Seconds(0.2f);
        EXPECT_EQ(Tutorial::step, S(eTutorial::activateSteering4));
        EXPECT_EQ(shown(), Trl::Get("tTutorial_46"));
        Object::DestroyImmediate(t->gameObject());
    }
}

TEST_F(TutorialTest, BombingStepsKeepTheBayFilledAndEndWithThePrimaryTasks) {
    Player::finishedMissions = 1;
    Airplane* plane = MakePlane(Vector3(0, 500, 0));
    steering->SetPlane(plane);
    auto* bay = plane->gameObject()->AddComponent<BombBay>();
    PlaneSteering::bombBay = Handle<BombBay>(bay);
    auto* mission = GameObject::Create("mission")->AddComponent<Mission>();
    Mission::instance = Handle<Mission>(mission);
    PlaneSteering::steeringEnabled = true;
    StartTutorial(true);
    EXPECT_EQ(Tutorial::step, 20);
    Seconds(1.2f);
    EXPECT_EQ(Tutorial::step, 21);
    Tutorial::SetStep(eTutorial::dropBomb);
    steering->bomb = true;
    bay->bombs = 1;
    Seconds(6.3f);  // past the pause after 20
    EXPECT_EQ(Tutorial::step, 22);
    EXPECT_EQ(bay->bombs, 2);
    bay->bombs = 0;
    Seconds(0.12f);
    EXPECT_EQ(bay->bombs, 1);  // one per poll
    steering->bomb = false;
    Seconds(0.3f);
    EXPECT_EQ(Tutorial::step, 21);
    mission->primaryCompleted = true;
    Seconds(0.2f);
    EXPECT_EQ(Tutorial::step, 23);
}

TEST_F(TutorialTest, RocketStepWaitsForAShotThenPausesBeforeTheLastHint) {
    Player::finishedMissions = 2;
    Airplane* plane = MakePlane(Vector3(0, 500, 0));
    steering->SetPlane(plane);
    PlaneSteering::steeringEnabled = true;
    auto* bay = plane->gameObject()->AddComponent<RocketBay>();
    plane->rocketBay = Handle<RocketBay>(bay);
    bay->maxRockets = 4;
    bay->rockets = 4;
    StartTutorial(true);
    Seconds(0.3f);
    EXPECT_EQ(Tutorial::step, 40);
    bay->rockets = 3;
    Seconds(0.2f);
    EXPECT_EQ(Tutorial::step, 41);
    Seconds(3.1f);
    EXPECT_EQ(Tutorial::step, 42);
    Seconds(5);
    EXPECT_EQ(Tutorial::step, 42);  // nothing ends 42
}

// The fourth mission's first step counts the enemy's rocket-firing vehicles once steering is taken and
// they are out (steering comes before the squadrons deploy: counted then they would be none, and the
// next step could never end); losing one of them ends the next step at its 15-s look.
TEST_F(TutorialTest, AntiAircraftStepCountsTheVehiclesOnceTheyAreOutAndEndsWhenOneIsDown) {
    Player::finishedMissions = 3;
    Airplane* plane = MakePlane(Vector3(0, 500, 0));
    steering->SetPlane(plane);
    PlaneSteering::steeringEnabled = true;
    StartTutorial(true);
    Seconds(1);
    EXPECT_EQ(Tutorial::step, S(eTutorial::activateSteering4)) << "no vehicle out yet";
    auto vehicle = [](const char* name, bool rockets) {
        nlohmann::json node = {{"name", name},
                               {"components", {{{"type", "Hull"}, {"party", 2}, {"hullType", 0}}}},
                               {"layer", 8}};
        if (rockets) node["components"].push_back({{"type", "CannonRocketBay"}});
        return eng::TemplateLoader::Build(node, nullptr, "test")->GetComponent<Hull>();
    };
    Hull* first = vehicle("launcher1", true);
    vehicle("launcher2", true);
    Hull* gun = vehicle("gun", false);
    ASSERT_EQ(HullManager::CountAAVehicles(), 2);
    ASSERT_TRUE(ReachesStep(S(eTutorial::destroyAAvehicles), 0.3f));
    gun->Bum(nullptr);  // a gun vehicle is no rocket launcher
    Seconds(15.2f);
    EXPECT_EQ(Tutorial::step, S(eTutorial::destroyAAvehicles));
    first->Bum(nullptr);
    EXPECT_TRUE(ReachesStep(S(eTutorial::switchToOtherPlane), 15.3f));
    HullManager::ResetForTests();
}

TEST_F(TutorialTest, FirstBaseShowsItsTwoBoxesInOrderAndRaisesTheFuel) {
    Player::finishedMissions = 1;
    Player::planes[0]->state = 0;
    Player::cash[static_cast<size_t>(eCash::fuel)] = 100;
    StartTutorial(false);
    Seconds(1.2f);
    EXPECT_EQ(Tutorial::step, 11);
    EXPECT_TRUE(BoxShows("t_Tutorial_BA"));
    EXPECT_EQ(Player::GetFuel(), 600);
    EXPECT_EQ(Player::planes[0]->state, 1);
    Seconds(1);
    EXPECT_EQ(Tutorial::step, 11);  // waits for the box
    CloseBox();
    Seconds(0.2f);
    EXPECT_EQ(Tutorial::step, 12);
    EXPECT_TRUE(BoxShows("t_Tutorial_BB"));
    CloseBox();
    Seconds(0.2f);
    EXPECT_EQ(Tutorial::step, 13);
    EXPECT_FALSE(MessageBox::IsOpen());
}

TEST_F(TutorialTest, SecondBaseAfterTheFreePlaneGoesToPilotsOrStraightToSetupInBasicMode) {
    for (bool advanced : {true, false}) {
        SCOPED_TRACE(advanced ? "advanced" : "basic");
        Player::SetAdvancedMode(advanced);
        Tutorial::SetStep(eTutorial::buyPlanes);
        Player::planes.resize(1);
        Tutorial::AfterPurchasedFreePlane();
        EXPECT_EQ(Tutorial::step, S(eTutorial::buyPlanes));  // one plane: nothing yet
        Own(CareerTest::kFighter, 1);
        Tutorial::showInfo = false;
        Tutorial::AfterPurchasedFreePlane();
        EXPECT_EQ(Tutorial::step, S(advanced ? eTutorial::recruitPilots : eTutorial::setupPlane));
        EXPECT_TRUE(Tutorial::showInfo);
    }
}

TEST_F(TutorialTest, SetupPlaneWantsTheFirstInBaseAndTheSecondFlying) {
    Player::finishedMissions = 2;
    Player::planes[0]->state = 1;
    PlayerPlane* second = Own(CareerTest::kFighter, 0);
    Tutorial::SetStep(eTutorial::setupPlane);
    StartTutorial(false);
    EXPECT_EQ(Tutorial::step, 36);  // two planes owned: the saved step stays
    EXPECT_TRUE(Tutorial::PlaneFlyStatusShouldBeSwitched(0));
    EXPECT_TRUE(Tutorial::PlaneFlyStatusShouldBeSwitched(1));
    EXPECT_FALSE(Tutorial::PlaneFlyStatusShouldBeSwitched(2));
    Seconds(1.2f);
    EXPECT_TRUE(BoxShows("t_Tutorial_CG"));
    CloseBox();
    Player::planes[0]->state = 0;
    second->state = 1;
    Seconds(0.2f);
    EXPECT_TRUE(BoxShows("t_Tutorial_CH"));
    CloseBox();
    Seconds(0.2f);
    EXPECT_EQ(Tutorial::step, 37);
    second->state = 2;  // damaged: back to the set-up
    Seconds(0.2f);
    EXPECT_EQ(Tutorial::step, 36);
}

TEST_F(TutorialTest, FourthBaseInBasicModeRunsUpgradeAndTheLastBox) {
    Player::SetAdvancedMode(false);
    Player::finishedMissions = 4;
    Tutorial::SetStep(49);
    StartTutorial(false);
    Seconds(1.2f);
    EXPECT_EQ(Tutorial::step, 55);
    EXPECT_TRUE(BoxShows("t_Tutorial_H"));
    CloseBox();
    Player::planes[0]->upgrades = std::array<int32_t, 6>{1, 0, 0, 0, 0, 0};
    EXPECT_TRUE(ReachesStep(59, 0.2f));
    EXPECT_TRUE(ReachesStep(60, 0.2f));
    EXPECT_TRUE(ReachesStep(100, 0.2f));
    EXPECT_TRUE(BoxShows("t_Tutorial_K_basicMode"));
    CloseBox();
    Seconds(1);
    EXPECT_EQ(Tutorial::step, 100);
}

TEST_F(TutorialTest, ACareerSavedAtStep55ResumesWithItsBoxAgain) {
    Player::finishedMissions = 4;
    Tutorial::SetStep(eTutorial::upgradePlanes);
    Tutorial::showInfo = false;
    StartTutorial(false);
    Seconds(1.2f);
    EXPECT_EQ(Tutorial::step, 55);
    EXPECT_TRUE(BoxShows("t_Tutorial_H"));
}

TEST_F(TutorialTest, ABaseSkillLearnedBringsTheTrainingBox) {
    Player::finishedMissions = 4;
    Tutorial::SetStep(eTutorial::learnSkills);
    StartTutorial(false);
    Seconds(1.2f);
    EXPECT_TRUE(BoxShows("t_Tutorial_F"));
    CloseBox();
    Seconds(0.5f);
    EXPECT_EQ(Tutorial::step, 53);
    Player::AddSkill(eSkills::repairCosts);
    EXPECT_TRUE(ReachesStep(54, 0.2f));
    Seconds(0.2f);
    EXPECT_TRUE(BoxShows("t_Tutorial_G"));
}

TEST_F(TutorialTest, PilotTrainingStepEndsOnceTheWindowIsClosed) {
    Player::finishedMissions = 4;
    Tutorial::SetStep(eTutorial::trainPilots);
    GameObject* window = GameObject::Create("train");
    auto* t = StartTutorial(false);
    t->trainWindow = Handle<GameObject>(window);
    Seconds(1.2f);
    EXPECT_TRUE(BoxShows("t_Tutorial_G"));
    CloseBox();
    ASSERT_FALSE(Player::pilots.empty());
    Pilot* p = Player::pilots[0].get();
    p->skills.assign(4, 0);
    p->skills[0] = 1;
    p->skills[2] = 1;
    EXPECT_EQ(Tutorial::GetMaxPilotLevelsSum(), 2);
    Seconds(0.2f);
    EXPECT_EQ(Tutorial::step, 58);
    Seconds(0.5f);
    EXPECT_EQ(Tutorial::step, 58);  // the window is still shown
    window->SetActive(false);
    Seconds(0.2f);
    EXPECT_EQ(Tutorial::step, 55);
}

TEST_F(TutorialTest, PlaneIconConditionReadsItsParamAndTheBothPlanesCase) {
    Player::planes[0]->state = 0;
    Own(CareerTest::kFighter, 1);
    auto* t = GameObject::Create("tutorial")->AddComponent<Tutorial>();
    struct Case {
        std::string param;
        int32_t step;
        bool ret;
    } cases[] = {
        {"0", 33, true},   // plane 0 should fly
        {"1", 33, false},
        {"x", 33, true},   // not a number: plane 0
        {"7", 33, false},  // not owned
        {"0", 36, false},  // at 36 plane 0 belongs in base
    };
    for (const Case& c : cases) {
        Tutorial::step = c.step;
        ShowWhenScriptConditionResult r{c.param, !c.ret};
        t->Condition_SetupPlane_ShowPlaneIcon(r);
        EXPECT_EQ(r.ret, c.ret) << c.param << " at " << c.step;
    }
    // At 44: both flying and no anti-tank loadout yet.
    Tutorial::step = 44;
    Player::planes[0]->state = 1;
    ShowWhenScriptConditionResult r{"1", false};
    t->Condition_SetupPlane_ShowPlaneIcon(r);
    EXPECT_EQ(r.ret, !Tutorial::IsSelectedAntiTankInOneOf2Planes());
    ShowWhenScriptConditionResult a;
    t->Condition_SetupBothPlanes_SelectAntiTankLoadout(a);
    EXPECT_EQ(a.ret, r.ret);
}

TEST_F(TutorialTest, SkipBooksToTheFourthMissionAddsAPlaneOnlyWhenOneIsOwnedAndTopsUp) {
    struct Case {
        bool advanced;
        int planes;
        int32_t gold;
        size_t planesAfter;
        int32_t goldAfter;
    } cases[] = {{true, 1, 0, 2, 30}, {true, 2, 50, 2, 50}, {false, 1, 100, 2, 100}, {false, 2, 10, 2, 78}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.advanced << " " << c.planes << " " << c.gold);
        Player::SetAdvancedMode(c.advanced);
        Player::SetNation(eNation::us);
        Player::finishedMissions = 0;
        Player::planes.resize(1);  // the career the previous case saved is read back
        for (int i = 1; i < c.planes; ++i) Own(CareerTest::kFighter, 1);
        Player::cash = {c.gold, 0, 0, 0};
        Tutorial::SetStep(3);
        Tutorial::SkipTutorial();
        EXPECT_EQ(Player::finishedMissions, 4);
        EXPECT_EQ(Player::planes.size(), c.planesAfter);
        EXPECT_EQ(Player::GetGold(), c.goldAfter);
        EXPECT_EQ(Tutorial::step, 100);
    }
}

TEST_F(TutorialTest, SkipEndsEvenWhenABookingDoesNotCountTheMission) {
    Player::finishedMissions = 0;
    // A custom mission's booking leaves the career's count alone.
    MissionGenerator::customMission = std::make_shared<CustomMissionData>();
    const int32_t before = Player::finishedMissions;
    Tutorial::SkipTutorial();
    EXPECT_LE(Player::finishedMissions - before, 4);
    EXPECT_TRUE(Tutorial::IsFinished());
}

TEST_F(TutorialTest, BaseWindowsMoveTheHangarAndFourthBaseSteps) {
    Player::finishedMissions = 2;
    BaseMenu::hangarView = false;
    StartTutorial(false);
    Seconds(1.2f);
    EXPECT_EQ(Tutorial::step, 31);
    CloseBox();
    Seconds(0.5f);
    EXPECT_EQ(Tutorial::step, 31);  // waits for the hangar
    BaseMenu::hangarView = true;
    EXPECT_TRUE(ReachesStep(32, 0.3f));
    EXPECT_TRUE(BoxShows("t_Tutorial_CB"));
    BaseMenu::hangarView = false;
    CloseBox();

    // The fourth visit in advanced mode: resources opened and closed, then the structures.
    Tutorial::SetStep(eTutorial::manageResources);
    Tutorial::showInfo = true;
    EXPECT_TRUE(ReachesStep(51, 0.3f));
    Seconds(0.3f);
    EXPECT_TRUE(BoxShows("t_Tutorial_D"));
    CloseBox();
    ResourcesMenu::isOpen = true;
    EXPECT_TRUE(ReachesStep(56, 0.3f));
    Seconds(0.3f);
    EXPECT_TRUE(BoxShows("t_Tutorial_D2"));
    CloseBox();
    ResourcesMenu::isOpen = false;
    EXPECT_TRUE(ReachesStep(52, 0.3f));
    Seconds(0.3f);
    EXPECT_TRUE(BoxShows("t_Tutorial_E"));
    CloseBox();
    StructuresMenu::isOpen = true;
    EXPECT_TRUE(ReachesStep(57, 0.3f));
    StructuresMenu::isOpen = false;
    EXPECT_TRUE(ReachesStep(53, 0.3f));
}

// The free bomber (a bomber's and a gunner's seat, both empty): the recruiting box, then the pilots
// screen's box once it is open; recruits that can fill both seats move on and send the screen back.
TEST_F(TutorialTest, RecruitingWaitsForThePilotsScreenAndStepsItBackOnceTheSeatsCanBeFilled) {
    Player::finishedMissions = 2;
    const size_t crews = Player::pilots.size();
    PlayerPlane* second = Own("Ab__SBD_Dauntless", 0);
    second->InitPilots();
    Player::pilots.resize(crews);  // bought without its crew
    ASSERT_EQ(second->GetPilotTypes(), (std::vector<ePilotSkill>{ePilotSkill::bomberPilot, ePilotSkill::gunner}));
    GameObject* hangar = GameObject::Create("hangar");
    hangar->SetActive(false);
    GameObject* screen = GameObject::Create("pilots");
    screen->SetActive(false);
    auto* pilots = screen->AddComponent<MenuPilots>();
    pilots->baseWindow = Handle<GameObject>(hangar);
    Tutorial::SetStep(eTutorial::recruitPilots);
    StartTutorial(false);
    Seconds(1.2f);
    EXPECT_TRUE(BoxShows("t_Tutorial_CD"));
    CloseBox();
    Seconds(1);
    EXPECT_FALSE(MessageBox::IsOpen()) << "the next box waits for the pilots screen";
    screen->SetActive(true);
    Seconds(0.2f);
    EXPECT_TRUE(BoxShows("t_Tutorial_CE"));
    CloseBox();
    // A bomber pilot alone leaves the gunner's seat without anyone.
    Player::CreateAndAddPilot(ePilotSkill::bomberPilot);
    Seconds(0.5f);
    EXPECT_EQ(Tutorial::step, S(eTutorial::recruitPilots));
    EXPECT_TRUE(screen->activeSelf());
    // A fighter pilot can man the gunner's seat.
    Player::CreateAndAddPilot(ePilotSkill::fighterPilot);
    EXPECT_TRUE(ReachesStep(S(eTutorial::assignPilots), 0.3f));
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_TRUE(hangar->activeSelf());
    Seconds(0.2f);
    EXPECT_TRUE(BoxShows("t_Tutorial_CF"));
    CloseBox();
    for (int seat = 0; seat < 2; ++seat) second->SetPilot(seat, Player::GetPilotsCount() - 2 + seat);
    EXPECT_TRUE(ReachesStep(S(eTutorial::setupPlane), 0.3f));
}

TEST_F(TutorialTest, StateAndOtherPlaneConditionsFollowTheHangarsPlane) {
    PlayerPlane* first = Player::planes[0].get();
    PlayerPlane* second = Own(CareerTest::kFighter, 0);
    auto* t = GameObject::Create("tutorial")->AddComponent<Tutorial>();
    struct Case {
        int32_t step;
        int shown;  // the hangar's plane: 0, 1, or -1 for none
        int32_t firstState, secondState;
        bool state, otherPlane;
    } cases[] = {
        {36, 1, 1, 0, true, false},    // the new plane should fly
        {36, 1, 1, 1, false, true},    // it flies; the first should be kept in the base
        {36, 0, 1, 1, true, false},
        {36, 0, 0, 1, false, false},   // both set
        {36, -1, 1, 1, false, true},   // no plane shown: the way to plane 0
        {44, 1, 0, 1, false, true},    // at 44 both should fly
        {44, 0, 1, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "step " << c.step << ", shown " << c.shown << ", states " << c.firstState
                                          << "/" << c.secondState);
        Tutorial::step = c.step;
        first->state = c.firstState;
        second->state = c.secondState;
        PlayerPlanes::playerPlane = c.shown < 0 ? nullptr : Player::planes[static_cast<size_t>(c.shown)];
        ShowWhenScriptConditionResult state{"", !c.state}, other{"", !c.otherPlane};
        t->Condition_SetupPlane_ShowSwitchPlaneStatusButton(state);
        t->Condition_SetupPlane_SetupBothPlanes_CloseToSelectOtherPlane(other);
        EXPECT_EQ(state.ret, c.state);
        EXPECT_EQ(other.ret, c.otherPlane);
    }
    PlayerPlanes::playerPlane = nullptr;
}

// The first plane carries bombs only, the second also guided anti-tank rockets: the column's hand is
// for the plane that has them, the next-plane hand for the way there.
TEST_F(TutorialTest, TheAntiTankAnswerAsksAboutTheHangarsPlaneWhenTold) {
    PlayerPlane* first = Player::planes[0].get();
    PlayerPlane* second = Own("As__P38_Lightning", 1);
    first->state = 1;
    ASSERT_FALSE(Tutorial::OffersAntiTankLoadout(*first));
    ASSERT_TRUE(Tutorial::OffersAntiTankLoadout(*second));
    auto* t = GameObject::Create("tutorial")->AddComponent<Tutorial>();
    struct Case {
        int shown;  // the hangar's plane: 0, 1, or -1 for none
        int32_t secondLoadout, firstState;
        const char* param;
        bool ret;
    } cases[] = {
        {0, 0, 1, "", true},       {0, 0, 1, "shown", false}, {0, 0, 1, "other", true},
        {1, 0, 1, "", true},       {1, 0, 1, "shown", true},  {1, 0, 1, "other", false},
        {-1, 0, 1, "shown", false}, {-1, 0, 1, "other", false}, {-1, 0, 1, "x", true},  // unknown: as none
        {1, 1, 1, "shown", false}, {0, 1, 1, "other", false},  // chosen
        {1, 0, 0, "shown", false}, {0, 0, 0, "other", false},  // the first plane kept in the base
    };
    for (const Case& c : cases) {
        second->loadoutID = c.secondLoadout;
        first->state = c.firstState;
        PlayerPlanes::playerPlane = c.shown < 0 ? nullptr : Player::planes[static_cast<size_t>(c.shown)];
        ShowWhenScriptConditionResult r{c.param, !c.ret};
        t->Condition_SetupBothPlanes_SelectAntiTankLoadout(r);
        EXPECT_EQ(r.ret, c.ret) << "shown " << c.shown << ", loadout " << c.secondLoadout << ", first state "
                                << c.firstState << ", param \"" << c.param << "\"";
    }
    PlayerPlanes::playerPlane = nullptr;
}

}  // namespace
