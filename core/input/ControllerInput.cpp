/*
 * Answers the game's steering, button and menu reads from the action map, through one component
 * reached by the static `instance`. Button and axis reads pass through Ready(), which creates the
 * component on demand but yields null until DelayedStart has taken the player, so early reads give
 * false or zero. Reads answered by a joystick stamp lastJoyInputTime, and Update weighs that stamp
 * against the last UI click to decide which device the menus follow. The steering source,
 * useMouseInput, is shared by the start-up step, the mission notices and GetFlyVector.
 */
#include "core/input/ControllerInput.h"

#include <algorithm>
#include <cmath>

#include "core/config/MUI_data.h"
#include "core/input/ControllerGlyphs.h"
#include "core/input/KeyNameStringProvider.h"
#include "core/input/RemapScreenLanguage.h"
#include "core/localization/Trl.h"
#include "core/platform/Platform.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/RemapScreen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Template.h"
#include "ui/input/MUI_Input.h"

using eng::ControllerType;

ZEL_REGISTER(ControllerInput) {}

namespace {

// Indexed by the value of eAction, so the order must match the enumeration: eAction::Aim is 5 and
// entry 5 is "Aim". The strings look actions up in the action map and also form the translation
// keys, so renaming one breaks both.
constexpr const char* kActionNames[ControllerInput::eActionCount] = {
    "none", "FlyHorizontal", "FlyVertical", "Accelerate", "_LookBack_unused", "Aim", "ShootPrimary",
    "_Shoot20mm_unused", "SwitchGunBomb", "LaunchRocket", "_DropTorpedo_unused", "_MissileView_unused",
    "PlanesList", "NextPlane", "Pause", "Menu", "SwitchBackCannons", "UI_Selection_AxisX", "UI_Selection_AxisY",
    "UI_Selection_Up", "UI_Selection_Down", "UI_Selection_Left", "UI_Selection_Right", "UI_Action_OK",
    "UI_Action_Cancel", "UI_Action_Context1", "UI_Action_Context2", "UI_Action_Context3", "UI_Action_Context4",
    "UI_Action_Prev", "UI_Action_Next", "UI_BaseCamera_AxisX", "UI_BaseCamera_AxisY", "UI_BaseCamera_Zoom"};

// Unscaled time, so that stamps stay comparable with MUI_Input::lastMUIClickTimeUnscaled whatever
// the game's time scale is.
float Now() { return eng::Time::unscaledTime(); }

/// Mouse steering is for devices without tilt steering, and always in the editor.
bool NoTiltSteering() { return !Platform::haveAccelerometer() || Platform::editor(); }

/// The developer test tools may take the mouse away from steering; without them it steers.
bool MouseSteeringAllowed() { return true; }

}  // namespace

const char* ControllerInput::ActionName(eAction a) {
    const int i = static_cast<int>(a);
    return i >= 0 && i < eActionCount ? kActionNames[i] : "";
}

// ---- life ----

void ControllerInput::ForceCreate() {
    // The component enters itself into `instance` in Awake. Callers read `instance` again
    // afterwards and test it, since this method reports no failure.
    if (instance) return;
    if (!eng::InputSystem::initialized()) eng::InputSystem::Init();
    eng::Template::Instantiate(resourcePath);
}

bool ControllerInput::IsCreated() {
    // Unlike Ready(), this creates nothing and ignores isEnabled. It turns true only once
    // DelayedStart has found the player.
    ControllerInput* c = instance.get();
    return c && c->hasPlayer && c->player();
}

void ControllerInput::SetEnabled(bool on) {
    ForceCreate();
    if (ControllerInput* c = instance.get()) c->isEnabled = on;
}

void ControllerInput::OnChangedLanguage() {
    if (ControllerInput* c = instance.get()) c->TranslateRemapScreenAndActions();
}

void ControllerInput::Awake() {
    // The first component to wake keeps the slot; a later one does not replace it while the first
    // is still there.
    if (!instance) instance = eng::Handle<ControllerInput>(this);
    // The provider names elements while the bindings load, so it goes in first.
    if (!dynamic_cast<KeyNameStringProvider*>(eng::ActionMap::localizedStringProvider()))
        eng::ActionMap::SetLocalizedStringProvider(std::make_shared<KeyNameStringProvider>());
    // Bindings already loaded from this resource are kept, so a component created in a later scene
    // does not reload them.
    if (!eng::ActionMap::loaded() || eng::ActionMap::source() != resourcePath) eng::ActionMap::Load(resourcePath);
}

void ControllerInput::Start() {
    ControllerGlyphs::Init();
    StartRoutine(DelayedStart());
}

void ControllerInput::OnDestroy() {
    if (eng::RemapScreen* s = remapScreen.get(); s && closedListenerId_ >= 0) s->RemoveScreenClosedListener(closedListenerId_);
    closedListenerId_ = -1;
    // Only the registered component may clear the slot; otherwise destroying a second one would
    // cut off the first.
    if (instance.get() == this) instance = {};
}

eng::Routine ControllerInput::DelayedStart() {
    co_await eng::WaitFrames(2);
    hasPlayer = eng::ActionMap::GetPlayer(playerId) != nullptr;
    // The screen must be found before the translation call, which returns at once without one.
    remapScreen = eng::Handle<eng::RemapScreen>(eng::GameObject::FindObjectOfType<eng::RemapScreen>(true));
    TranslateRemapScreenAndActions();
    if (HaveAttachedJoystick()) {
        lastHaveAttachedJoystick = true;
        uiInputFromJoystick = true;
        lastJoyInputTime = Now();
    } else {
        lastHaveAttachedJoystick = false;
    }
    KeyboardMouseStep(true);
    JoystickDetectionStep(true);
    // Update does nothing until this is set, so the forced start forms of both steps run before
    // their change-only forms.
    startedDelayed = true;
}

void ControllerInput::Update() {
    if (!startedDelayed) return;
    if (HaveAttachedJoystick()) {
        // A newly attached joystick counts as joystick use.
        if (!lastHaveAttachedJoystick) lastJoyInputTime = Now();
        lastHaveAttachedJoystick = true;
        // A joystick attached at 12.0 after a click at 10.0 gives true. A click at 13.0 turns it
        // false until a joystick read stamps a later time. The stamp for a new joystick therefore
        // has to come before this comparison.
        uiInputFromJoystick = lastJoyInputTime > MUI_Input::lastMUIClickTimeUnscaled;
    } else {
        lastHaveAttachedJoystick = false;
        uiInputFromJoystick = false;
    }
    JoystickDetectionStep(false);
    KeyboardMouseStep(false);
}

eng::InputPlayer* ControllerInput::player() const { return hasPlayer ? eng::ActionMap::GetPlayer(playerId) : nullptr; }

ControllerInput* ControllerInput::Ready() {
    ForceCreate();
    ControllerInput* c = instance.get();
    return c && c->isEnabled && c->player() ? c : nullptr;
}

bool ControllerInput::RemapScreenOpen() const {
    const eng::RemapScreen* s = remapScreen.get();
    return s && s->isOpen();
}

void ControllerInput::JoystickDetectionStep(bool startForm) {
    const bool option = MUI_data::Get(eCheck::detectControllers);
    // The start form must apply the option even if it looks unchanged: detectControllers begins as
    // false, so an option that is off would otherwise leave the joystick maps as they were loaded.
    if (!startForm && detectControllers == option) return;
    detectControllers = option;
    if (eng::InputPlayer* p = player()) {
        p->SetMapsEnabled(option, ControllerType::Joystick, mapCategoryId_Gameplay);
        p->SetMapsEnabled(option, ControllerType::Joystick, mapCategoryId_UI);
    }
}

void ControllerInput::KeyboardMouseStep(bool startForm) {
    eng::InputPlayer* p = player();
    if (startForm) {
        // Devices without tilt steering, and the editor, keep keyboard and mouse as loaded and
        // begin with mouse steering on. The others begin with both devices taken from the player
        // and their maps disabled.
        if (NoTiltSteering()) {
            useMouseInput = true;
            lastEnableKeyboardMouse = true;
            return;
        }
        useMouseInput = false;
        if (p) {
            p->SetHasKeyboard(false);
            p->SetMapsEnabled(false, ControllerType::Keyboard, mapCategoryId_Gameplay);
            p->SetMapsEnabled(false, ControllerType::Keyboard, mapCategoryId_UI);
            p->SetHasMouse(false);
            p->SetMapsEnabled(false, ControllerType::Mouse, mapCategoryId_Gameplay);
            p->SetMapsEnabled(false, ControllerType::Mouse, mapCategoryId_UI);
        }
        lastEnableKeyboardMouse = false;
        return;
    }
    // After the start only ChromeOS changes this state, following the keyboard as it is folded and
    // unfolded. Mouse steering itself is not touched here.
    if (!Platform::google_ChromeOS()) return;
    const bool wanted = !Platform::ChromeOS_keyboard_folded();
    // Without a player the new state is not recorded, so the next Update tries again instead of
    // taking the change as done.
    if (wanted == lastEnableKeyboardMouse || !p) return;
    lastEnableKeyboardMouse = wanted;
    p->SetHasKeyboard(wanted);
    p->SetMapsEnabled(wanted, ControllerType::Keyboard, mapCategoryId_Gameplay);
    p->SetMapsEnabled(wanted, ControllerType::Keyboard, mapCategoryId_UI);
    p->SetHasMouse(wanted);
    p->SetMapsEnabled(wanted, ControllerType::Mouse, mapCategoryId_Gameplay);
    p->SetMapsEnabled(wanted, ControllerType::Mouse, mapCategoryId_UI);
}

// ---- presence ----

bool ControllerInput::HaveAttachedJoystick() {
    ControllerInput* c = instance.get();
    // Asks `instance` directly, so a presence check never creates the component. With controller
    // detection off, a connected joystick counts as absent, which also turns off vibration and
    // joystick prompts.
    if (!c || !c->isEnabled || !c->detectControllers) return false;
    eng::InputPlayer* p = c->player();
    return p && p->joystickCount() > 0;
}

bool ControllerInput::HasEnabledMap(ControllerType type, eAction a) const {
    eng::InputPlayer* p = player();
    if (!p) return false;
    for (const auto& m : p->ElementMapsWithAction(ActionName(a), true))
        if (m.controllerType == type && m.enabled) return true;
    return false;
}

bool ControllerInput::HasEnabledAxisMap(ControllerType type, eAction a) const {
    eng::InputPlayer* p = player();
    if (!p) return false;
    // Only axis bindings count as steering here; a button bound to a fly action does not.
    for (const auto& m : p->ElementMapsWithAction(ActionName(a), true))
        if (m.controllerType == type && m.enabled && m.elementType == eng::ElementType::Axis) return true;
    return false;
}

bool ControllerInput::HaveAttachedJoystickWithMappedFlySteering() {
    if (!HaveAttachedJoystick()) return false;
    ControllerInput* c = instance.get();
    return c->HasEnabledAxisMap(ControllerType::Joystick, eAction::FlyHorizontal) ||
           c->HasEnabledAxisMap(ControllerType::Joystick, eAction::FlyVertical);
}

bool ControllerInput::HaveAttachedJoystickSupportingVibration() {
    if (!HaveAttachedJoystick()) return false;
    // HaveAttachedJoystick has just established that the component and its player exist and that
    // the joystick count is above zero, which is why neither pointer is tested again and the first
    // joystick is taken directly.
    eng::InputPlayer* p = instance->player();
    const eng::Gamepad* pad = eng::Gamepads::ById(p->joysticks().front());
    return pad && pad->supportsVibration();
}

bool ControllerInput::HaveAttachedMouse() {
    // Goes through Ready(), so unlike the joystick question this one may create the component.
    ControllerInput* c = Ready();
    return c && c->player()->hasMouse() && eng::Input::mousePresent();
}

bool ControllerInput::HaveAttachedMouseWithMappedFlySteering() {
    if (!HaveAttachedMouse()) return false;
    ControllerInput* c = instance.get();
    return c->HasEnabledAxisMap(ControllerType::Mouse, eAction::FlyHorizontal) ||
           c->HasEnabledAxisMap(ControllerType::Mouse, eAction::FlyVertical);
}

bool ControllerInput::HaveUIInputFromJoystick() {
    ControllerInput* c = instance.get();
    return c && c->uiInputFromJoystick;
}

// ---- reads ----

bool ControllerInput::ReadButton(eAction a, bool down, bool remapGuard) {
    ControllerInput* c = Ready();
    if (!c) return false;
    if (remapGuard && c->RemapScreenOpen()) return false;
    eng::InputPlayer* p = c->player();
    const char* name = ActionName(a);
    // Returning here when nothing is pressed keeps idle polling from counting as joystick use;
    // only a read that answers true can reach the stamp below.
    if (!(down ? p->GetButtonDown(name) : p->GetButton(name))) return false;
    if (!c->detectControllers) return true;
    if (p->CurrentSource(name) == ControllerType::Joystick) c->lastJoyInputTime = Now();
    return true;
}

bool ControllerInput::GetActionHold(eAction a, bool remapGuard) { return ReadButton(a, false, remapGuard); }
bool ControllerInput::GetActionDown(eAction a, bool remapGuard) { return ReadButton(a, true, remapGuard); }

// Accelerating, aiming and shooting ask for the held state and stay true while the control is
// down. The reads after them ask for the press itself, so holding the control does not repeat a
// switch or a launch.
bool ControllerInput::GetAccelerate() { return GetActionHold(eAction::Accelerate); }
bool ControllerInput::GetAim() { return GetActionHold(eAction::Aim); }
bool ControllerInput::GetShootPrimary() { return GetActionHold(eAction::ShootPrimary); }
bool ControllerInput::GetSwitchGunBomb() { return GetActionDown(eAction::SwitchGunBomb); }
bool ControllerInput::GetLaunchRocket() { return GetActionDown(eAction::LaunchRocket); }
bool ControllerInput::GetPlanesList() { return GetActionDown(eAction::PlanesList); }
bool ControllerInput::GetNextPlane() { return GetActionDown(eAction::NextPlane); }
bool ControllerInput::GetPause() { return GetActionDown(eAction::Pause); }
bool ControllerInput::GetSwitchBackCannons() { return GetActionDown(eAction::SwitchBackCannons); }

eng::Vector2 ControllerInput::GetFlyVector() {
    ControllerInput* c = Ready();
    if (!c) return {};
    eng::InputPlayer* p = c->player();
    const char* hName = ActionName(eAction::FlyHorizontal);
    const char* vName = ActionName(eAction::FlyVertical);
    float h = p->GetAxis(hName), v = p->GetAxis(vName);
    // The source is asked only for an axis that is not zero, so an idle axis cannot mark the
    // joystick as the steering device.
    const bool joystick = c->detectControllers && ((h != 0 && p->CurrentSource(hName) == ControllerType::Joystick) ||
                                                   (v != 0 && p->CurrentSource(vName) == ControllerType::Joystick));
    const float now = Now();
    // Deflections up to 0.1 still steer but do not count as joystick use, so slight stick drift
    // does not switch the menus to joystick prompts.
    if (joystick && std::max(std::fabs(h), std::fabs(v)) > 0.1f) c->lastJoyInputTime = now;
    // The stick takes over from the mouse as soon as it moves, and the mouse cannot come back for
    // at least a second. Without this, the pointer's position would steer whenever the stick
    // returned to zero.
    if (joystick && c->useMouseInput) {
        c->useMouseInput = false;
        c->nextCheckRestoreMouseInput = now + 1;
    }
    if (c->nextCheckRestoreMouseInput < now) {
        c->nextCheckRestoreMouseInput = now + 0.1f;
        // Checked about every 0.1 seconds. The mouse returns only when no attached joystick has an
        // enabled fly axis, so a centred stick does not hand steering back. On devices with tilt
        // steering it is not restored here.
        if (NoTiltSteering() && !HaveAttachedJoystickWithMappedFlySteering()) c->useMouseInput = true;
    }
    if (c->useMouseInput && MouseSteeringAllowed()) {
        const float W = static_cast<float>(eng::Screen::width()), H = static_cast<float>(eng::Screen::height());
        if (H > 0) {
            const eng::Vector3 pos = eng::Input::mousePosition();
            // Both axes are scaled by the height, so equal pointer distances steer equally. At
            // 1920 x 1080, x = 960 gives 1.78 - 1.78 = 0 and x = 1500 gives 2.78 - 1.78 = 1. The
            // right edge gives 1.78, which the clamp below cuts to 1.
            const float mx = 2 * pos.x / H - W / H;
            const float my = 2 * pos.y / H - 1;
            // The mouse fills in only an axis the action map left at zero, and only while a mouse
            // axis is bound to that action, so removing the binding also stops pointer steering.
            if (h == 0 && c->HasEnabledAxisMap(ControllerType::Mouse, eAction::FlyHorizontal)) h = std::clamp(mx, -1.0f, 1.0f);
            if (v == 0 && c->HasEnabledAxisMap(ControllerType::Mouse, eAction::FlyVertical)) v = std::clamp(my, -1.0f, 1.0f);
        }
    }
    return eng::Vector2(h, v);
}

eng::Vector2 ControllerInput::ReadPair(eAction x, eAction y, bool remapGuard) {
    ControllerInput* c = Ready();
    if (!c) return {};
    if (remapGuard && c->RemapScreenOpen()) return {};
    eng::InputPlayer* p = c->player();
    const float vx = p->GetAxis(ActionName(x)), vy = p->GetAxis(ActionName(y));
    // The 0.2 threshold affects only the joystick stamp; the values are returned unfiltered. A
    // stick at 0.15 is reported to the caller but does not count as use.
    if (c->detectControllers &&
        ((std::fabs(vx) > 0.2f && p->CurrentSource(ActionName(x)) == ControllerType::Joystick) ||
         (std::fabs(vy) > 0.2f && p->CurrentSource(ActionName(y)) == ControllerType::Joystick)))
        c->lastJoyInputTime = Now();
    return eng::Vector2(vx, vy);
}

eng::Vector2 ControllerInput::GetUISelectionVector(bool remapGuard) {
    return ReadPair(eAction::UI_Selection_AxisX, eAction::UI_Selection_AxisY, remapGuard);
}
eng::Vector2 ControllerInput::GetUIBaseCameraVector() {
    return ReadPair(eAction::UI_BaseCamera_AxisX, eAction::UI_BaseCamera_AxisY, false);
}
bool ControllerInput::GetUIBaseCameraZoom() { return GetActionHold(eAction::UI_BaseCamera_Zoom, false); }
bool ControllerInput::GetUISelectionUp(bool g) { return GetActionDown(eAction::UI_Selection_Up, g); }
bool ControllerInput::GetUISelectionDown(bool g) { return GetActionDown(eAction::UI_Selection_Down, g); }
bool ControllerInput::GetUISelectionLeft(bool g) { return GetActionDown(eAction::UI_Selection_Left, g); }
bool ControllerInput::GetUISelectionRight(bool g) { return GetActionDown(eAction::UI_Selection_Right, g); }
// The held directions pass false for the guard and so still answer while the remapping screen is
// open; the press versions above leave that choice to the caller.
bool ControllerInput::GetUISelectionHoldUp() { return GetActionHold(eAction::UI_Selection_Up, false); }
bool ControllerInput::GetUISelectionHoldDown() { return GetActionHold(eAction::UI_Selection_Down, false); }
bool ControllerInput::GetUISelectionHoldLeft() { return GetActionHold(eAction::UI_Selection_Left, false); }
bool ControllerInput::GetUISelectionHoldRight() { return GetActionHold(eAction::UI_Selection_Right, false); }
bool ControllerInput::GetUIActionOK(bool g) { return GetActionDown(eAction::UI_Action_OK, g); }
bool ControllerInput::GetUIActionCancel(bool g) { return GetActionDown(eAction::UI_Action_Cancel, g); }
bool ControllerInput::GetUIActionContext1() { return GetActionDown(eAction::UI_Action_Context1, true); }
bool ControllerInput::GetUIActionContext2() { return GetActionDown(eAction::UI_Action_Context2, true); }
bool ControllerInput::GetUIActionContext3() { return GetActionDown(eAction::UI_Action_Context3, true); }
bool ControllerInput::GetUIActionContext4() { return GetActionDown(eAction::UI_Action_Context4, true); }
bool ControllerInput::GetUIActionPrev() { return GetActionDown(eAction::UI_Action_Prev, true); }
bool ControllerInput::GetUIActionNext() { return GetActionDown(eAction::UI_Action_Next, true); }

bool ControllerInput::GetMenu() {
    if (GetActionDown(eAction::Menu, true)) return true;
    // Elsewhere only the Menu action counts. ChromeOS belongs to this group only while its
    // keyboard is unfolded.
    const bool desktopLike = Platform::PC() || Platform::google_4_PC() ||
                             (Platform::google_ChromeOS() && !Platform::ChromeOS_keyboard_folded());
    if (!desktopLike) return false;
    // Like every read: nothing before the delayed start or while disabled.
    ControllerInput* c = Ready();
    if (!c) return false;
    // A key bound to Menu was asked above; the back key would answer for it twice.
    if (c->HasEnabledMap(ControllerType::Keyboard, eAction::Menu)) return false;
    return MUI_Input::backKeyCode != eng::KeyCode::None && eng::Input::GetKeyDown(MUI_Input::backKeyCode);
}

// ---- steering-mode notices ----

void ControllerInput::OnStartMissionWithJoystickFlyInput() {
    // The notices change an existing component only and never create one.
    if (ControllerInput* c = instance.get()) c->useMouseInput = false;
}
void ControllerInput::OnStartMissionWithVJFlyInput() {
    if (ControllerInput* c = instance.get()) c->useMouseInput = false;
}
void ControllerInput::OnStartMissionWithAccelerometerFlyInput() {
    if (ControllerInput* c = instance.get()) c->useMouseInput = false;
}
void ControllerInput::OnStartMissionWithMouseFlyInput() {
    // A request for mouse steering is refused where tilt steering is in use, so useMouseInput
    // stays false there.
    if (ControllerInput* c = instance.get()) c->useMouseInput = NoTiltSteering();
}

// ---- vibration ----

void ControllerInput::StartVibration(int motorIndex, float level, float seconds) {
    if (level <= 0 || !MUI_data::Get(eCheck::useJoystickVibration) || !HaveAttachedJoystickSupportingVibration()) return;
    eng::InputPlayer* p = instance->player();
    const eng::Gamepad* pad = eng::Gamepads::ById(p->joysticks().front());
    const int n = pad ? pad->motorCount() : 0;
    // Must come before the clamp, whose upper bound n - 1 would fall below its lower bound for a
    // pad without motors, and std::clamp is undefined then.
    if (n <= 0) return;
    // A pad with fewer motors uses its last one: motor index 1 on a pad with one motor becomes 0.
    p->SetVibration(std::clamp(motorIndex, 0, n - 1), level, seconds, false);
}

void ControllerInput::OnPlaneHit() { StartVibration(hitVibrationMotorIndex, hitVibrationLevel, hitVibrationTime); }
void ControllerInput::OnPlaneShoot20mm() {
    StartVibration(shoot20mmVibrationMotorIndex, shoot20mmVibrationLevel, shoot20mmVibrationTime);
}
void ControllerInput::OnPlaneDropBomb() { StartVibration(bombVibrationMotorIndex, bombVibrationLevel, bombVibrationTime); }
void ControllerInput::OnPlaneLaunchRocket() {
    StartVibration(rocketVibrationMotorIndex, rocketVibrationLevel, rocketVibrationTime);
}

// ---- remapping screen ----

bool ControllerInput::OpenControlsSetup(std::function<void()> callback) {
    ForceCreate();
    ControllerInput* c = instance.get();
    if (!c || !c->isEnabled) return false;
    eng::RemapScreen* s = c->remapScreen.get();
    if (!s) return false;
    // Google's PC and ChromeOS variants keep the keyboard and mouse sections even when mobile() is
    // true, and so does the editor.
    const bool touchBuild = Platform::mobile() && !Platform::google_4_PC() && !Platform::google_ChromeOS();
    if ((touchBuild || Platform::console()) && !Platform::editor()) {
        s->showKeyboard = false;
        s->showMouse = false;
    }
    c->callbackAfterClosed = std::move(callback);
    // Removing the earlier listener keeps one registration per component when the screen is opened
    // again before it closed. The new callback has by then replaced the earlier one, which will
    // not run.
    if (c->closedListenerId_ >= 0) s->RemoveScreenClosedListener(c->closedListenerId_);
    // The listener holds a handle instead of a raw pointer because the component may be gone when
    // the screen closes; it then does nothing.
    eng::Handle<ControllerInput> self(c);
    c->closedListenerId_ = s->AddScreenClosedListener([self] {
        if (ControllerInput* me = self.get()) me->OnRemapScreenClosed();
    });
    s->Open();
    return true;
}

void ControllerInput::OnRemapScreenClosed() {
    if (eng::RemapScreen* s = remapScreen.get(); s && closedListenerId_ >= 0) s->RemoveScreenClosedListener(closedListenerId_);
    closedListenerId_ = -1;
    // The callback is moved out and the field cleared before the call, because it may call
    // OpenControlsSetup again and store a new callback. Clearing afterwards would lose that one.
    auto cb = std::move(callbackAfterClosed);
    callbackAfterClosed = nullptr;
    if (cb) cb();
}

// ---- translation and display texts ----

void ControllerInput::TranslateRemapScreenAndActions() {
    eng::RemapScreen* s = remapScreen.get();
    if (!s) return;
    // A copy taken before the first replacement, so each later language change starts from the
    // original table and not from the one installed below.
    if (!remapScreenLanguage) remapScreenLanguage = std::make_shared<eng::RemapLanguage>(*s->language());
    s->SetLanguage(std::make_shared<RemapScreenLanguage>(*remapScreenLanguage));
    // Starts at 1 to skip "none". Aim, for example, is looked up as "tAI_Aim", and an action
    // absent from the map is passed over.
    for (int i = 1; i < eActionCount; ++i) {
        const std::string member = ActionName(static_cast<eAction>(i));
        eng::InputAction* act = eng::ActionMap::FindAction(member);
        if (!act) continue;
        const std::string key = "tAI_" + member;
        if (Trl::Has(key)) act->descriptiveName = Trl::Get(key);
        else eng::Log::Error("not found " + key);
        // Direction names are replaced only where the action already has one, as in
        // "tAI_FlyHorizontal_Pos". A missing direction key leaves the name as it is, without the
        // error logged for the main key.
        if (!act->positiveDescriptiveName.empty() && Trl::Has(key + "_Pos"))
            act->positiveDescriptiveName = Trl::Get(key + "_Pos");
        if (!act->negativeDescriptiveName.empty() && Trl::Has(key + "_Neg"))
            act->negativeDescriptiveName = Trl::Get(key + "_Neg");
    }
}

std::string ControllerInput::TranslateControlKeyName(const std::string& name) {
    if (name.empty()) return name;
    std::vector<std::string> parts;
    size_t start = 0;
    // Runs one step past the last character so that the final part is stored too. "Left Shift + A"
    // becomes "Left Shift " and " A".
    for (size_t i = 0; i <= name.size(); ++i)
        if (i == name.size() || name[i] == '+') {
            parts.push_back(name.substr(start, i - start));
            start = i + 1;
        }
    // A name ending in the plus key: "Ctrl++" is Ctrl and "+".
    if (parts.size() > 1 && parts.back().empty()) {
        // "Ctrl++" splits into "Ctrl", "" and ""; dropping the last and adding "+" to the one
        // before gives "Ctrl" and "+", which join to "Ctrl++" again. A lone "+" splits into two
        // empty parts and comes out as "+".
        parts.pop_back();
        parts.back() += "+";
    }
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        std::string part = parts[i];
        if (!part.empty()) {
            // Spaces are left out of the key, so "Left Shift " is looked up as
            // "tKeyName_LeftShift". One space is put back on each side that had any, and a part
            // without a translation stays unchanged.
            std::string compact;
            for (char ch : part)
                if (ch != ' ') compact += ch;
            const std::string key = "tKeyName_" + compact;
            if (Trl::Has(key)) {
                std::string t = Trl::Get(key);
                if (part.front() == ' ') t = " " + t;
                if (part.back() == ' ') t += " ";
                part = t;
            }
        }
        if (i) out += "+";
        out += part;
    }
    return out;
}

bool ControllerInput::GetActionControlText(eAction a, std::shared_ptr<eng::Font>& font, std::string& text) {
    font.reset();
    text.clear();
    ForceCreate();
    ControllerInput* c = instance.get();
    if (!c || !c->isEnabled || !c->remapScreen) return false;
    eng::InputPlayer* p = c->player();
    if (!p) return false;
    const bool joystickFirst = HaveAttachedJoystick() && HaveUIInputFromJoystick();
    const eng::ActionElementMap* chosen = nullptr;
    int best = -1;
    // Kept in a local because `chosen` points into it and is used after the loop.
    const auto maps = p->ElementMapsWithAction(ActionName(a), true);
    for (const auto& m : maps) {
        // The highest priority wins, and the first binding wins a tie. Since `best` starts at -1,
        // a -2 can never be chosen, which rules out devices the player lacks or has switched off.
        // With all three bound, the joystick wins with 3 while the menus follow it; otherwise it
        // drops to 0 and the mouse wins with 1.
        int priority = 0;
        switch (m.controllerType) {
            case ControllerType::Keyboard: priority = p->hasKeyboard() ? 0 : -2; break;
            case ControllerType::Mouse: priority = p->hasMouse() ? 1 : -2; break;
            case ControllerType::Joystick: priority = !c->detectControllers ? -2 : joystickFirst ? 3 : 0; break;
            default: priority = 0; break;
        }
        if (priority > best) {
            best = priority;
            chosen = &m;
        }
    }
    if (!chosen) return false;
    if (ControllerGlyphs::GetGlyph(*chosen, font, text)) return true;
    // Reached when no glyph was found. The name comes from a fresh RemapLanguage, not from the
    // table installed on the screen, and is translated part by part below.
    const std::string name = eng::RemapLanguage().GetElementIdentifierName(*chosen);
    if (name.empty()) return false;
    text = TranslateControlKeyName(name);
    return true;
}
