// The guided tutorial's progress, and what a mission asks of it: the tutorial's radio at the start of the
// first two missions and skipping the rest. The tutorial's steps and screens come with the menus.
#pragma once
#include <cstdint>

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

class Tutorial {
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
};
