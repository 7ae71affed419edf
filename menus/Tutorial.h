// The guided tutorial: its step, kept with the career, and the component of the mission and base
// scenes that moves the step on by what the player does, with in-flight hints and info boxes.
#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class PlaneBody;
class PlayerPlane;
struct ShowWhenScriptConditionResult;

enum class eTutorial {
    activateSteering = 0,
    turnThePlane = 1,
    approachEnemyDrones = 2,
    lockDrone = 3,
    shootDrone = 4,
    destroyAllDrones = 5,
    firstBase = 10,
    closeMsgBoxBA = 11,
    closeMsgBoxBB = 12,
    startMission2 = 13,
    activateSteering2 = 19,
    approachBombTarget = 20,
    switchToBombs = 21,
    dropBomb = 22,
    bombingDone = 23,
    secondBase = 30,
    openHangar = 31,
    closeText = 32,
    buyPlanes = 33,
    recruitPilots = 34,
    assignPilots = 35,
    setupPlane = 36,
    startMission3 = 37,
    activateSteering3 = 39,
    fighterUseInfo1 = 40,
    fighterUseInfo2 = 41,
    thirdBase = 43,
    setupBothPlanes = 44,
    startMission4 = 45,
    activateSteering4 = 46,
    destroyAAvehicles = 47,
    switchToOtherPlane = 48,
    ordersInfo = 49,
    fourthBase = 50,
    manageResources = 51,
    raiseStructures = 52,
    learnSkills = 53,
    trainPilots = 54,
    upgradePlanes = 55,
    tmpResourcesStep = 56,
    tmpRaiseStructures = 57,
    trainPilotsDone = 58,
    upgradePlanesDone = 59,
    lastBase = 60,
    endTutorialMission = 60,
    endTutorialBase = 100,
    num = 101
};

class Tutorial : public eng::Component {
    ZEL_COMPONENT(Tutorial, eng::Component)
public:
    /// The eTutorial step; 100 and above is past the end (101 during custom missions). Any integer is
    /// a valid step: 42 has no name.
    static inline int32_t step = 0;
    /// The current base step's info box is still to be shown.
    static inline bool showInfo = true;
    /// Enemy aircraft destroyed during the tutorial.
    static inline int32_t destroyedEnemyPlanesCount = 0;
    static int32_t GetStep() { return step; }
    static void SetStep(int32_t s) { step = s; }
    static void SetStep(eTutorial s) { step = static_cast<int32_t>(s); }
    static void SetNextStep() { ++step; }
    static void SetPrevStep() { --step; }
    static bool IsFinished() { return step >= static_cast<int32_t>(eTutorial::endTutorialBase); }
    /// The plane shop is offered after the fourth mission's start.
    static bool ShowPlanesShop() { return step > static_cast<int32_t>(eTutorial::startMission4); }
    /// The pilots screen lists pilots once the planes are bought.
    static bool ShowPilots() { return step > static_cast<int32_t>(eTutorial::buyPlanes); }
    /// Queues the tutorial radio of the first and second career missions; whether it did.
    static bool RadioOnMissionStart();
    /// Books the missions up to the fourth as skipped, tops up the balances and ends the tutorial.
    static void SkipTutorial();
    /// Called by the hangar after the free plane was bought.
    static void AfterPurchasedFreePlane();
    /// Next step, with its info box (bound to a button in the scene).
    static void StepFinished();

    /// The base's plane-upgrade and pilot-training windows.
    eng::Handle<eng::GameObject> upgradeWindow;
    eng::Handle<eng::GameObject> trainWindow;
    /// The step whose in-flight hint was shown last.
    int32_t lastShow = -1;
    bool steeringHintShown = false;  // the step's hint waits until steering starts
    /// The aircraft's heading when step 1 began.
    float heading = 0;
    /// The aircraft flown when a mission step began.
    eng::Handle<PlaneBody> myPlane;
    /// Enemy anti-aircraft vehicles counted when step 47 began.
    int32_t AAVehiclesCnt = 0;
    /// destroyedEnemyPlanesCount at the last change among steps 2 to 4.
    int32_t destroyedCnt = 0;

    /// Entry steps of a mission or base visit, by the missions finished.
    static void ResetTutorialMission();
    static void ResetTutorialBase();
    /// The in-flight hint of the step, once per step.
    void Show();
    /// One poll of the mission steps without waits; returns the pause that follows an advance.
    float MissionPoll();
    eng::Routine TutorialMission();
    eng::Routine TutorialBase();

    /// The difference of two headings in degrees, 0-180, across north too.
    static float HeadingDifference(float a, float b);
    /// The hint key of step 1 for the player's controls.
    static std::string TurnHintKey();
    /// Whether plane i (of the first two) is not in the state the tutorial wants for it.
    static bool PlaneFlyStatusShouldBeSwitched(int i);
    static bool IsSelectedAntiTankInOneOf2Planes();
    /// Some loadout of the plane carries guided anti-vehicle rockets.
    static bool OffersAntiTankLoadout(const PlayerPlane& p);
    static int32_t GetMaxPilotLevelsSum();
    static bool IsAnyPlaneUpgraded();

    void Condition_SetupPlane_ShowPlaneIcon(ShowWhenScriptConditionResult& r);
    /// The hangar's plane is not yet in the state the step wants.
    void Condition_SetupPlane_ShowSwitchPlaneStatusButton(ShowWhenScriptConditionResult& r);
    /// The hangar's plane is set, the other of the first two is not: the player should go to it.
    void Condition_SetupPlane_SetupBothPlanes_CloseToSelectOtherPlane(ShowWhenScriptConditionResult& r);
    /// Both planes fly and neither carries anti-tank rockets. With `param` "shown" also the hangar's plane
    /// offers them (its loadout column is where to choose); with "other" it does not and the other of the
    /// first two does (the way there is the next plane).
    void Condition_SetupBothPlanes_SelectAntiTankLoadout(ShowWhenScriptConditionResult& r);

    void Start() override;

    /// The scene's button reaches the static step operation by message.
    void StepFinishedMessage() { StepFinished(); }

private:
    eng::Routine FirstRun();
    /// One poll of the base steps; may wait for boxes.
    eng::Routine BasePoll();
    static bool BothPlanesFlying();
    /// The index among the owned planes of the plane shown in the hangar; -1 without one.
    static int HangarPlaneIndex();
    /// Under gamepad input, the base menu's hangar (or briefing) button is selected for the player.
    static void SelectMenuButton(bool briefing);
};
