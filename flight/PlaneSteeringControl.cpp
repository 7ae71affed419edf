// The late-step control loop of PlaneSteering: controller actions, the stick sources, the flight
// assists, the cursor and the pauses.
#include <algorithm>
#include <cmath>

#include "combat/damage/Hull.h"
#include "combat/guns/Cannon.h"
#include "combat/projectiles/Missile.h"
#include "core/config/MUI_data.h"
#include "core/devtools/TestingHelper.h"
#include "core/input/ControllerInput.h"
#include "core/localization/Trl.h"
#include "core/platform/Platform.h"
#include "core/startup/PauseManager.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "flight/PlaneCamera.h"
#include "flight/PlaneSteering.h"
#include "flight/aircraft/PlaneBody.h"
#include "flight/aircraft/PlaneManager.h"
#include "flight/hud/Message.h"
#include "flight/hud/VirtualJoystick.h"
#include "ui/Fade.h"
#include "ui/dialogs/HiddenUIWindow.h"
#include "ui/input/MUI_Input.h"

using namespace eng;

namespace {

// Runs the player's control step once per frame and ends by handing one stick vector to the
// aircraft. LateUpdate first deals with pauses, the HUD and button presses, then reads the stick,
// bends it for back cannons, aiming, bombs and ground clearance, and passes on the result. Button
// actions come before the stick because Aim fills aimJoystick, aimMul and aimMode, and Accelerate
// sets accelerateFlag, which are used up later in the same pass. Until steering is enabled the
// aircraft is flown level, and time scales below 1 skip the flying part.
bool Active(GameObject* go) { return go && go->activeInHierarchy(); }

bool TiltDevice() { return Platform::haveAccelerometer() && !Platform::editor(); }

void EnableRenderer(GameObject* go, bool on) {
    if (!go) return;
    if (Renderer* r = go->GetComponent<Renderer>()) r->SetEnabled(on);
}

}  // namespace

// Stick value that counters the present pitch in proportion: a pitch of 10 gives -0.4, and 25
// gives -1. The result is not clamped here, so a pitch of 50 gives -2. Without an aircraft it is
// 0.
float PlaneSteering::LevelOff() const {
    PlaneBody* p = plane.get();
    return p ? p->GetPitch() / -25.0f : 0.0f;
}

// ---- throttle requests ----

void PlaneSteering::Accelerate() {
    // On tilt devices the first throttle press also unlocks steering. This stands before the boost
    // check, so an aircraft without boost can be unlocked too.
    if (!steeringEnabled && waitForAccelerateToActivateSteering) {
        steeringEnabled = true;
        waitForAccelerateToActivateSteering = false;
        Message::Hide();
    }
    PlaneBody* p = plane.get();
    if (!p || !p->boost) return;
    // Closes part of the gap to 1 while LateUpdate pulls the value back to 0 at a slower rate.
    // With a step of 0.02 s this covers 10% of the gap and the decay removes 4%, so the effect
    // builds up while the throttle is held and fades on release.
    _EngineSpeedUp += (1 - _EngineSpeedUp) * Mathf::Clamp01(5 * Time::deltaTime());
    p->SetTrottle(2);
    // Tells LateUpdate that throttle was requested in this frame, so that bomb mode does not
    // follow it with its own brake request.
    accelerateFlag = true;
}

void PlaneSteering::Brake() {
    if (PlaneBody* p = plane.get()) p->SetTrottle(0.5f);
}
void PlaneSteering::BrakeBomb() {
    if (PlaneBody* p = plane.get()) p->SetTrottle(0.7f);
}
void PlaneSteering::BrakeAimGround() {
    if (PlaneBody* p = plane.get()) p->SetTrottle(0.3f);
}
void PlaneSteering::BrakeBack() {
    if (PlaneBody* p = plane.get()) p->SetTrottle(0.5f);
}

void PlaneSteering::CallibrateAccelerometer() {
    // Takes the way the device is held now as the neutral pitch. The flag moves TiltSteering from
    // its fixed resting angle to this measured one.
    accZero = Input::acceleration().z;
    changedAccZero = true;
}

// ---- activation ----

void PlaneSteering::ActivateSteering() {
    // Picks the input source in order of priority: joystick, then mouse or keys on devices without
    // tilt, then virtual joystick, then tilt. Two of the branches only set a waiting flag, and
    // LateUpdate or Accelerate enables steering once its condition is met.
    if (ControllerInput::HaveUIInputFromJoystick()) {
        steeringEnabled = true;
        ControllerInput::OnStartMissionWithJoystickFlyInput();
    } else if (!Platform::haveAccelerometer() || Platform::editor()) {
        if (Platform::console() || !ControllerInput::HaveAttachedMouseWithMappedFlySteering()) {
            steeringEnabled = true;
            ControllerInput::OnStartMissionWithJoystickFlyInput();
        } else {
            Message::Show(Trl::Get("tMoveMouseToCenterToEnableSteering"));
            // Steering starts once the pointer is near the middle, since a pointer resting at the
            // edge would otherwise throw the aircraft into a hard turn at once.
            waitForMouseInScreenCenterToActivateSteering = true;
            ControllerInput::OnStartMissionWithMouseFlyInput();
        }
    } else if (MUI_data::Get(eCheck::useVirtualJoystick)) {
        steeringEnabled = true;
        ControllerInput::OnStartMissionWithVJFlyInput();
    } else {
        Message::Show(Trl::Get("tPressAccelerateToEnableSteering"));
        waitForAccelerateToActivateSteering = true;
        ControllerInput::OnStartMissionWithAccelerometerFlyInput();
    }
}

// ---- cursor and pauses ----

void PlaneSteering::UpdateLockedMouse() {
    if ((Platform::winStandalone() || Platform::linuxStandalone()) && !Platform::editor()) {
        // The pointer is confined to the window while the mouse flies and time runs. A time scale
        // of 0 releases it, so this has to be called again whenever the scale changes.
        const bool lock = ControllerInput::HaveAttachedMouseWithMappedFlySteering() && Time::timeScale() != 0;
        Cursor::SetLockState(lock ? CursorLockMode::Confined : CursorLockMode::None);
    }
    UpdateCursorVisible();
}

void PlaneSteering::UpdateCursorVisible() {
    if (!Platform::PC() || Platform::editor()) return;
    const bool paused = Time::timeScale() == 0 || !Active(ingameUI.get());
    // Three separate reasons show the cursor: a pause or missing HUD without the hidden-UI window,
    // the player's setting, and the wait for the pointer to reach the centre.
    const bool want = (paused && !HiddenUIWindow::IsVisible()) || MUI_data::Get(eCheck::showCursor) ||
                      (!steeringEnabled && waitForMouseInScreenCenterToActivateSteering);
    if (want == cursorVisible) return;
    cursorVisible = want;
    Cursor::SetVisible(want);
}

void PlaneSteering::OnSteamOverlayActivated(bool pause) {
    if (pause) {
        // A saved value of -1 means nothing is stored. Zero is a real value here: a game that was
        // already paused when the overlay opened stays paused when it closes.
        timeScaleBeforeSteamOverlay = Time::timeScale();
        PauseManager::SetTimeScale(0);
    } else if (timeScaleBeforeSteamOverlay >= 0) {
        PauseManager::SetTimeScale(timeScaleBeforeSteamOverlay);
        timeScaleBeforeSteamOverlay = -1;
    }
}

void PlaneSteering::OnApplicationFocus(bool focus) {
    if (!Platform::PC() || Platform::editor()) return;
    if (!focus) {
        // Kept apart from the overlay's saved scale, so that losing focus while the overlay is
        // open does not overwrite the scale stored for the overlay.
        timeScaleBeforeLostFocus = Time::timeScale();
        PauseManager::SetTimeScale(0);
        return;
    }
    if (timeScaleBeforeLostFocus >= 0) {
        PauseManager::SetTimeScale(timeScaleBeforeLostFocus);
        timeScaleBeforeLostFocus = -1;
    }
    // Comes after the scale is restored because the pointer lock depends on it.
    UpdateLockedMouse();
}

void PlaneSteering::OnApplicationPause(bool paused) {
    if (!paused) UpdateLockedMouse();
}

// ---- the late step ----

void PlaneSteering::LateUpdate() {
    const float dt = Time::deltaTime();
    // Zero means not started. The clock begins once the fade-in is over, so the one-second mouse
    // wait and the five-second blink delay are not used up behind a dark screen.
    if (startTime == 0 && !Fade::IsFadingIn()) startTime = Time::time();
    Shader::SetGlobalFloat("_EngineSpeedUp", _EngineSpeedUp);
    _EngineSpeedUp += (0 - _EngineSpeedUp) * Mathf::Clamp01(2 * dt);

    bool justShown = false;
    if (Active(ingameUI.get())) {
        if (showIngameUITime == 0) showIngameUITime = Time::unscaledTime();
        // Controller actions are ignored for 0.75 s after the HUD appears, so a press that closed
        // a menu does not also fire or switch a weapon. Unscaled time keeps this running during a
        // pause.
        justShown = Time::unscaledTime() - showIngameUITime < 0.75f;
    } else {
        showIngameUITime = 0;
    }

    const bool joy = ControllerInput::HaveAttachedJoystick();
    if (joy != lastJoystickConnected) {
        lastJoystickConnected = joy;
        // Unplugging the joystick pauses the game and swaps the HUD for the paused message.
        // Plugging one in just updates the remembered state.
        if (!joy) {
            PauseManager::SetTimeScale(0);
            if (GameObject* ui = ingameUI.get()) ui->SetActive(false);
            if (GameObject* pm = pausedMessage.get()) pm->SetActive(true);
        }
    }
    // UpdateUITransparency stores the slider value it applied, so this runs once per change and
    // not in every frame.
    if (uiTransparencySlider != MUI_data::GetFloat(eSlider::UItransparency)) UpdateUITransparency();

    TestingHelper* th = TestingHelper::instance.get();
    const bool overrideOn = th && th->uiHidden;
    if (!justShown) ControllerActions(overrideOn);
    AcceleratorBlink();

    // Compares with the last seen scale, so the pointer lock follows a pause no matter which code
    // caused it.
    if (Time::timeScale() != lastTimeScale) {
        lastTimeScale = Time::timeScale();
        UpdateLockedMouse();
    }
    UpdateCursorVisible();
    // A true result also proves that the aircraft exists, which makes the direct call valid.
    if (PausedLevelOff()) plane->SetPitch(0);

    PlaneBody* p = plane.get();
    // A scale such as 0.5 stops here as well, so slow motion gets no new stick input from this
    // step.
    if (!p || Time::timeScale() < 1 || !p->IsAlive()) return;
    if (hull) UpdatePlaneHP();
    if (bomb) {
        if (!accelerateFlag) BrakeBomb();
        // With bombs selected, an aircraft below 150 is moved up directly by 25 units per second,
        // whatever the stick says. As in GroundSafety, ResetGetH follows the manual move.
        if (p->GetH() < 150) {
            p->transform()->SetPosition(p->transform()->position() + Vector3(0, 25 * dt, 0));
            p->ResetGetH();
        }
    }
    if (PlaneManager::GetPlaneInFront(p, 150)) Brake();
    joystick = Vector2(0, 0);

    if (!steeringEnabled && waitForMouseInScreenCenterToActivateSteering && startTime > 0 &&
        Time::time() - startTime > 1) {
        const Vector3 m = Input::mousePosition();
        const int w = Screen::width(), h = Screen::height();
        // The pointer must lie within a tenth of the screen size from the centre on both axes. At
        // 1920 by 1080 that is less than 192 pixels sideways and less than 108 up or down.
        if (std::fabs(m.x - w / 2) < w / 10 && std::fabs(m.y - h / 2) < h / 10) {
            steeringEnabled = true;
            waitForMouseInScreenCenterToActivateSteering = false;
            Message::Hide();
        }
    }
    if (!steeringEnabled) {
        joystick.y = LevelOff();
        p->SetJoystickPlayer(joystick);
    } else {
        ReadStick();
    }

    // While the camera follows a missile, the player's stick goes to the missile. The aircraft
    // circles with a fixed turn of 0.4 and holds level, or -0.3 below 200, the same direction
    // GroundSafety pushes towards. The return skips aiming and the steps after it.
    if (PlaneCamera::IsMissileView()) {
        p->SetJoystickPlayer(Vector2(0.4f, p->GetH() < 200 ? -0.3f : LevelOff()));
        if (PlaneCamera* cam = PlaneCamera::instance.get())
            if (Missile* m = cam->GetMissile()) m->SetGlideBombJoystick(joystick);
        return;
    }
    // The smoothed vertical input is saved before it is replaced by level flight further down. In
    // bomb mode it therefore feeds bombViewY and not the aircraft's pitch.
    if (bomb) bombViewY += (joystick.y - bombViewY) * Mathf::Clamp01(5 * dt);
    accelerateFlag = false;
    if (IsInBackCannonsMode()) BackCannonsStep(dt);
    // aimMul is the share of the aiming assist in the final stick. With a player value of 0.2, an
    // assist value of 0.8 and a weight of 0.5, the result is 0.5. The assist is left out while the
    // back-cannon turn is under way.
    const float w = backCannonsTurningBack ? 0 : aimMul;
    joystick = joystick + (aimJoystick - joystick) * Mathf::Clamp01(w);
    // Fades the assist out over one second once Aim stops topping it up.
    aimMul = std::max(aimMul - dt, 0.0f);
    if (bomb) joystick.y = LevelOff();
    // Runs after the other corrections so that neither the player nor the aiming assist can
    // override it.
    GroundSafety();
    if (!(th && th->aiControlsPlayerPlane)) p->SetJoystickPlayer(joystick);

    // Aim sets the counter to 2 and each pass takes one off, so a held aim keeps its target: it
    // finds 1, not 0, on its next call. After release the counter falls to 0, and the following
    // pass clears the target and marks aimPos as unset through its y value.
    if (aimMode <= 0) {
        aimTarget = {};
        aimPos.y = aimPosYnull;
    } else {
        --aimMode;
    }
}

void PlaneSteering::ControllerActions(bool overrideOn) {
    GameObject* ui = ingameUI.get();
    if (ControllerInput::GetPause() &&
        (overrideOn || Active(ui) || Active(pausedMessage.get()) || PlaneCamera::IsMissileView()))
        PauseManager::SetTimeScale(Time::timeScale() > 0 ? 0 : 1);
    if ((Active(ui) || overrideOn) && ControllerInput::GetNextPlane()) NextPlane(true);
    // Sends the on-screen button its own click, so controller and touch input take the same path.
    if (Active(missileViewOffButton.get()) &&
        (ControllerInput::GetSwitchBackCannons() || ControllerInput::GetUIActionCancel(true)))
        missileViewOffButton->SendMessage("Click");
    if (Active(planesListButton()) && ControllerInput::GetPlanesList()) planesListButton()->SendMessage("Click");
    GameObject* menu = menuButton();
    // The button must have been visible in the previous pass too, so the press that brought it up
    // does not activate it straight away.
    if (Active(menu) && menuButtonVisibleInPrevUpdate && ControllerInput::GetMenu()) menu->SendMessage("Click");
    menuButtonVisibleInPrevUpdate = Active(menu);
    // Cleared before Aim, which may fire and set it again. The last branch below reads it, so a
    // burst started by auto-fire is not stopped in the same pass.
    lastAimAutoFire = false;

    auto on = [&](GameObject* b) { return Active(b) || overrideOn; };
    if (aimButton() && on(aimButton()) && (ControllerInput::GetAim() || pressingAim)) {
        pressingAim = false;
        Aim();
    }
    if (((accelerateButton1() && on(accelerateButton1())) || Active(accelerateButton2())) &&
        ControllerInput::GetAccelerate())
        Accelerate();
    if (on(rocketButton()) && ControllerInput::GetLaunchRocket()) LaunchRocket();
    if (on(bombModeButton()) && ControllerInput::GetSwitchGunBomb()) SwitchGunBomb();
    if (Active(backCannonsButton()) && ControllerInput::GetSwitchBackCannons()) SetBackCannonsMode(!backCannonsMode);

    PlaneBody* p = plane.get();
    // The trigger outranks a pending on-screen gun press and clears it, so one frame does not
    // shoot twice. In bomb mode the same trigger drops a bomb.
    if (ControllerInput::GetShootPrimary()) {
        pressingShootGun = false;
        if (bomb) {
            if (on(bombButton())) DropBomb();
        } else if (on(gunButton())) {
            ShootGun();
        }
    } else if (pressingShootGun && !bomb) {
        pressingShootGun = false;
        if (on(gunButton())) ShootGun();
    } else if (p && p->HasCannon() && !lastAimAutoFire) {
        if (Cannon* c = p->cannon.get()) c->StopShoot();
    }
}

void PlaneSteering::AcceleratorBlink() {
    GameObject* b1 = accelerateButton1();
    GameObject* b2 = accelerateButton2();
    // After five seconds of waiting, the throttle buttons blink: 0.3 s hidden, 0.5 s shown. Only
    // the renderers are switched, so the buttons stay active and can still be pressed.
    if (waitForAccelerateToActivateSteering && startTime > 0 && Time::time() - startTime > 5) {
        if (Time::time() > accelerateBlinkNextTime) {
            accelerateBlinkOff = !accelerateBlinkOff;
            accelerateBlinkNextTime = Time::time() + (accelerateBlinkOff ? 0.3f : 0.5f);
        }
        EnableRenderer(b1, !accelerateBlinkOff);
        EnableRenderer(b2, !accelerateBlinkOff);
    } else if (accelerateBlinkOff) {
        // If the wait ends during the hidden phase, the buttons have to be made visible again
        // here.
        accelerateBlinkOff = false;
        accelerateBlinkNextTime = 0;
        EnableRenderer(b1, true);
        EnableRenderer(b2, true);
    }
}

bool PlaneSteering::PausedLevelOff() {
    PlaneBody* p = plane.get();
    TestingHelper* th = TestingHelper::instance.get();
    // True when time is stopped, the pitch is positive, and no HUD, paused message, hidden-UI
    // window, test mode or open overlay accounts for the stop.
    return Time::timeScale() < 0.1f && p && p->GetPitch() > 0 && !HiddenUIWindow::IsVisible() &&
           !Active(pausedMessage.get()) && !Active(ingameUI.get()) && !(th && th->uiHidden) &&
           timeScaleBeforeSteamOverlay < 0;
}

void PlaneSteering::ReadStick() {
    Vector2 v = ControllerInput::GetFlyVector();
    v.x = Mathf::Clamp(v.x, -1.0f, 1.0f);
    v.y = Mathf::Clamp(v.y, -1.0f, 1.0f);
    joystick = Vector2(-v.x, -v.y);
    // The 0.1 threshold decides which device is in charge. It does not filter the stick, so
    // smaller values still pass through while the controller is in use.
    if (std::fabs(v.x) > 0.1f || std::fabs(v.y) > 0.1f) {
        inputFromController = true;
        lastControllerFlyTime = Time::unscaledTime();
    } else if (inputFromController && TiltDevice()) {
        const float tap = MUI_Input::lastMUIClickTimeUnscaled;
        // On a tilt device, control returns from the controller after a screen tap newer than both
        // the start and the last stick movement, or when the joystick is gone.
        if ((tap > startTimeUnscaled && tap > lastControllerFlyTime) || !ControllerInput::HaveAttachedJoystick())
            inputFromController = false;
    }
    if (!inputFromController && TiltDevice()) {
        if (MUI_data::Get(eCheck::useVirtualJoystick))
            joystick = Vector2(-VirtualJoystick::axis.x, -VirtualJoystick::axis.y);
        else
            TiltSteering(Time::deltaTime());
    }
    // Applied last, so the inversion covers controller, virtual joystick and tilt alike.
    if (MUI_data::Get(eCheck::invertAxisY)) joystick.y = -joystick.y;
}

void PlaneSteering::TiltSteering(float dt) {
    // A sensitivity of 0 gives a gain of 2, and 1 gives a gain of 4. At a gain of 4, a sideways
    // reading of 0.25 already means full stick.
    const float g = 2 * MUI_data::GetFloat(eSlider::accelerometerSensitivity) + 2;
    const Vector3 a = Input::acceleration();
    // The smoothed reading is kept up to date even before calibration, so switching to it does not
    // start from a stale value.
    inputAcceleration = inputAcceleration + (a - inputAcceleration) * Mathf::Clamp01(5 * dt);
    if (changedAccZero) {
        joystick.x = Mathf::Clamp(-g * inputAcceleration.x, -1.0f, 1.0f);
        joystick.y = Mathf::Clamp(-g * (inputAcceleration.z - accZero), -1.0f, 1.0f);
    } else {
        joystick.x = Mathf::Clamp(-g * a.x, -1.0f, 1.0f);
        // Without calibration a y reading of -0.7 counts as neutral. At a gain of 2, a reading of
        // -0.45 gives 0.5.
        joystick.y = Mathf::Clamp(g * (a.y + 0.7f), -1.0f, 1.0f);
    }
}

void PlaneSteering::BackCannonsStep(float dt) {
    // The player keeps a softened, halved sideways control while the aircraft holds level, which
    // gives the rear guns a steadier platform.
    backCannonJoystick = backCannonJoystick + (joystick - backCannonJoystick) * Mathf::Clamp01(2 * dt);
    joystick = Vector2(0.5f * backCannonJoystick.x, LevelOff());
    Transform* t = plane->transform();
    const Vector3 P = t->position();
    // Two radii around the world origin keep the turn from flickering on and off: it can start
    // beyond 2300 and ends once the aircraft is back within 2000.
    const float radius = backCannonsTurningBack ? 2000.0f : 2300.0f;
    if (P.magnitude() <= radius) {
        backCannonsTurningBack = false;
        return;
    }
    const Vector3 n = P.normalized();
    const Vector3 f = t->forward();
    // This is 1 when flying straight away from the origin and -1 when flying straight towards it.
    // A turn starts above -0.7 and goes on until the value is -0.85 or less, so it overshoots its
    // own start condition.
    const float d = Vector3::Dot(n, f);
    if (d > (backCannonsTurningBack ? -0.85f : -0.7f)) {
        if (!backCannonsTurningBack) {
            backCannonsTurningBack = true;
            // The side is chosen once, when the turn starts. Working it out in each frame could
            // reverse the turn halfway.
            backCannonsTurningDir = Vector3::Cross(f, n).y > 0 ? 0.75f : -0.75f;
        }
        joystick.x = backCannonsTurningDir;
    } else {
        backCannonsTurningBack = false;
    }
}

void PlaneSteering::GroundSafety() {
    PlaneBody* p = plane.get();
    if (p->kamikaze) return;
    const float h = p->GetH();
    // Below 45 without a valid aim point, the stick may not exceed a value opposing the pitch: a
    // pitch of 20 limits it to -0.2. A valid aim point lifts this limit, so attack dives can go
    // lower.
    if (h < 45 && aimPos.y < aimPosYmin) joystick.y = std::min(joystick.y, -0.01f * p->GetPitch());
    if (h < 10) {
        // At a height of 7 both the aircraft and the camera go up by 3. Moving them together keeps
        // the view from jumping.
        const Vector3 up(0, 10 - h, 0);
        p->transform()->SetPosition(p->transform()->position() + up);
        if (Transform* cam = PlaneCamera::t.get()) cam->SetPosition(cam->position() + up);
        p->ResetGetH();
    }
}
