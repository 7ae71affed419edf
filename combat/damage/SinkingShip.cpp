/*
 * Gathers registered fires in a shared list, hands them to the next wreck that starts, and lowers
 * that wreck frame by frame in a routine.
 */
#include "combat/damage/SinkingShip.h"

#include "engine/scene/Reflect.h"
#include "engine/base/Time.h"

ZEL_REGISTER(SinkingShip) { r.Field("cannonObjects", &SinkingShip::cannonObjects); }

using eng::Vector3;

void SinkingShip::RegisterFire(eng::GameObject* fire) { fires.emplace_back(fire); }

void SinkingShip::Start() {
    AttachFires();
    StartRoutine(Sink());
}

void SinkingShip::AttachFires() {
    for (auto& f : fires)
        if (eng::GameObject* go = f.get()) go->transform()->SetParent(transform(), true);
    // Emptied so that a later wreck does not take these fires away.
    fires.clear();
}

eng::Routine SinkingShip::Sink() {
    float sinkSpeed = 0;
    for (;;) {
        eng::Transform* t = transform();
        if (t->position().y <= -50) {
            eng::Object::Destroy(gameObject());
            co_return;
        }
        const float dt = eng::Time::deltaTime();
        // The sinking speed grows steadily, so the depth is about 0.05·t²: 50 units take some 32
        // seconds.
        sinkSpeed += 0.1f * dt;
        t->SetPosition(t->position() - Vector3(0, sinkSpeed * dt, 0));
        t->Rotate(Vector3(dt, 0, 5 * dt), eng::Space::Self);
        co_await eng::NextFrame();
    }
}
