// The one place the game reads gamepads, keyboards and mice: actions of the action map by name,
// which device the player uses, mouse steering, maps by controller type and category, vibration and
// the menus' navigation reads. Every scene creates its own component on first use from the resource
// "INPUT/ControllerInput"; reads answer false or zero for the first two frames after that.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/input/ActionMap.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace eng {
class Font;
class RemapLanguage;
class RemapScreen;
}  // namespace eng

class ControllerInput : public eng::Component {
    ZEL_COMPONENT(ControllerInput, eng::Component)
public:
    /// The action names of the input configuration; the values are fixed.
    enum class eAction {
        none = 0, FlyHorizontal = 1, FlyVertical = 2, Accelerate = 3, _LookBack_unused = 4, Aim = 5,
        ShootPrimary = 6, _Shoot20mm_unused = 7, SwitchGunBomb = 8, LaunchRocket = 9, _DropTorpedo_unused = 10,
        _MissileView_unused = 11, PlanesList = 12, NextPlane = 13, Pause = 14, Menu = 15, SwitchBackCannons = 16,
        UI_Selection_AxisX = 17, UI_Selection_AxisY = 18, UI_Selection_Up = 19, UI_Selection_Down = 20,
        UI_Selection_Left = 21, UI_Selection_Right = 22, UI_Action_OK = 23, UI_Action_Cancel = 24,
        UI_Action_Context1 = 25, UI_Action_Context2 = 26, UI_Action_Context3 = 27, UI_Action_Context4 = 28,
        UI_Action_Prev = 29, UI_Action_Next = 30, UI_BaseCamera_AxisX = 31, UI_BaseCamera_AxisY = 32,
        UI_BaseCamera_Zoom = 33
    };
    static constexpr int eActionCount = 34;
    /// The member's name ("FlyHorizontal"); "" outside the enumeration.
    static const char* ActionName(eAction a);

    static constexpr const char* resourcePath = "INPUT/ControllerInput";

    static inline int mapCategoryId_Gameplay = 0;
    static inline int mapCategoryId_UI = 1;

    static inline float hitVibrationLevel = 0.8f;
    static inline int hitVibrationMotorIndex = 0;
    static inline float hitVibrationTime = 0.2f;
    static inline float shoot20mmVibrationLevel = 0.5f;
    static inline int shoot20mmVibrationMotorIndex = 1;
    static inline float shoot20mmVibrationTime = 0.1f;
    static inline float bombVibrationLevel = 1.0f;
    static inline int bombVibrationMotorIndex = 1;
    static inline float bombVibrationTime = 0.2f;
    static inline float rocketVibrationLevel = 1.0f;
    static inline int rocketVibrationMotorIndex = 1;
    static inline float rocketVibrationTime = 0.2f;

    /// The action map's player whose input is read.
    static inline int playerId = 0;
    static inline eng::Handle<ControllerInput> instance;

    // ---- per component ----
    bool isEnabled = true;
    bool startedDelayed = false;
    /// The input player was taken at the delayed start (looked up by id, as the map owns it).
    bool hasPlayer = false;
    eng::Handle<eng::RemapScreen> remapScreen;
    /// The remapping screen's own language table, remembered the first time.
    std::shared_ptr<eng::RemapLanguage> remapScreenLanguage;
    bool useMouseInput = false;
    float nextCheckRestoreMouseInput = 0;
    std::function<void()> callbackAfterClosed;
    float lastJoyInputTime = 0;
    bool uiInputFromJoystick = false;
    bool lastHaveAttachedJoystick = false;
    bool detectControllers = false;
    bool lastEnableKeyboardMouse = false;

    // ---- life and set-up ----
    static void ForceCreate();
    static bool IsCreated();
    static void SetEnabled(bool on);
    static void OnChangedLanguage();

    // ---- presence and source tracking ----
    static bool HaveAttachedJoystick();
    static bool HaveAttachedJoystickWithMappedFlySteering();
    static bool HaveAttachedJoystickSupportingVibration();
    static bool HaveAttachedMouse();
    static bool HaveAttachedMouseWithMappedFlySteering();
    static bool HaveUIInputFromJoystick();

    // ---- flight ----
    static eng::Vector2 GetFlyVector();
    static bool GetAccelerate();
    static bool GetAim();
    static bool GetShootPrimary();
    static bool GetSwitchGunBomb();
    static bool GetLaunchRocket();
    static bool GetPlanesList();
    static bool GetNextPlane();
    static bool GetPause();
    static bool GetSwitchBackCannons();
    /// The Menu action, or on desktop-like devices the UI kit's back key when no key is bound to Menu.
    static bool GetMenu();

    // ---- generic reads; remapGuard: nothing while the remapping screen is open ----
    static bool GetActionHold(eAction a, bool remapGuard = true);
    static bool GetActionDown(eAction a, bool remapGuard = true);
    static bool GetUIActionHold(eAction a, bool remapGuard = true) { return GetActionHold(a, remapGuard); }
    static bool GetUIActionDown(eAction a, bool remapGuard = true) { return GetActionDown(a, remapGuard); }

    // ---- menus ----
    static eng::Vector2 GetUISelectionVector(bool remapGuard = true);
    static eng::Vector2 GetUIBaseCameraVector();
    static bool GetUIBaseCameraZoom();
    static bool GetUISelectionUp(bool remapGuard = true);
    static bool GetUISelectionDown(bool remapGuard = true);
    static bool GetUISelectionLeft(bool remapGuard = true);
    static bool GetUISelectionRight(bool remapGuard = true);
    static bool GetUISelectionHoldUp();
    static bool GetUISelectionHoldDown();
    static bool GetUISelectionHoldLeft();
    static bool GetUISelectionHoldRight();
    static bool GetUIActionOK(bool remapGuard = true);
    static bool GetUIActionCancel(bool remapGuard = true);
    static bool GetUIActionContext1();
    static bool GetUIActionContext2();
    static bool GetUIActionContext3();
    static bool GetUIActionContext4();
    static bool GetUIActionPrev();
    static bool GetUIActionNext();

    // ---- steering-mode notices at mission start ----
    static void OnStartMissionWithJoystickFlyInput();
    static void OnStartMissionWithVJFlyInput();
    static void OnStartMissionWithAccelerometerFlyInput();
    static void OnStartMissionWithMouseFlyInput();

    // ---- vibration ----
    static void StartVibration(int motorIndex, float level, float seconds);
    static void OnPlaneHit();
    static void OnPlaneShoot20mm();
    static void OnPlaneDropBomb();
    static void OnPlaneLaunchRocket();
    static void OnPlaneShoot() {}

    // ---- remapping screen ----
    /// Opens the remapping screen; `callback` runs once when it closes. False without a screen.
    static bool OpenControlsSetup(std::function<void()> callback);

    // ---- display texts ----
    /// The text (and for gamepads the glyph font) that shows the control bound to an action.
    static bool GetActionControlText(eAction a, std::shared_ptr<eng::Font>& font, std::string& text);
    /// Translates a key name as the action map writes it ("Left Shift + A").
    static std::string TranslateControlKeyName(const std::string& name);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// The component when it may answer reads (created if needed, enabled, with its player).
    static ControllerInput* Ready();
    eng::InputPlayer* player() const;
    bool RemapScreenOpen() const;
    static bool ReadButton(eAction a, bool down, bool remapGuard);
    static eng::Vector2 ReadPair(eAction x, eAction y, bool remapGuard);
    bool HasEnabledAxisMap(eng::ControllerType type, eAction a) const;
    bool HasEnabledMap(eng::ControllerType type, eAction a) const;
    void JoystickDetectionStep(bool startForm);
    void KeyboardMouseStep(bool startForm);
    void TranslateRemapScreenAndActions();
    void OnRemapScreenClosed();
    eng::Routine DelayedStart();
    int closedListenerId_ = -1;
};
