/*
 * Runs one showing of a reusable effect, from Show to Hide. Show resets the state left by the
 * previous showing, Update moves the object and checks the two timers, and Hide deactivates it,
 * which is also how Hidden recognises a free effect.
 */
#include "combat/effects/FX_Effect.h"

#include <algorithm>

#include "core/audio/SoundManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Reflect.h"
#include "engine/base/Time.h"

ZEL_REGISTER(FX_Effect) {
    r.Field("lifeTime", &FX_Effect::lifeTime);
    r.Field("sound", &FX_Effect::sound);
    r.Field("soundDelay", &FX_Effect::soundDelay);
    r.Field("particle", &FX_Effect::particle);
}

using eng::Time;
using eng::Vector3;

void FX_Effect::Awake() { gameObject()->SetActive(false); }

void FX_Effect::Show(float x, float y, float z, float vx, float vy, float vz) {
    speed = Vector3(vx, vy, vz);
    // Compares the squared length, so speeds up to 1 count as standing still.
    useSpeed = speed.sqrMagnitude() > 1;
    follow = nullptr;
    transform()->SetPosition(Vector3(x, y, z));
    gameObject()->SetActive(true);
    for (auto& h : particle)
        if (eng::ParticleSystem* ps = h.get()) {
            ps->SetTime(0);
            ps->Play();
        }
    hideTime = Time::time() + lifeTime;
    if (soundDelay != 0) {
        soundDelayTime = Time::time() + soundDelay;
    } else {
        PlaySound();
        soundDelayTime = 0;
    }
}

void FX_Effect::PlaySound() {
    if (sound != eSoundFX::none) SoundManager::Play(sound, gameObject());
}

void FX_Effect::Update() {
    Move();
    UpdateDelays();
}

void FX_Effect::Move() {
    const float dt = Time::deltaTime();
    if (useSpeed) {
        transform()->SetPosition(transform()->position() + speed * dt);
        // Loses the fraction 2·dt of the speed per frame, 4% at dt 0.02. The clamp makes a frame
        // longer than half a second stop the effect instead of reversing it.
        speed = speed + (Vector3::zero - speed) * std::min(std::max(2 * dt, 0.0f), 1.0f);
    }
    // Comes last, so a followed object overrides the drift.
    if (eng::Transform* f = follow.get()) transform()->SetPosition(f->position() + offset);
}

void FX_Effect::UpdateDelays() {
    const float now = Time::time();
    // Tested before the hide time, so a sound due in the same frame still plays before Hide clears
    // it.
    if (soundDelayTime != 0 && now > soundDelayTime) {
        PlaySound();
        soundDelayTime = 0;
    }
    if (hideTime != 0 && now > hideTime) Hide();
}

void FX_Effect::Hide() {
    follow = nullptr;
    // A delayed sound not yet due belongs to this showing only.
    soundDelayTime = 0;
    if (gameObject() && !gameObject()->IsRemoved()) gameObject()->SetActive(false);
}

bool FX_Effect::Hidden() const { return !gameObject()->activeSelf(); }

void FX_Effect::Follow(eng::Transform* t) {
    follow = t;
    // Measured from the current position, so Follow belongs after Show, which sets the position
    // and clears follow.
    if (t) offset = transform()->position() - t->position();
}
