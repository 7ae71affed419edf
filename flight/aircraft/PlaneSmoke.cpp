/*
 * Places up to two smoke effects beside an aircraft, one per damage stage, and later moves or
 * releases them. Awake hands the emitter to the parent's body, so it must already be parented by
 * then. Smoke1 and Smoke2 fill their slots through Stage, which leaves a filled slot alone; Attach
 * and Detatch move the emitter and its effects together.
 */
#include "flight/aircraft/PlaneSmoke.h"

#include "combat/effects/FX_Effect.h"
#include "combat/effects/FX_Manager.h"
#include "engine/math/Random.h"
#include "engine/scene/Reflect.h"
#include "flight/aircraft/PlaneBody.h"

ZEL_REGISTER(PlaneSmoke) {
    r.Field("bomber", &PlaneSmoke::bomber);
    r.Field("ready", &PlaneSmoke::ready);
}

namespace {
constexpr int kSmokeWhite = 20, kSmokeBlack = 21, kSmokeBlackFire = 22, kSmokeBomber1 = 23, kSmokeBomber2 = 24;
}

void PlaneSmoke::Awake() {
    eng::Transform* parent = transform()->parent();
    if (!parent) {
        eng::Object::Destroy(gameObject());
        return;
    }
    if (PlaneBody* body = parent->gameObject()->GetComponent<PlaneBody>()) body->smoke = eng::Handle<PlaneSmoke>(this);
}

void PlaneSmoke::Stage(eng::Handle<FX_Effect>& slot, int fxType, bool mirror) {
    if (slot) return;
    eng::Transform* t = transform();
    // The flip moves the emitter itself and lasts. With x = 3, a mirrored Smoke1 smokes at -3 and
    // Smoke2 flips back to 3, so the second stage lands opposite the first either way.
    if (mirror) {
        eng::Vector3 lp = t->localPosition();
        lp.x = -lp.x;
        t->SetLocalPosition(lp);
    }
    const eng::Vector3 p = t->position();
    FX_Effect* fx = FX_Manager::Get(static_cast<eFX>(fxType), p.x, p.y, p.z);
    // The slot stays empty here, so a later call tries again.
    if (!fx) return;
    slot = eng::Handle<FX_Effect>(fx);
    fx->transform()->SetParent(t->parent(), true);
    fx->transform()->SetLocalRotation(eng::Quaternion::identity);
}

void PlaneSmoke::Smoke1() {
    if (fx1) return;
    // Either side and either smoke, each with equal chance.
    const bool mirror = eng::Random::Range(0, 2) == 1;
    const int type = eng::Random::Range(0, 2) == 0 ? kSmokeWhite : kSmokeBlack;
    Stage(fx1, type, mirror);
}

void PlaneSmoke::Smoke2() {
    if (fx2) return;
    const int type = bomber ? (eng::Random::Range(0, 2) == 0 ? kSmokeBomber1 : kSmokeBomber2) : kSmokeBlackFire;
    Stage(fx2, type, true);
}

void PlaneSmoke::Attach(eng::Transform* t) {
    transform()->SetParent(t, true);
    if (FX_Effect* f = fx1.get()) f->transform()->SetParent(t, true);
    if (FX_Effect* f = fx2.get()) f->transform()->SetParent(t, true);
}

eng::Routine PlaneSmoke::Detatch() {
    if (!ready) co_return;
    // Cleared before the wait, so a second call ends at once.
    ready = false;
    transform()->SetParent(nullptr, true);
    if (FX_Effect* f = fx1.get()) f->transform()->SetParent(nullptr, true);
    if (FX_Effect* f = fx2.get()) f->transform()->SetParent(nullptr, true);
    co_await eng::WaitForSeconds(2);
    // The handles are read again because an effect may have gone during the wait.
    if (FX_Effect* f = fx1.get()) f->Hide();
    if (FX_Effect* f = fx2.get()) f->Hide();
    eng::Object::Destroy(gameObject());
}
