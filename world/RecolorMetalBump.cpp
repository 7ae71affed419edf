/*
 * Randomises two kinds of object at start: one gets a triple of its listed colours written into
 * its materials, the other a pose for its two transforms. The colour work ends with Start, while
 * the searchlight goes on in Update, where a timer redraws both speeds together and the nod
 * reverses at its limits.
 */
#include "world/RecolorMetalBump.h"

#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Reflect.h"

using namespace eng;

ZEL_REGISTER(RecolorMetalBump) {
    r.Field("colors", &RecolorMetalBump::colors);
    r.Field("materialIdx", &RecolorMetalBump::materialIdx);
    r.Field("rand", &RecolorMetalBump::rand);
}
ZEL_REGISTER(SpotlightTurret) {
    r.Field("turret", &SpotlightTurret::turret);
    r.Field("barrel", &SpotlightTurret::barrel);
}

void RecolorMetalBump::Start() {
    if (colors.size() < 3) return;
    const int variants = static_cast<int>(colors.size() / 3);
    // A value already in range is kept, so a variant handed over through InitRand before Start
    // survives. With 9 colours there are 3 variants, and variant 2 uses entries 6 to 8.
    if (rand < 0 || rand >= variants) rand = Random::Range(0, variants);
    auto* r = GetComponent<Renderer>();
    if (!r) return;
    const std::vector<Material*> mats = r->materials();
    for (size_t i = 0; i < mats.size(); ++i) {
        if (materialIdx >= 0 && static_cast<int>(i) != materialIdx) continue;
        mats[i]->SetColor("_SndColorR", colors[3 * rand]);
        mats[i]->SetColor("_SndColorG", colors[3 * rand + 1]);
        mats[i]->SetColor("_SndColorB", colors[3 * rand + 2]);
    }
}

void SpotlightTurret::Start() {
    // -80 to -41 degrees equal 280 to 319 in the 0 to 360 form that Update compares with.
    if (barrel) barrel->SetLocalEulerAngles(Vector3(static_cast<float>(Random::Range(-80, -40)), 0, 0));
    if (turret) turret->SetLocalEulerAngles(Vector3(0, static_cast<float>(Random::Range(0, 360)), 0));
    // A time in the past makes the first Update draw speeds at once instead of leaving both at
    // zero.
    time = Time::time() - 1;
    speedX = speedY = Vector3::zero;
}

void SpotlightTurret::Update() {
    const float now = Time::time();
    if (time < now) {
        time = now + static_cast<float>(Random::Range(5, 15));
        speedY.y = static_cast<float>(Random::Range(-50, 50));
        speedX.x = static_cast<float>(Random::Range(1, 5));
    }
    const float dt = Time::deltaTime();
    if (barrel) {
        const float a = barrel->localEulerAngles().x;
        if (dir < 0 && a < 290) dir = 1;
        else if (dir > 0 && a > 320) dir = -1;
        barrel->SetLocalEulerAngles(barrel->localEulerAngles() + speedX * (dt * dir));
    }
    if (turret) turret->SetLocalEulerAngles(turret->localEulerAngles() + speedY * dt);
}
