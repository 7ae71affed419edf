// PlaneSteering's weapon modes (gun or bombs, back cannons), the aim step and the weapon releases.
#include <algorithm>
#include <cmath>

#include "combat/damage/Hull.h"
#include "combat/damage/HullManager.h"
#include "combat/guns/BombBay.h"
#include "combat/guns/Cannon.h"
#include "combat/guns/Cannon20mm.h"
#include "combat/guns/RocketBay.h"
#include "combat/projectiles/MissileManager.h"
#include "core/audio/Radio.h"
#include "core/config/MUI_data.h"
#include "core/input/ControllerInput.h"
#include "engine/base/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/TextMesh.h"
#include "flight/Crosshair.h"
#include "flight/CrosshairAimRocket.h"
#include "flight/PlaneCamera.h"
#include "flight/PlaneSteering.h"
#include "flight/aircraft/PlaneBody.h"

using namespace eng;

namespace {

// Switches between guns, bombs and back cannons, finds and tracks a target, and releases the
// weapons. Bomb mode and back-cannon mode exclude each other: turning one on first turns the other
// off, then the crosshair, camera and HUD are brought into line. Aim runs while the aim control is
// held and leaves its results in aimPos, aimTarget, aimJoystick and aimMul, which the shooting
// methods and the late control step read. A y value of aimPosYnull in aimPos means there is no aim
// point.
void SetListActive(const PlaneSteering::SceneObjectArray& list, bool on) {
    for (const auto& h : list.arr)
        if (GameObject* go = h.get()) go->SetActive(on);
}

}  // namespace

// ---- modes ----

void PlaneSteering::SwitchGunBomb() {
    BombBay* bay = bombBay.get();
    if (!bay) return;
    bool want = true;
    // Leaving bomb mode is always possible, while entering it needs bombs on board. A call with an
    // empty bay therefore ends in gun mode.
    if (!bay->CurrentlyHasBombs() || bomb) {
        want = false;
        if (!bay->WasArmedWithBombs())
            if (GameObject* b = bombModeButton()) b->SetActive(false);
    }
    if (want != bomb) SetBombMode(want);
}

void PlaneSteering::SetBombMode(bool b) {
    // Runs before the flag changes. The nested call passes false and so does not call back, which
    // keeps the two mode setters from looping.
    if (b && backCannonsMode) SetBackCannonsMode(false);
    bomb = b;
    Crosshair::Setup(plane.get(), b ? eCrosshairType::bomb : eCrosshairType::forward);
    PlaneCamera::SetBomb(b);
    // Must follow the change of the flag, because the refresh reads it to choose buttons and
    // materials.
    UpdateAmmoTexts();
}

void PlaneSteering::SetBackCannonsMode(bool b) {
    if (b) {
        if (bomb) SetBombMode(false);
        // A target picked for the forward guns is dropped, as it may lie where no rear gun can
        // reach.
        aimTarget = {};
        aimPos.y = aimPosYnull;
        Crosshair::Setup(plane.get(), eCrosshairType::back);
    } else {
        Crosshair::Setup(plane.get(), eCrosshairType::forward);
        PlaneCamera::LookForward();
    }
    backCannonsMode = b;
    backCannonsTurningBack = false;
    SetBackCannonsLists();
    if (b) {
        // Without rear guns this mode is just a look backwards, so there is nothing to aim. Hiding
        // has to come after the crosshair setup above.
        if (!haveBackCannons) Crosshair::Hide();
    } else {
        UpdateAmmoTexts();
    }
}

void PlaneSteering::SetBackCannonsLists() {
    const int u = Ui();
    // The lists separate three cases: normal flight, rear guns and plain mirror. In mirror mode
    // the mirror group is on, while the gun group and the hideIfNoBackCannons group are off.
    SetListActive(hideInBackCannonsModes[u], !backCannonsMode);
    SetListActive(showInGunBackCannonsModes[u], backCannonsMode && haveBackCannons);
    SetListActive(showInMirrorBackCannonsModes[u], backCannonsMode && !haveBackCannons);
    SetListActive(hideIfNoBackCannons[u], haveBackCannons || !backCannonsMode);
}

void PlaneSteering::BombModeOff() {
    if (bomb) SetBombMode(false);
}

void PlaneSteering::BackCannonsOff() {
    if (backCannonsMode) SetBackCannonsMode(false);
}

// ---- releases ----

void PlaneSteering::ShootGun() {
    PlaneBody* p = plane.get();
    if (!p) return;
    if (backCannonsMode) {
        Transform* sight = Crosshair::t.get();
        if (!sight) return;
        // Without a valid aim point the rear guns fire at the position of the sight, so they also
        // work without a target.
        const Vector3 point = aimPos.y >= aimPosYmin ? aimPos : sight->position();
        if (p->ShootBackCannons(point)) {
            PlaneCamera::Shake(3);
            ControllerInput::OnPlaneShoot();
        }
        return;
    }
    if (p->HasCannon()) PlaneCamera::Shake(3);
    // aimPos is passed on even when its y value marks it as unset, so the receiver has to
    // recognise that mark.
    if (p->Shoot(aimPos, aimTarget.get())) ControllerInput::OnPlaneShoot();
}

void PlaneSteering::DropBomb() {
    BombBay* bay = bombBay.get();
    if (!bay || !bay->CurrentlyHasBombs()) return;
    if (bay->DropBomb()) ControllerInput::OnPlaneDropBomb();
    // Asked again after the drop, because the release itself may have changed the answer.
    if (!bay->WasArmedWithBombs()) {
        if (GameObject* b = bombButton()) b->SetActive(false);
        if (GameObject* b = bombButton2()) b->SetActive(false);
    }
    UpdateAmmoTexts();
}

void PlaneSteering::LaunchRocket() {
    RocketBay* bay = rocketBay.get();
    PlaneBody* p = plane.get();
    if (!bay || !p || !bay->CurrentlyHasRockets()) return;
    Transform* target = nullptr;
    Vector3 point = aimPos;
    // Guided rockets need a lock from the rocket crosshair and are not launched without one.
    // Others go towards aimPos, with the gun target added if there is one.
    if (p->HasGuidedRockets()) {
        Hull* lock = CrosshairAimRocket::aimTarget.get();
        if (!lock) return;
        target = lock->transform();
        point = target->position();
    } else if (Hull* h = aimTarget.get()) {
        target = h->transform();
    }
    if (bay->LaunchRocket(target, point, 1)) ControllerInput::OnPlaneLaunchRocket();
    UpdateAmmoTexts();
}

void PlaneSteering::Shoot20mm() {
    Cannon20mm* c = cannon20mm.get();
    if (!c) return;
    if (c->Shoot(aimPos)) ControllerInput::OnPlaneShoot20mm();
    if (TextMesh* t = cannon20mmText()) {
        t->SetText(std::to_string(c->ammo));
        t->gameObject()->SetActive(c->HasAmmo());
    }
}

// ---- aiming ----

Hull* PlaneSteering::CalcAimTarget() {
    PlaneBody* p = plane.get();
    if (!p) return nullptr;
    Hull* t = HullManager::GetEnemyNearScreenCenter(aimDistance);
    // In back-cannon mode a target counts only if one of the rear guns can point at it.
    if (t && backCannonsMode && !p->GetBackCannonAimingAtTarget(t)) t = nullptr;
    return t;
}

void PlaneSteering::Aim() {
    PlaneBody* p = plane.get();
    if (!p) return;
    if (bomb) {
        PlaneCamera::SetFOVMin(20);
        return;
    }
    // A new target is looked for only when the countdown has run out. While the control is held
    // LateUpdate leaves the counter at 1, so aiming does not hop between enemies.
    if (aimMode == 0) {
        Hull* t = CalcAimTarget();
        aimTarget = Handle<Hull>(t);
        aimTargetPlane = Handle<PlaneBody>(t ? t->gameObject()->GetComponent<PlaneBody>() : nullptr);
        // Comparing with the last target keeps the radio quiet when the same enemy is picked
        // again. A new target also restarts the assist from 0, so the stick does not jerk.
        if (t != lastAimTarget.get()) {
            aimMul = 0;
            if (t) Radio::MessageIfFree(aimTargetPlane ? eRadio::enemyPlaneAcquired : eRadio::targetAcquired);
        }
        lastAimTarget = Handle<Hull>(t);
    }
    aimMode = 2;
    Hull* target = aimTarget.get();
    if (!target) {
        aimJoystick = Vector2(0, 0);
        aimPos.y = aimPosYnull;
        return;
    }
    Transform* pt = p->transform();
    Cannon* gun = p->cannon.get();
    Cannon* rear = backCannonsMode ? p->GetBackCannonAimingAtTarget(target) : nullptr;
    // Distances and directions are measured from the gun that will fire, with the aircraft's own
    // position as the fallback.
    Vector3 O = pt->position();
    if (backCannonsMode) {
        if (rear) O = rear->transform()->position();
    } else if (gun) {
        O = gun->transform()->position();
    }
    const Vector3 T = target->GetTargetPosition();
    aimPos = T;
    const float D = (T - O).magnitude();
    Vector3 u;
    if (PlaneBody* tp = aimTargetPlane.get()) {
        float v = 1300;
        if (backCannonsMode && !p->backCannons.empty() && p->backCannons[0])
            v = MissileManager::GetSpeed(p->backCannons[0]->missileModel);
        else if (gun)
            v = MissileManager::GetSpeed(gun->missileModel);
        // Steers ahead of a moving target by its travel during the shot's flight, plus 30. At a
        // distance of 650, a shot speed of 1300 and a target speed of 100, that is 80 units. The
        // lower limit of 1 prevents a division by zero.
        const float k = D / std::max(v, 1.0f) * tp->GetSpeed() + 30;
        const Vector3 steer = T + tp->transform()->forward() * k;
        // Shots go to this computed point, while the nose is steered towards the separate point
        // above.
        aimPos = tp->GetPosToShoot(O, v);
        const Vector3 w = steer - O;
        u = w.magnitude() < 0.00001f ? Vector3::zero : w.normalized();
        // Zooms in with distance: 21 at 80 units, 17 at 400, and 15 from 560 on.
        PlaneCamera::SetFOVMin(std::max(22 - D / 80, 15.0f));
    } else {
        aimPos = T;
        u = D > 0 ? (T - O) / D : Vector3::zero;
        PlaneCamera::SetFOVMin(20);
        BrakeAimGround();
    }
    if (backCannonsMode) {
        // Beyond 600 the rear guns give up the target, and the zeroed counter lets the next call
        // search again.
        if (D > 600) {
            aimMode = 0;
            aimTarget = {};
            aimPos.y = aimPosYnull;
        }
        // The rear guns turn by themselves, so the assist must not steer the aircraft.
        aimMul = 0;
        aimJoystick = Vector2(0, 0);
        return;
    }
    const float c = Vector3::Dot(u, pt->forward());
    // A value of 0.8 is about 37 degrees off the nose. Past that the target is dropped, but the
    // counter stays set, so a new search waits until aiming has paused.
    if (c < 0.8f) {
        aimTarget = {};
        aimPos.y = aimPosYnull;
        return;
    }
    // Between 0.8 and aimArea the nose is still pulled towards the target, but the aim point is
    // withdrawn. This comes before auto-fire because ShootGun reads aimPos.
    if (c < aimArea) aimPos.y = aimPosYnull;
    if (c > 0.8f && MUI_data::Get(eCheck::autoFire)) {
        ShootGun();
        lastAimAutoFire = true;
    }
    const float r = Vector3::Dot(u, pt->right());
    const float q = Vector3::Dot(u, pt->up());
    if (std::fabs(r) > 0.9f) Brake();
    // Turns the offset into stick: 0.2 to the side gives -0.5, and 0.4 or more gives full stick.
    // The vertical gain is higher, with full stick from about 0.11.
    aimJoystick = Vector2(Mathf::Clamp(-2.5f * r, -1.0f, 1.0f), Mathf::Clamp(-9 * q, -1.0f, 1.0f));
    // Gains 3 per second while LateUpdate takes away 1, so the assist reaches full strength after
    // about half a second of holding.
    aimMul = std::min(aimMul + 3 * Time::deltaTime(), 1.0f);
}
