/*
 * Holds three lists of blade transforms and multiplies each local rotation by a fixed quaternion
 * per physics step. The first registration creates the service, whose Awake clears the lists and
 * so must run before a blade is added. OnDestroy clears the shared handle, so a later registration
 * builds a new service.
 */
#include "flight/aircraft/Rotors.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/base/Time.h"

ZEL_REGISTER(Rotors) {}

void Rotors::Initialize() {
    eng::GameObject* go = eng::GameObject::Create("Rotors");
    instance = eng::Handle<Rotors>(go->AddComponent<Rotors>());
}

void Rotors::Register(eng::Transform* r, bool backRotor) {
    if (!instance) Initialize();
    (backRotor ? instance->back : instance->top).emplace_back(r);
}

void Rotors::Register2(eng::Transform* r) {
    if (!instance) Initialize();
    instance->top2.emplace_back(r);
}

void Rotors::Awake() {
    top.clear();
    top2.clear();
    back.clear();
    // Each quaternion turns by twice the half-angle a: 640° per second at any step length.
    const float a = -320 * eng::Time::fixedDeltaTime();
    // With a step of 0.02 s, a is -6.4°, so a blade turns 12.8° per step, and 50 steps make 640°.
    const float r = a * eng::Mathf::Deg2Rad;
    cacheRotorQuat_Top = eng::Quaternion(0, std::sin(r), 0, std::cos(r));
    cacheRotorQuat_Back = eng::Quaternion(std::sin(r), 0, 0, std::cos(r));
    cacheRotorQuat_Top2 = eng::Quaternion(0, std::sin(-r), 0, std::cos(-r));
}

void Rotors::FixedUpdate() {
    if (eng::Time::timeScale() == 0) return;
    auto spin = [](std::vector<eng::Handle<eng::Transform>>& list, const eng::Quaternion& q) {
        for (auto& h : list)
            if (eng::Transform* t = h.get()) t->SetLocalRotation(t->localRotation() * q);
    };
    spin(top, cacheRotorQuat_Top);
    spin(top2, cacheRotorQuat_Top2);
    spin(back, cacheRotorQuat_Back);
}

void Rotors::OnDestroy() {
    if (instance.get() == this) instance = {};
}
