/*
 * Places the missile speed × delay ahead on each enable, 140 m with the defaults, and slides it
 * back along local z. Below 38 only the renderer goes off, so enabling the object again replays
 * the flight.
 */
#include "combat/warnings/FakeMissile.h"

#include "engine/base/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

using namespace eng;

ZEL_REGISTER(FakeMissile) {
    r.Field("speed", &FakeMissile::speed);
    r.Field("delay", &FakeMissile::delay);
}

void FakeMissile::Awake() { r = GetComponent<Renderer>(); }

void FakeMissile::OnEnable() {
    transform()->SetLocalPosition(Vector3(0, 0, speed * delay));
    if (Renderer* rend = r) rend->SetEnabled(true);
}

void FakeMissile::Update() {
    Vector3 p = transform()->localPosition();
    p.z -= speed * Time::deltaTime();
    transform()->SetLocalPosition(p);
    if (p.z < 38)
        if (Renderer* rend = r) rend->SetEnabled(false);
}
