/*
 * Keeps the player's flight group and decides which of its aircraft is flown, answering other
 * code's questions about both. `Awake` resets the shared statics, and `Start` then launches a
 * timed sequence that runs beside two polling routines, one watching for the loss of the flown
 * aircraft and one refreshing the group counter. Changes of aircraft go through `SetPlane`, which
 * refreshes the cached hull, weapon handles, camera, sight and ammo texts together. The static
 * queries go through the `instance` handle or the static `planes` list and cope with a missing
 * steering component.
 */
#include "flight/PlaneSteering.h"

#include <string>

#include "career/Player.h"
#include "career/PlayerPlane.h"
#include "combat/damage/Hull.h"
#include "combat/guns/BombBay.h"
#include "combat/guns/Cannon.h"
#include "combat/guns/Cannon20mm.h"
#include "combat/guns/RocketBay.h"
#include "core/audio/Radio.h"
#include "core/input/ControllerInput.h"
#include "core/math/MathHelper.h"
#include "core/platform/Platform.h"
#include "core/startup/PauseManager.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "flight/Crosshair.h"
#include "flight/PlaneCamera.h"
#include "flight/aircraft/PlaneBody.h"
#include "forces/AIPilot.h"
#include "forces/ground/CannonAI.h"
#include "missions/Mission.h"

using namespace eng;

using SceneObjectArray_ = PlaneSteering::SceneObjectArray;
ZEL_RECORD(SceneObjectArray_) { r.Field("arr", &SceneObjectArray_::arr); }

ZEL_REGISTER(PlaneSteering) {
    r.Field("ingameUI", &PlaneSteering::ingameUI);
    r.Field("pausedMessage", &PlaneSteering::pausedMessage);
    r.Field("testModePauseButton", &PlaneSteering::testModePauseButton);
    r.Field("missileViewOffButton", &PlaneSteering::missileViewOffButton);
    r.Field("aimArea", &PlaneSteering::aimArea);
    r.Field("uiModeGroups", &PlaneSteering::uiModeGroups);
    r.Field("cannon20mmTexts", &PlaneSteering::cannon20mmTexts);
    r.Field("rocketTexts", &PlaneSteering::rocketTexts);
    r.Field("rocketCountersBkg", &PlaneSteering::rocketCountersBkg);
    r.Field("rocketButtons", &PlaneSteering::rocketButtons);
    r.Field("rocketTypeRenderers", &PlaneSteering::rocketTypeRenderers);
    r.Field("rocketTargetRenderers", &PlaneSteering::rocketTargetRenderers);
    r.Field("bombTexts", &PlaneSteering::bombTexts);
    r.Field("bombCountersBkg", &PlaneSteering::bombCountersBkg);
    r.Field("bombButtons", &PlaneSteering::bombButtons);
    r.Field("bombTexts2", &PlaneSteering::bombTexts2);
    r.Field("bombCounters2Bkg", &PlaneSteering::bombCounters2Bkg);
    r.Field("bombButtons2", &PlaneSteering::bombButtons2);
    r.Field("bombTypeRenderers", &PlaneSteering::bombTypeRenderers);
    r.Field("bombSwitchRenderers", &PlaneSteering::bombSwitchRenderers);
    r.Field("planesTexts", &PlaneSteering::planesTexts);
    r.Field("bombModeButtons", &PlaneSteering::bombModeButtons);
    r.Field("backCannonsButtons", &PlaneSteering::backCannonsButtons);
    r.Field("kamikazeButtons", &PlaneSteering::kamikazeButtons);
    r.Field("gunButtons", &PlaneSteering::gunButtons);
    r.Field("aimButtons", &PlaneSteering::aimButtons);
    r.Field("accelerateButtons1", &PlaneSteering::accelerateButtons1);
    r.Field("accelerateButtons2", &PlaneSteering::accelerateButtons2);
    r.Field("missileViewButtons", &PlaneSteering::missileViewButtons);
    r.Field("planesListButtons", &PlaneSteering::planesListButtons);
    r.Field("menuButtons", &PlaneSteering::menuButtons);
    r.Field("planeHPs", &PlaneSteering::planeHPs);
    r.Field("planeAccIcons", &PlaneSteering::planeAccIcons);
    r.Field("inGameButtonsColliders", &PlaneSteering::inGameButtonsColliders);
    r.Field("bombModeMaterial_ON", &PlaneSteering::bombModeMaterial_ON);
    r.Field("backCannonsMaterial", &PlaneSteering::backCannonsMaterial);
    r.Field("mirrorMaterial", &PlaneSteering::mirrorMaterial);
    r.Field("matPlaneHPFighter", &PlaneSteering::matPlaneHPFighter);
    r.Field("matPlaneHPAttackAircraft", &PlaneSteering::matPlaneHPAttackAircraft);
    r.Field("matPlaneAccFighter", &PlaneSteering::matPlaneAccFighter);
    r.Field("matPlaneAccAttackAircraft", &PlaneSteering::matPlaneAccAttackAircraft);
    r.Field("matCounterBkgZero", &PlaneSteering::matCounterBkgZero);
    r.Field("matTargetIconColorsAiming", &PlaneSteering::matTargetIconColorsAiming);
    r.Field("matTargetIconColorsZero", &PlaneSteering::matTargetIconColorsZero);
    r.Field("colorTextCounterZero", &PlaneSteering::colorTextCounterZero);
    r.Message("Accelerate", &PlaneSteering::Accelerate);
    r.Message("BrakeBack", &PlaneSteering::BrakeBack);
    r.Message("CallibrateAccelerometer", &PlaneSteering::CallibrateAccelerometer);
    r.Message("SwitchGunBomb", &PlaneSteering::SwitchGunBomb);
    r.Message("SwitchBackCannons", &PlaneSteering::SwitchBackCannons);
    r.Message("BombModeOff", &PlaneSteering::BombModeOff);
    r.Message("BackCannonsOff", &PlaneSteering::BackCannonsOff);
    r.Message("PressingShootGun", &PlaneSteering::PressingShootGun);
    r.Message("PressingAim", &PlaneSteering::PressingAim);
    r.Message("LaunchRocket", &PlaneSteering::LaunchRocket);
    r.Message("DropBomb", &PlaneSteering::DropBomb);
    r.Message("Shoot20mm", &PlaneSteering::Shoot20mm);
    r.Message("OnTestModePause", &PlaneSteering::OnTestModePause);
    r.Message("AfterControlsSetupClosed", &PlaneSteering::AfterControlsSetupClosed);
    r.Message("OnSteamOverlayActivated", &PlaneSteering::OnSteamOverlayActivated);
}

// ---- static queries ----

PlaneBody* PlaneSteering::GetPlane() {
    PlaneSteering* s = instance.get();
    return s ? s->plane.get() : nullptr;
}

// Returns the hull cached by the last `SetPlane`; it is not looked up again from the plane on each
// call.
Hull* PlaneSteering::GetHull() {
    PlaneSteering* s = instance.get();
    return s ? s->hull.get() : nullptr;
}

Vector3 PlaneSteering::Pos() {
    PlaneBody* p = GetPlane();
    // Without a flown aircraft the result is the world origin, which a caller cannot tell from a
    // real position there; test `GetPlane` first where that matters.
    return p ? p->transform()->position() : Vector3::zero;
}

// An entry whose aircraft is gone counts as free and is reused, so after losses a new aircraft can
// land ahead of older ones. Adding the same aircraft twice gives it two entries.
void PlaneSteering::AddPlane(PlaneBody* p) {
    if (planes.empty()) planes.resize(16);
    for (auto& e : planes)
        if (!e) {
            e = Handle<PlaneBody>(p);
            return;
        }
    // Reached when all entries are taken: with 16 in use the list grows to 32 and the aircraft
    // goes to index 16. Growing can move the storage, so references and iterators into `planes`
    // must not be held across a call.
    const size_t first = planes.size();
    planes.resize(first + 16);
    planes[first] = Handle<PlaneBody>(p);
}

// Matches the whole flight group, not just the flown aircraft, and needs the `PlaneBody` on the
// same object as the hull.
bool PlaneSteering::IsPlayer(const Hull* h) {
    if (!h) return false;
    PlaneBody* pb = h->gameObject()->GetComponent<PlaneBody>();
    // This check must precede the loop: unused entries read as null, so a null `pb` would match
    // one and any hull without a plane would pass as the player's.
    if (!pb) return false;
    for (const auto& e : planes)
        if (e.get() == pb) return true;
    return false;
}

bool PlaneSteering::IsBombMode() {
    PlaneSteering* s = instance.get();
    return s && s->bomb;
}

bool PlaneSteering::IsInBackCannonsMode() {
    PlaneSteering* s = instance.get();
    return s && s->backCannonsMode;
}

bool PlaneSteering::IsAiming() {
    PlaneSteering* s = instance.get();
    // Both parts are needed: an active aim mode with no target held, or with a target that has
    // since gone, does not count as aiming.
    return s && s->aimMode > 0 && aimTarget;
}

bool PlaneSteering::IsInCircle(Hull* target) {
    PlaneBody* p = GetPlane();
    if (!p || !target || !target->IsAlive()) return false;
    const Vector3 a = p->transform()->position();
    const Vector3 t = target->transform()->position();
    const Vector3 n = MathHelper::FindNearestPointOnLine(a, p->transform()->forward(), t);
    const float away = (a - t).sqrMagnitude();
    // The ratio is the squared sine of the angle between the nose line and the direction to the
    // target. At 1000 units away, the target passes while it is less than about 242 off the line,
    // as 1000²/17 is about 242². Testing `away` first avoids dividing by zero when both positions
    // coincide.
    return away > 0 && (n - t).sqrMagnitude() / away < 1.0f / 17;
}

// An aircraft already gone from the list is skipped. With one at 0.3 damage and another at 0.1,
// just the first has its HP booked, and that alone rules out the experience award.
void PlaneSteering::ApplyPlanesHP() {
    bool booked = false;
    for (const auto& e : planes) {
        PlaneBody* p = e.get();
        if (!p) continue;
        Hull* h = p->gameObject()->GetComponent<Hull>();
        // Damage of exactly 0.25 is still below the threshold, and an aircraft without a
        // `playerPlane` has nowhere to book to, so it does not count as booked.
        if (h && h->GetDamage() > 0.25f && p->playerPlane) {
            p->playerPlane->SetMissionHP(h->GetHP());
            booked = true;
        }
    }
    if (!booked) Player::AddExp(10);
}

bool PlaneSteering::IsAICannonControlledByPlayer(const CannonAI* ai) {
    PlaneSteering* s = instance.get();
    PlaneBody* p = GetPlane();
    const Cannon* c = ai ? ai->cannon.get() : nullptr;
    // Being on the flown aircraft's rear-gun list makes it one of that aircraft's guns.
    if (!s || !s->backCannonsMode || !p || !c) return false;
    for (const auto& b : p->backCannons)
        if (b.get() == c) return true;
    return false;
}

Vector2 PlaneSteering::GetBackCannonJoystick() {
    PlaneSteering* s = instance.get();
    return s ? s->backCannonJoystick : Vector2(0, 0);
}

void PlaneSteering::OnPlaneCrashedGroundOrHull() {
    // The flag is read when `CheckDeadPlane` ends the mission and is passed on to
    // `Mission::GameOver`.
    if (PlaneSteering* s = instance.get()) s->planeCrashedGroundOrHull = true;
}

bool PlaneSteering::AreInGameButtonsCollidersEnabled() {
    PlaneSteering* s = instance.get();
    return s && s->inGameButtonsCollidersEnabled;
}

// ---- the flight group ----

bool PlaneSteering::Playable(PlaneBody* p, bool checkDist) const {
    // An aircraft without an AI pilot is not playable, since the pilot is what decides whether the
    // player may take over.
    if (!p) return false;
    AIPilot* ai = p->GetAIPilot();
    return ai && ai->CanBePlayedByPlayer(checkDist);
}

void PlaneSteering::SetPlane(PlaneBody* p) {
    if (!p) return;
    // The old aircraft is released before the handle is overwritten, as it could not be reached
    // through `plane` afterwards.
    if (PlaneBody* old = plane.get()) old->OnSetAsCurrentPlane(false);
    plane = Handle<PlaneBody>(p);
    // Copied rather than read on demand, because `CheckDeadPlane` needs it once the aircraft
    // itself may no longer exist.
    planeKamikaze = p->kamikaze;
    hull = Handle<Hull>(Hull::Get(p->transform()));
    GameObject* go = p->gameObject();
    bombBay = Handle<BombBay>(p->GetBombBay());
    rocketBay = Handle<RocketBay>(p->GetRocketBay());
    cannon20mm = Handle<Cannon20mm>(p->c20mm.get());
    haveBackCannons = !p->backCannons.empty();
    PlaneCamera::SetTarget(p->GetRollNode() ? p->GetRollNode() : p->transform(), p->zoom, p);
    // The modes are left after `plane` and the weapon handles already refer to the new aircraft,
    // so the mode switches run against that one.
    if (bomb) SetBombMode(false);
    if (backCannonsMode) SetBackCannonsMode(false);
    p->OnSetAsCurrentPlane(true);
    UpdateAmmoTexts();
    Crosshair::Setup(p, eCrosshairType::forward);
    go->SendMessage("SetCloseLOD");
    eng::Log::Info("PlaneSteering: flying " + go->name());
}

void PlaneSteering::NextPlane(bool checkDist) {
    if (planes.empty()) return;
    PlaneBody* chosen = nullptr;
    // With nothing flown, the default aircraft wins wherever it stands in the list; otherwise the
    // first playable one is taken. An aircraft that is flown, even a dead one whose object still
    // exists, skips this search and goes to `GetNextPlane`.
    if (!plane) {
        for (const auto& e : planes) {
            PlaneBody* p = e.get();
            if (!Playable(p, checkDist)) continue;
            if (p->playerPlane && p->playerPlane->isDefaultPlane) {
                chosen = p;
                break;
            }
            if (!chosen) chosen = p;
        }
    }
    if (!chosen) chosen = GetNextPlane(checkDist);
    // The search can wrap round to the aircraft already flown; skipping it then avoids resetting
    // its weapon modes and camera.
    if (chosen && chosen != plane.get()) SetPlane(chosen);
}

PlaneBody* PlaneSteering::GetNextPlane(bool checkDist) {
    auto& list = planes;
    const int n = static_cast<int>(list.size());
    int i = -1;
    for (int k = 0; k < n; ++k)
        if (plane && list[k].get() == plane.get()) i = k;
    auto ok = [&](PlaneBody* p) { return p && p->IsAlive() && Playable(p, checkDist); };
    if (i >= 0) {
        // Searches behind the current entry first, then the second loop starts again from the
        // front. With aircraft at 0, 1 and 2 and number 1 flown, the order is 2, 0, 1, so the
        // result can be the current aircraft when no other qualifies.
        for (int k = i + 1 < n ? i + 1 : 0; k < n; ++k)
            if (ok(list[k].get())) return list[k].get();
    }
    for (int k = 0; k < n; ++k)
        if (ok(list[k].get())) return list[k].get();
    return nullptr;
}

// ---- lifecycle ----

void PlaneSteering::Awake() {
    instance = Handle<PlaneSteering>(this);
    // The statics outlive the component, so entries of an earlier mission are dropped here.
    // Aircraft added before this runs are lost from the group.
    planes.clear();
    aimTarget = {};
    aimPos = Vector3(0, aimPosYnull, 0);
    bombBay = {};
    steeringEnabled = false;
    bombViewY = 0;
    SetupHud();
}

void PlaneSteering::Start() { StartRoutine(StartSequence()); }

Routine PlaneSteering::StartSequence() {
    startTimeUnscaled = Time::unscaledTime();
    lastJoystickConnected = ControllerInput::HaveAttachedJoystick();
    if (ControllerInput::HaveUIInputFromJoystick()) inputFromController = true;
    // The routines started here run alongside this one, so their own initial delays overlap the
    // waits below.
    StartRoutine(CountPlanes());
    PauseManager::SetTimeScale(1);
    StartRoutine(CheckDeadPlane());
    UpdateEnabledInGameColliders();
    co_await WaitForSeconds(1);
    UpdateLockedMouse();
    // Steering has been off since `Awake` and is not considered until this point, one second in;
    // the ammo texts are refreshed 1.1 seconds later.
    ActivateSteering();
    co_await WaitForSeconds(1.1f);
    UpdateAmmoTexts();
}

// The watch ends once the failure is handled: the mission's failure window is expected to stop game
// time, but if it does not, the failure radio and the game-over call must not repeat.
Routine PlaneSteering::CheckDeadPlane() {
    // The delay leaves time for an aircraft to be chosen, because the loop treats having none the
    // same as having lost it.
    co_await WaitForSeconds(3.771f);
    while (!gameOverDone) {
        PlaneBody* p = plane.get();
        if (p && p->IsAlive()) {
            co_await WaitForSeconds(0.1f);
            continue;
        }
        if (bomb) SetBombMode(false);
        if (backCannonsMode) SetBackCannonsMode(false);
        // A spent kamikaze is no failure while another aircraft can take over. `planeKamikaze`
        // follows the latest `SetPlane`, so the next loss is judged by the aircraft flown then.
        if (planeKamikaze && GetNextPlane(true)) {
            PlaneCamera::OnBumKamikaze(2);
            co_await WaitForSeconds(4);
            // The player may have changed aircraft during the four seconds; a live choice is kept.
            // If nobody can take over any more, the next pass finds no candidate and goes on to
            // the failure.
            if (!plane || !plane->IsAlive()) NextPlane(true);
            co_await WaitForSeconds(0.1f);
            continue;
        }
        co_await WaitForSeconds(1);
        // Decided already (the success window is open): no failure radio, no game over.
        if (Mission::EndWindowShown()) co_return;
        if (GameObject* ui = ingameUI.get()) ui->SetActive(false);
        Radio::Stop();
        Radio::Message(eRadio::missionFailedDestroyed);
        Mission::PrepareGameOver();
        co_await WaitForSeconds(1.5f);
        // The crash flag is read after the waits, so a crash reported during them still counts.
        Mission::GameOver(planeCrashedGroundOrHull);
        gameOverDone = true;
    }
}

Routine PlaneSteering::CountPlanes() {
    if (TextMesh* t = planesText()) t->SetText("");
    // The text stays blank for this delay, since a count taken before the group has been filled
    // would hide the counter for good.
    co_await WaitForSeconds(1.11f);
    for (;;) {
        int n = 0, k = 0;
        for (const auto& e : planes) {
                PlaneBody* p = e.get();
                if (!p) continue;
                ++n;
                if (Playable(p, true)) ++k;
            }
        TextMesh* t = planesText();
        // With one aircraft or none there is nothing to choose between, so the text's parent is
        // hidden and the routine ends. This is final: aircraft added later do not bring the
        // counter back.
        if (n <= 1) {
            if (t && t->transform()->parent()) t->transform()->parent()->gameObject()->SetActive(false);
            co_return;
        }
        // With three aircraft present and two playable this shows "2/3"; with all three playable,
        // just "3".
        if (t) t->SetText(k < n ? std::to_string(k) + "/" + std::to_string(n) : std::to_string(n));
        co_await WaitForSeconds(0.33f);
    }
}

void PlaneSteering::OnDestroy() {
    if (!Platform::mobile() && !Platform::console() && !Platform::editor() &&
        Cursor::lockState() != CursorLockMode::None)
        Cursor::SetLockState(CursorLockMode::None);
    if (Platform::PC()) Cursor::SetVisible(true);
    // A newer component may have registered itself in `Awake` before this one is destroyed; the
    // comparison keeps its registration intact.
    if (instance.get() == this) instance = {};
}
