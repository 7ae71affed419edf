/*
 * Holds the target and the steering arithmetic shared by the guided rockets. `SetTarget` filters
 * targets through `Accepts`, and a derived `Move` combines `AimPoint` with `TurnAlong` before
 * calling the base move.
 */
#include "combat/projectiles/MissileGuided.h"

#include "combat/damage/Hull.h"
#include "combat/flares/FlareDefenseSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/base/Time.h"
#include "flight/aircraft/PlaneBody.h"

using namespace eng;

ZEL_REGISTER(MissileGuided) { r.Field("turnSpeed", &MissileGuided::turnSpeed); }

void MissileGuided::Setup(const Vector3& pos, const Quaternion& rot, const Vector3& vel, eParty p, GameObject* mp,
                          float overrideDmg) {
    Missile::Setup(pos, rot, vel, p, mp, overrideDmg);
    // A reused rocket must not chase the target of its previous launch, so `SetTarget` has to come
    // after `Setup`.
    target = nullptr;
    targetHull = nullptr;
}

void MissileGuided::SetTarget(Transform* t) {
    if (!t) return;
    Hull* hull = Hull::Get(t);
    if (!hull) {
        // A flare or a bare point: followed, with no warning.
        target = t;
        targetHull = nullptr;
        return;
    }
    // A refused hull leaves the earlier target in place.
    if (!Accepts(hull->type)) return;
    target = t;
    targetHull = hull;
    OnAccepted(*hull);
    // Called last: the flare system may answer with a new target, which the assignments above
    // would otherwise overwrite.
    if (auto* flares = t->GetComponent<FlareDefenseSystem>()) flares->HandleIncomingMissle(this);
}

Transform* MissileGuided::GetTarget() { return target.get(); }

Vector3 MissileGuided::AimPoint() const {
    if (Hull* h = targetHull) return h->GetTargetPosition();
    return target ? target->position() : transform()->position();
}

void MissileGuided::TurnAlong(const Vector3& u, float k) {
    Transform* tr = transform();
    // Each dot product is the sine of the angle off the nose on that axis, so the turn fades as
    // the rocket lines up: 30 degrees off gives half of `k`.
    tr->Rotate(Vector3(-Vector3::Dot(u, tr->up()) * k, Vector3::Dot(u, tr->right()) * k, 0), Space::Self);
    vSpeed = tr->forward() * currSpeed;
}

float MissileGuided::ApproachTurn(float d) const {
    float k = turnSpeed * Time::deltaTime();
    // The factor is 3 at 200 m, 4.5 at 100 m and nears 6 at the target.
    if (d < 200) k = k * (400 - d) / 200 * 3;
    return k;
}
