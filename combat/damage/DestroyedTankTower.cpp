/*
 * Settles the look of a tank wreck once, at its start. Start chooses at random between a prepared
 * arrangement and a turned turret, and takes the turret whenever fewer than two arrangements are
 * set. The arrangement route draws on a counter shared by the wrecks, so successive ones get
 * different arrangements.
 */
#include "combat/damage/DestroyedTankTower.h"

#include "engine/math/Random.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(DestroyedTankTower) {
    r.Field("tower", &DestroyedTankTower::tower);
    r.Field("barrel", &DestroyedTankTower::barrel);
    r.Field("barrelLOD", &DestroyedTankTower::barrelLOD);
    r.Field("towerLOD", &DestroyedTankTower::towerLOD);
    r.Field("scenes", &DestroyedTankTower::scenes);
}

using eng::Transform;
using eng::Vector3;

void DestroyedTankTower::Start() {
    if (eng::Random::Range(0, 2) == 1 && scenes.size() > 1) ShowScene();
    else TurnTurret();
}

void DestroyedTankTower::ShowScene() {
    // Only this route advances the counter. With 4 arrangements, index 5 shows number 1. The
    // modulo needs a non-empty list, which the size check in Start guarantees.
    const int32_t i = sceneIndex;
    sceneIndex = i + 1 >= 61 ? 0 : i + 1;
    if (Transform* t = tower.get()) t->gameObject()->SetActive(false);
    if (Transform* t = towerLOD.get()) t->gameObject()->SetActive(false);
    const size_t pick = static_cast<size_t>(i) % scenes.size();
    for (size_t k = 0; k < scenes.size(); ++k)
        if (Transform* s = scenes[k].get()) s->gameObject()->SetActive(k == pick);
    if (Transform* s = scenes[pick].get()) {
        if (Transform* t = tower.get()) t->SetPositionAndRotation(s->position(), s->rotation());
        if (Transform* t = towerLOD.get()) t->SetPositionAndRotation(s->position(), s->rotation());
    }
}

void DestroyedTankTower::TurnTurret() {
    const float a = 15.0f * static_cast<float>(eng::Random::Range(-8, 8));
    // Both detail levels get the same angle, so the turret does not jump when they swap.
    if (Transform* t = tower.get()) t->Rotate(Vector3(0, a, 0), eng::Space::Self);
    if (Transform* t = towerLOD.get()) t->Rotate(Vector3(0, a, 0), eng::Space::Self);
    const float drop = a < 16 ? 12.0f : 6.0f;
    if (Transform* t = barrel.get()) t->Rotate(Vector3(drop, 0, 0), eng::Space::Self);
    if (Transform* t = barrelLOD.get()) t->Rotate(Vector3(drop, 0, 0), eng::Space::Self);
}
