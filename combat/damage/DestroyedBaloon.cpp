/*
 * Moves a shot-down balloon by its own simple motion, fades in its fire and destroys the object
 * once it is far enough down. Awake picks a random sideways drift and checks for the fire colour.
 */
#include "combat/damage/DestroyedBaloon.h"

#include "engine/math/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Reflect.h"
#include "engine/base/Time.h"

ZEL_REGISTER(DestroyedBaloon) { r.Field("rend", &DestroyedBaloon::rend); }

using eng::Random;
using eng::Vector3;

void DestroyedBaloon::Awake() {
    fallingSpeed = Vector3(6 * Random::Range(-1.0f, 1.0f), -6, 6 * Random::Range(-1.0f, 1.0f));
    if (eng::Renderer* r = rend.get())
        if (eng::Material* m = r->material()) haveFire = m->HasProperty("_Color1");
}

void DestroyedBaloon::Update() {
    const float dt = eng::Time::deltaTime();
    // The fall starts at 6 units per second and gains 4 each second, so it reaches 14 after two.
    fallingSpeed.y += -4 * dt;
    transform()->SetPosition(transform()->position() + fallingSpeed * dt);
    // Opacity grows by 0.1 per second and stops once it reaches 0.9; materials without "_Color1"
    // are left alone.
    if (haveFire && fireVolume < 0.9f) {
        fireVolume += 0.1f * dt;
        if (eng::Renderer* r = rend.get())
            if (eng::Material* m = r->material()) {
                eng::Color c = m->GetColor("_Color1");
                c.a = fireVolume;
                m->SetColor("_Color1", c);
            }
    }
    if (transform()->position().y < -10) eng::Object::Destroy(gameObject());
}
