/*
 * Drives the emitters of a wake object that hangs under a ship. Setup runs as a routine one frame
 * after Start: it subscribes to the hull, finds the ship on the parent object, makes the port
 * emitters and only then sets `running_`, which lets Update through. From there the ship's speed
 * is turned into emission rates frame by frame, until Destroyed clears the ship and leaves the
 * object to its timed removal.
 */
#include "forces/naval/Killwater.h"

#include "combat/damage/Hull.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "forces/naval/Ship.h"

using eng::ParticleSystem;
using eng::Vector3;

ZEL_REGISTER(Killwater) {
    r.Field("bowRight", &Killwater::bowRight);
    r.Field("bowLeft", &Killwater::bowLeft);
    r.Field("center", &Killwater::center);
    r.Field("right", &Killwater::right);
    r.Field("rightEnd", &Killwater::rightEnd);
    r.Field("rate", &Killwater::rate);
    r.Message("Destroyed", &Killwater::Destroyed);
}

namespace {
/// A port copy of a starboard emitter: same place, mirrored across the ship's centre line.
ParticleSystem* Mirror(ParticleSystem* src, eng::Transform* wake) {
    eng::Transform* st = src->transform();
    eng::GameObject* copy = eng::GameObject::Instantiate(src->gameObject(), st->position(), st->rotation(), wake);
    if (!copy) return nullptr;
    Vector3 p = copy->transform()->localPosition();
    p.x = -p.x;
    copy->transform()->SetLocalPosition(p);
    ParticleSystem* ps = copy->GetComponent<ParticleSystem>();
    // Negating swaps the ends of the range: 2 to 5 becomes -5 to -2, so min stays the lower one.
    if (ps) ps->startSpeed = eng::MinMaxFloat(-ps->startSpeed.max, -ps->startSpeed.min);
    return ps;
}

void SetRate(ParticleSystem* ps, float r) {
    if (ps) ps->rateOverTime = r;
}
}  // namespace

void Killwater::Start() { StartRoutine(StartYielded()); }

eng::Routine Killwater::StartYielded() {
    co_await eng::NextFrame();
    hull = Hull::Get(transform());
    if (Hull* h = hull.get()) h->SetDestroyCallback(gameObject());
    eng::Transform* parent = transform()->parent();
    ship = parent ? parent->gameObject()->GetComponent<Ship>() : nullptr;
    // With no Ship on the parent there is no speed to follow, so the wake removes itself.
    if (!ship) {
        eng::Object::Destroy(gameObject());
        co_return;
    }
    if (ParticleSystem* r = right.get()) left = Mirror(r, transform());
    if (ParticleSystem* r = rightEnd.get()) leftEnd = Mirror(r, transform());
    running_ = true;
}

void Killwater::Update() {
    if (running_) UpdateEmission();
}

void Killwater::UpdateEmission() {
    float v = 0;
    if (const Ship* s = ship.get()) v = s->GetSpeed();
    // Below 0.4 the ship counts as standing still and emission stops.
    if (v < 0.4f) v = 0;
    const float yaw = transform()->eulerAngles().y;
    if (right) {
        right->startRotation = yaw;
        if (left) left->startRotation = yaw + 180;
        SetRate(right.get(), v * rate);
        SetRate(left.get(), v * rate);
    }
    if (rightEnd) {
        rightEnd->startRotation = yaw;
        if (leftEnd) leftEnd->startRotation = yaw + 180;
        SetRate(rightEnd.get(), v * rate);
        SetRate(leftEnd.get(), v * rate);
    }
    SetRate(center.get(), v * rate);
    // The bow waves ignore `rate`: at speed 10 with the default 0.1 they get 20, the other
    // emitters 1.
    SetRate(bowRight.get(), 2 * v);
    SetRate(bowLeft.get(), 2 * v);
}

void Killwater::Destroyed() {
    transform()->SetParent(nullptr, true);
    // `running_` stays true, so later updates must read speed 0 here or they would start the
    // emission again.
    ship = nullptr;
    hull = nullptr;
    for (ParticleSystem* ps : {right.get(), left.get(), rightEnd.get(), leftEnd.get(), center.get(), bowRight.get(),
                               bowLeft.get()})
        SetRate(ps, 0);
    eng::Object::Destroy(gameObject(), 25);
}
