#include "flight/PlaneSteering.h"

#include "combat/damage/Hull.h"
#include "combat/guns/Cannon.h"
#include "core/math/MathHelper.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "flight/aircraft/PlaneBody.h"
#include "forces/ground/CannonAI.h"

ZEL_REGISTER(PlaneSteering) {
    r.Field("missileViewButtons", &PlaneSteering::missileViewButtons);
    r.Field("missileViewOffButton", &PlaneSteering::missileViewOffButton);
    r.Field("ingameUI", &PlaneSteering::ingameUI);
    r.Field("matPlaneHPFighter", &PlaneSteering::matPlaneHPFighter);
    r.Field("matPlaneHPAttackAircraft", &PlaneSteering::matPlaneHPAttackAircraft);
}

eng::GameObject* PlaneSteering::missileViewButton() const {
    const size_t i = static_cast<size_t>(uiMode);
    return i < missileViewButtons.size() ? missileViewButtons[i].get() : nullptr;
}

bool PlaneSteering::IsPlayer(const Hull* h) {
    PlaneBody* p = h ? h->gameObject()->GetComponent<PlaneBody>() : nullptr;
    if (!p) return false;
    for (const auto& e : planes)
        if (e.get() == p) return true;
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

eng::Vector2 PlaneSteering::GetBackCannonJoystick() {
    PlaneSteering* s = instance.get();
    return s ? s->backCannonJoystick : eng::Vector2(0, 0);
}

PlaneBody* PlaneSteering::GetPlane() {
    PlaneSteering* s = instance.get();
    return s ? s->plane.get() : nullptr;
}

bool PlaneSteering::IsAICannonControlledByPlayer(const CannonAI* c) {
    PlaneBody* p = GetPlane();
    if (!c || !p || !IsInBackCannonsMode()) return false;
    const Cannon* gun = c->cannon.get();
    for (const auto& b : p->backCannons)
        if (gun && b.get() == gun) return true;
    return false;
}

Hull* PlaneSteering::GetHull() {
    PlaneSteering* s = instance.get();
    return s ? s->hull.get() : nullptr;
}

bool PlaneSteering::IsInCircle(Hull* target) {
    PlaneBody* p = GetPlane();
    if (!p || !target || !target->IsAlive()) return false;
    const eng::Vector3 a = p->transform()->position();
    const eng::Vector3 t = target->transform()->position();
    const eng::Vector3 n = MathHelper::FindNearestPointOnLine(a, p->transform()->forward(), t);
    const float away = (a - t).sqrMagnitude();
    return away > 0 && (n - t).sqrMagnitude() / away < 1.0f / 17;
}

void PlaneSteering::OnPlaneCrashedGroundOrHull() {
    if (PlaneSteering* s = instance.get()) s->planeCrashedGroundOrHull = true;
}

void PlaneSteering::SetPlane(PlaneBody* p) {
    if (!p) return;
    if (PlaneBody* old = plane.get(); old && old != p) old->OnSetAsCurrentPlane(false);
    plane = eng::Handle<PlaneBody>(p);
    hull = eng::Handle<Hull>(Hull::Get(p->transform()));
    p->OnSetAsCurrentPlane(true);
}

void PlaneSteering::Awake() {
    instance = eng::Handle<PlaneSteering>(this);
    aimTarget = {};
    planes.clear();
}

void PlaneSteering::OnDestroy() {
    if (instance.get() == this) instance = {};
}
