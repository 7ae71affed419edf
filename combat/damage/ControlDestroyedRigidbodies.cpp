/*
 * Drives a wreck's loose bodies from their creation to rest. Awake collects the bodies and turns
 * the configured delays into points in time; SetupDestroyedObject, called from outside and after
 * Awake, fixes some bodies and pushes the rest; Update then runs the timers and the splashes. The
 * kinematic flag links these steps: a kinematic body gets no push and makes no splash.
 */
#include "combat/damage/ControlDestroyedRigidbodies.h"

#include <algorithm>

#include "combat/effects/FX_Manager.h"
#include "combat/projectiles/Missile.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Reflect.h"
#include "engine/base/Time.h"
#include "world/L_O_D.h"


namespace {
using KR = ControlDestroyedRigidbodies::KinematicRigidbody;
// Run during static initialisation for its side effect: it names the fields of the list's element
// type, which is a plain struct and not a component. The bool exists just to hold the call.
[[maybe_unused]] const bool krFields = [] {
    eng::RecordBuilder<KR> b;
    b.Field("rb", &KR::rb);
    b.Field("chance", &KR::chance);
    return true;
}();
}  // namespace

ZEL_REGISTER(ControlDestroyedRigidbodies) {
    r.Field("damageMin", &ControlDestroyedRigidbodies::damageMin);
    r.Field("damageMax", &ControlDestroyedRigidbodies::damageMax);
    r.Field("forceMin", &ControlDestroyedRigidbodies::forceMin);
    r.Field("forceMax", &ControlDestroyedRigidbodies::forceMax);
    r.Field("initKinematicRigidbodies", &ControlDestroyedRigidbodies::initKinematicRigidbodies);
    r.Field("setNonKinematicLayer", &ControlDestroyedRigidbodies::setNonKinematicLayer);
    r.Field("setKinematicRigidbodiesAfterDelay", &ControlDestroyedRigidbodies::setKinematicRigidbodiesAfterDelay);
    r.Field("disableLODOnStartTime", &ControlDestroyedRigidbodies::disableLODOnStartTime);
    r.Field("waterSplashFX", &ControlDestroyedRigidbodies::waterSplashFX);
}

using eng::Random;
using eng::Time;

void ControlDestroyedRigidbodies::Awake() {
    lod = gameObject()->GetComponent<L_O_D>();
    if (disableLODOnStartTime > 0 && lod) {
        lod->SetEnabled(false);
        enableLODTime = Time::time() + disableLODOnStartTime;
    }
    // A time of 0 means no timer is set, which is why Update tests for > 0 first.
    if (setKinematicRigidbodiesAfterDelay > 0) setKinematicTime = Time::time() + setKinematicRigidbodiesAfterDelay;
    allRB.clear();
    for (eng::Rigidbody* rb : gameObject()->GetComponentsInChildren<eng::Rigidbody>(true)) allRB.emplace_back(rb);
    // Runs parallel to allRB by index, so the two must keep the same size and order.
    madeWatersplash.assign(allRB.size(), false);
}

void ControlDestroyedRigidbodies::SetLayer(eng::GameObject* go, int layer) {
    if (!go) return;
    go->SetLayer(layer);
    for (eng::Transform* c : go->transform()->children()) SetLayer(c->gameObject(), layer);
}

void ControlDestroyedRigidbodies::SetupDestroyedObject(Missile* m) {
    if (!m) return;
    // Works on a copy, because the draw below erases entries and the configured list should stay
    // whole.
    std::vector<KinematicRigidbody> list = initKinematicRigidbodies;
    // At most half the candidates, rounded down, become fixed: two of five, and none when there is
    // a single one.
    int n = static_cast<int>(list.size()) / 2;
    while (!list.empty() && n > 0) {
        // The index relies on the integer upper bound being exclusive.
        const int i = Random::Range(0, static_cast<int>(list.size()));
        if (Random::Range(0.0f, 1.0f) < list[static_cast<size_t>(i)].chance) {
            if (eng::Rigidbody* rb = list[static_cast<size_t>(i)].rb.get()) rb->SetKinematic(true);
            --n;
        }
        // Erased whether the roll succeeded or not, so a candidate gets at most one roll and the
        // loop ends even if all fail.
        list.erase(list.begin() + i);
    }
    // The clamped damage itself is the factor: with the default bounds the impulse runs from 21 to 201.
    const float f = forceMin + (forceMax - forceMin) * std::min(std::max(m->damage, damageMin), damageMax);
    const eng::Vector3 dir = m->transform()->forward();
    const eng::Vector3 at = m->transform()->position();
    for (auto& h : allRB) {
        eng::Rigidbody* rb = h.get();
        // Skips the bodies fixed above as well as those that were kinematic from the start, so the
        // draw has to come before this loop.
        if (!rb || rb->isKinematic) continue;
        // Pushing at the projectile's position, not at the centre of mass, also spins bodies whose
        // centre is off the line of the push.
        rb->AddForceAtPosition(dir * f, at, eng::ForceMode::Impulse);
        if (setNonKinematicLayer >= 0) SetLayer(rb->gameObject(), setNonKinematicLayer);
    }
}

void ControlDestroyedRigidbodies::Update() {
    const float now = Time::time();
    if (enableLODTime > 0 && now > enableLODTime) {
        // Clearing the time makes this run once.
        enableLODTime = 0;
        if (L_O_D* l = lod.get()) l->SetEnabled(true);
    }
    // Freezes what is still moving. From then on these bodies also drop out of the splash check
    // below.
    if (setKinematicTime > 0 && now > setKinematicTime) {
        setKinematicTime = 0;
        for (auto& h : allRB)
            if (eng::Rigidbody* rb = h.get(); rb && !rb->isKinematic) rb->SetKinematic(true);
    }
    if (waterSplashFX != eFX::none) {
        for (size_t i = 0; i < allRB.size(); ++i) {
            eng::Rigidbody* rb = allRB[i].get();
            if (!rb || rb->isKinematic || madeWatersplash[i]) continue;
            const eng::Vector3 p = rb->transform()->position();
            if (p.y < 0) {
                // Marked per body, so one that rises above 0 and sinks again makes no second
                // splash.
                madeWatersplash[i] = true;
                FX_Manager::Get(waterSplashFX, p.x, p.y, p.z);
            }
        }
    }
}
