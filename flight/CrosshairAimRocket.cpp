/*
 * Finds and displays the lock target of guided rockets. LateUpdate first notices a change of
 * aircraft, then runs the timed lock check, then places the display between camera and target. The
 * check and the aircraft change share the `time` gate, and the result sits in the static
 * `aimTarget`, which other code reads through GetTarget.
 */
#include "flight/CrosshairAimRocket.h"

#include "combat/damage/Hull.h"
#include "combat/damage/HullManager.h"
#include "combat/flares/FlareDefenseSystem.h"
#include "core/audio/SoundManager.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "flight/PlaneCamera.h"
#include "flight/PlaneSteering.h"
#include "flight/aircraft/PlaneBody.h"

using namespace eng;

ZEL_REGISTER(CrosshairAimRocket) {
    r.Field("targetAA", &CrosshairAimRocket::targetAA);
    r.Field("targetAA_closeRange", &CrosshairAimRocket::targetAA_closeRange);
    r.Field("targetAA_closeRange_dist", &CrosshairAimRocket::targetAA_closeRange_dist);
    r.Field("targetGround", &CrosshairAimRocket::targetGround);
    r.Field("targetShip", &CrosshairAimRocket::targetShip);
    r.Field("dist2camera", &CrosshairAimRocket::dist2camera);
    r.Field("targetedSoundDelay", &CrosshairAimRocket::targetedSoundDelay);
    // After the camera: it places itself from the viewer.
    r.Order(20);
}

Hull* CrosshairAimRocket::GetTarget() { return aimTarget.get(); }

bool CrosshairAimRocket::Active(const Handle<GameObject>& g) { return g && g->activeSelf(); }

void CrosshairAimRocket::SetActive(const Handle<GameObject>& g, bool on) {
    if (GameObject* go = g.get()) go->SetActive(on);
}

void CrosshairAimRocket::Hide() {
    // Hide runs every frame without a target, so the rocket colours are refreshed just when a
    // marker really goes off.
    const bool was = Active(targetAA) || Active(targetGround) || Active(targetShip);
    SetActive(targetAA, false);
    SetActive(targetAA_closeRange, false);
    SetActive(targetGround, false);
    SetActive(targetShip, false);
    if (was) PlaneSteering::UpdateRocketTypeMaterialColor();
}

void CrosshairAimRocket::Show() {
    Hull* h = aimTarget.get();
    if (!h) return;
    const bool was = Active(targetAA) || Active(targetGround) || Active(targetShip);
    SetActive(targetAA, h->IsFlying());
    // Off for now; with anti-air rockets ShowSecondAATarget decides it again within the same
    // check.
    SetActive(targetAA_closeRange, false);
    SetActive(targetGround, h->IsVehicle() || h->IsBuilding());
    SetActive(targetShip, h->IsShip());
    if (!was) PlaneSteering::UpdateRocketTypeMaterialColor();
}

void CrosshairAimRocket::UdateRockets() {
    PlaneBody* b = body.get();
    if (!b) {
        // Clearing `rockets` is enough: UpdateTarget stops on it before the three kind flags are
        // read, and LateUpdate hides the display.
        rockets = false;
        return;
    }
    rocketsAA = b->HasAAGuidedRockets();
    rocketsG = b->HasVehicleGuidedRockets();
    rocketsS = b->HasShipGuidedRockets();
    rockets = rocketsAA || rocketsG || rocketsS;
}

void CrosshairAimRocket::AssignPlane() {
    body = Handle<PlaneBody>(PlaneSteering::GetPlane());
    // The old lock was made for the previous aircraft. With it cleared, the next check treats even
    // the same hull as a new target.
    aimTarget = {};
    Hide();
    UdateRockets();
}

void CrosshairAimRocket::UpdatePlane() {
    if (Time::time() >= time && PlaneSteering::GetPlane() != body.get()) AssignPlane();
}

void CrosshairAimRocket::UpdateTarget() {
    PlaneBody* b = body.get();
    if (!b || Time::time() < time || !rockets) return;
    // Remembered before the new search, since the sound and the flare notice both compare against
    // it.
    lastTarget = aimTarget;
    time = Time::time() + 0.5f;
    aimTarget = PlaneSteering::IsBombMode()
                    ? Handle<Hull>()
                    : Handle<Hull>(HullManager::GetEnemyForRocketLock(static_cast<float>(b->GetRadarRange()), rocketsAA,
                                                                      rocketsG, rocketsS));
    Hull* h = aimTarget.get();
    if (!h) return;
    Show();
    // A sound held back by the delay is not made up later. With a delay of 1, a lock on A at 10.0
    // sounds, a change to B at 10.5 is silent, and at 11.0 B is already lastTarget.
    if (h != lastTarget.get() && Time::time() - lastTargetedTime > targetedSoundDelay) {
        Transform* cam = PlaneCamera::t.get();
        SoundManager::Play(eSoundFX::targetAimedByRocket, cam ? cam->gameObject() : gameObject());
        lastTargetedTime = Time::time();
    }
    if (rocketsAA) {
        ShowSecondAATarget();
        NotifyRadarLock();
    }
    UdateRockets();
}

void CrosshairAimRocket::ShowSecondAATarget() {
    Hull* h = aimTarget.get();
    PlaneBody* b = body.get();
    const bool close = h && b && Vector3::Distance(h->transform()->position(), b->transform()->position()) < targetAA_closeRange_dist;
    SetActive(targetAA_closeRange, close);
}

void CrosshairAimRocket::NotifyRadarLock() {
    Hull* h = aimTarget.get();
    // Flares are told once per new lock, not at every check that confirms it.
    if (!h || h == lastTarget.get()) return;
    if (FlareDefenseSystem* f = h->gameObject()->GetComponent<FlareDefenseSystem>()) {
        f->DeployAutoFlares();
        f->RadarLock();
    }
}

void CrosshairAimRocket::Start() { Hide(); }

void CrosshairAimRocket::LateUpdate() {
    // Must come before UpdateTarget, which moves `time` 0.5 s ahead; in the other order the gate
    // in UpdatePlane would stay shut while guided rockets are carried.
    UpdatePlane();
    UpdateTarget();
    Hull* h = aimTarget.get();
    Transform* cam = PlaneCamera::t.get();
    if (!rockets || !h) {
        Hide();
        return;
    }
    if (!cam) return;
    Transform* self = transform();
    self->SetPosition(cam->position());
    self->LookAt(h->GetTargetPosition());
    self->SetPosition(self->position() + self->forward() * dist2camera);
}

// The target is static and would outlive this component.
void CrosshairAimRocket::OnDestroy() { aimTarget = {}; }
