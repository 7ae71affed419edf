/*
 * Fires timed salvoes along the launch points' own directions. Start sets the first firing time,
 * and Update, once it is reached, sets the next one before starting Salvo as a routine. Each
 * routine walks its own list of points, so several can run at once.
 */
#include "forces/ground/Artillery.h"

#include "combat/damage/Hull.h"
#include "combat/effects/FX_Effect.h"
#include "combat/effects/FX_Manager.h"
#include "combat/projectiles/Missile.h"
#include "combat/projectiles/MissileManager.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"

using namespace eng;

ZEL_REGISTER(Artillery) {
    r.Field("shootFX", &Artillery::shootFX);
    r.Field("missileModel", &Artillery::missileModel);
    r.Field("shootPos", &Artillery::shootPos);
    r.Field("rotationVariance", &Artillery::rotationVariance);
    r.Field("initialShootDelay", &Artillery::initialShootDelay);
    r.Field("shootDelayMin", &Artillery::shootDelayMin);
    r.Field("shootDelayMax", &Artillery::shootDelayMax);
    r.Field("delayBetweenShotsMin", &Artillery::delayBetweenShotsMin);
    r.Field("delayBetweenShotsMax", &Artillery::delayBetweenShotsMax);
}

// With an initial delay of 5 and a range of 2 to 4, salvoes start 7 to 9 seconds apart; the
// initial delay is added every time.
float Artillery::NextInterval() const { return initialShootDelay + Random::Range(shootDelayMin, shootDelayMax); }

void Artillery::Start() {
    hull = Hull::Get(transform());
    time = Time::time() + NextInterval();
}

void Artillery::Update() {
    if (time > Time::time()) return;
    // Counted from the start of this salvo, not its end: 6 points with pauses of 2 seconds take 12
    // seconds, so an interval of 7 lets two overlap.
    time = Time::time() + NextInterval();
    ++salvoes;
    StartRoutine(Salvo());
}

Routine Artillery::Salvo() {
    // A copy: the list may change while the salvo runs over several frames.
    const std::vector<Handle<Transform>> points = shootPos;
    for (const Handle<Transform>& hp : points) {
        Transform* p = hp.get();
        // A point that no longer exists is skipped but still costs its pause, so the rhythm of the
        // rest is unchanged.
        if (p) {
            const Vector3 pos = p->position();
            if (shootFX != eFX::none)
                if (FX_Effect* fx = FX_Manager::Get(shootFX, pos.x, pos.y, pos.z)) fx->transform()->SetRotation(p->rotation());
            if (missileModel != eMissileModel::none) {
                Hull* h = hull;
                if (Missile* m = MissileManager::Get(missileModel, h)) {
                    const float a = Random::Range(-rotationVariance, rotationVariance);
                    const float b = Random::Range(-rotationVariance, rotationVariance);
                    // The shells belong to the piece's side, so they never strike its own units.
                    const eParty side = h ? h->party : eParty::friend_;
                    m->Setup(pos, p->rotation() * Quaternion::Euler(a, b, 0), Vector3::zero, side, nullptr, -1);
                }
            }
        }
        co_await WaitForSeconds(Random::Range(delayBetweenShotsMin, delayBetweenShotsMax));
    }
}
