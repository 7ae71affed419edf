// The developer test tools: switches that other code reads through `instance`, whether a tester is
// logged in, hiding the interface and the sights, screenshots, and a watcher that applies a number
// typed into a field once it stops changing. Tester account ids are a setting
// ("Settings/TesterAccounts": {"testerAccountIds": [...]}), not built in.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class PlaneBody;

class TestingHelper : public eng::Component {
    ZEL_COMPONENT(TestingHelper, eng::Component)
public:
    struct ChangeIntTimer {
        int value = 0;
        /// Unscaled seconds when the value was seen to change.
        float lastChangeTime = 0;
    };
    struct TestTask {
        int32_t type = 0;
        int32_t eType = 0;
        int32_t cnt = 1;
        int32_t waves = 1;
    };

    static inline eng::Handle<TestingHelper> instance;
    /// Latches for the rest of the run once a tester account was seen logged in.
    static inline bool wasTesterAccountLoggedIn = false;
    static inline eng::Color onlyPlaneCameraBackground = eng::Color(1, 0, 1, 1);

    // Switches read by other code.
    bool showFPS = false;
    bool dontUseColorSetup = false;
    bool aiControlsPlayerPlane = false;
    bool uiHidden = false;
    bool crosshairHidden = false;
    bool crosshairAimHidden = false;
    bool objectsIconsHidden = false;
    bool currentPlaneHidden = false;
    bool onlyActivePlayerPlaneVisible = false;
    bool showOnlyPlane = false;
    bool mouseSteeringInput = true;
    bool editCameraOffset = false;
    eng::Vector3 currentCameraOffset, currentCameraRotation;
    eng::Vector3 savedCameraOffset, savedCameraRotation;
    eng::Vector2 editCameraStartDrag;
    int32_t screenNum = 0;
    std::vector<eng::Handle<eng::GameObject>> hiddenUI;
    eng::Handle<eng::GameObject> crosshairObject, crosshairAimObject, crosshairAimRocket;
    eng::Color defCameraColor = eng::Color(0, 0, 0, 1);
    std::vector<eng::Handle<eng::Renderer>> onlyPlaneHiddenRenderers;
    std::map<std::string, ChangeIntTimer> changeValTimers;
    float timeScale = 1;
    float lastTimeScale = 1;

    // Requests for the developers' tooling.
    bool killAllEnemies = false, killTasksEnemies = false, killOneTasksEnemy = false, killOneTasksPlaneEnemy = false,
         killTasksPlaneEnemies = false, killAllNonTaskEnemies = false;
    int32_t hitCurrentPlane = 0;
    int32_t forceFinishedMissions = -1, addCampaign = -1;
    bool forceNightMission = false, resetDailyRewardTimer = false, resetVideoRewardTimer = false,
         resetColorEditor = false;
    bool immortal = false, playerStrongHit = false, sceneViewFollowCurrentPlane = false,
         sceneViewFollowSelectedObject = false;
    int32_t addGold = 0, addSilver = 0, addFuel = 0, addExp = 0;
    /// An eTutorial; 101 is its `num`.
    int32_t forceTutorialStep = 101;
    int32_t forceLocationID = -1, forceWeather = -1, forceBiome = -1;
    float forceTownAADeleteMul = -1;
    std::vector<TestTask> testTasks;
    bool genTestTasks = false, cleanTestTasks = false;

    /// Hits living enemy hulls, from the registry's last slot down, with 100000 unarmoured damage:
    /// objectives and/or the others, aircraft only with onlyPlane; just the first without all.
    static void KillEnemies(bool objectives, bool nonObjectives, bool all, bool onlyPlane);
    /// True in the editor, or once a listed tester account was logged in during this run.
    static bool IsTesterAccountLoggedIn();
    /// The tester account ids of the settings (read once).
    static const std::vector<int64_t>& testerAccountIds();
    /// Replaces the setting (tests, tools); none reads the settings file again.
    static void SetTesterAccountIds(std::optional<std::vector<int64_t>> ids);

    void ResetAll();
    /// Applies a number typed into the int field `name` once it has stayed unchanged for a second,
    /// then puts the field back to defVal.
    void CheckChanged(const std::string& name, const std::function<void(int)>& execute, int defVal);
    void CheckChanged(const std::string& name, const std::function<void()>& execute, int defVal);

    bool IsUIHidden() const { return uiHidden; }
    bool IsCrosshairAirmHidden() const { return crosshairAimHidden; }
    bool AreObjectsIconsHidden() const { return objectsIconsHidden; }
    bool IsCurrentPlaneHidden() const { return currentPlaneHidden; }
    /// The tools hide this aircraft: the flown one while `currentPlaneHidden`, or another of the
    /// player's own while `onlyActivePlayerPlaneVisible`.
    bool IsPlaneHidden(PlaneBody* pb) const;
    bool IsShowingOnlyPlane() const { return showOnlyPlane; }
    bool IsEditCameraOffset() const { return editCameraOffset; }
    /// While a left or right Alt key is held.
    bool IsCurrentPlaneStopped() const;
    bool IsMouseSteeringInput() const { return true; }
    bool IsOnlyActivePlayerPlaneVisible() const { return false; }

    /// Switches off the interface camera's active children (but the colour pass), or back on.
    void HideUI(bool hide);
    void HideCrosshair(bool hide);
    void HideCrosshairAim(bool hide);
    /// Every renderer in go and its children, inactive ones included.
    static void EnableRenderers(eng::GameObject* go, bool e);

    void PrepareScreenShotNum(bool allRes);
    /// "Screenshot_0007_EN_1920x1080_UI.png" and the like.
    std::string ScreenshotFileName() const;
    /// Captures the screen into that file in the data folder at the end of the frame, at
    /// testResolutionDownscale times its size.
    void TakeScreenshot();

    eng::Vector3 GetCameraOffset(bool reset) const { return eng::Vector3::zero; }
    eng::Vector3 GetCameraRotation(bool reset) const { return eng::Vector3::zero; }
    void SetEditCameraOffset(bool b);
    /// The camera-offset editor's frame step: drags and keys move the current offset and rotation.
    void StepCameraOffset();
    void SaveEditCameraOffset();
    void RestoreEditCameraOffset();

    /// Switches to the next plane of the group, which takes the flown plane's position.
    void SwitchToNextPlaneWithCurrentPlanePos();
    /// Hides everything but the hangar's plane (magenta background), or shows it all again.
    void SwitchShowOnlyPlane(bool only);

    /// The next test resolution, windowed, with its interface layout.
    void NextResolution();
    /// A screenshot with and without the interface at every test resolution; restores everything after.
    eng::Routine TakeScreenshotAllRes();

    void StepTestingMode() {}
    void TestSaves() {}

    void Awake() override;
    void OnDestroy() override;

private:
    int32_t* IntField(const std::string& name);
    bool Watch(const std::string& name, int defVal, int& value);
};
