/*
 * Draws once in Awake, so townAADeleteMul must have its value before the object is created.
 */
#include "core/conditions/RandomDelete.h"

#include "engine/math/Random.h"
#include "engine/scene/Reflect.h"
#include "missions/MissionGenerator.h"

ZEL_REGISTER(RandomDelete) { r.Field("deleteChancePercent", &RandomDelete::deleteChancePercent); }

void RandomDelete::Awake() {
    // The keep threshold: with deleteChancePercent 60 and a multiplier of 1.5, k is 1.5 * 40 = 60,
    // so a draw of 59 keeps the object and 60 deletes it. A threshold of zero or less always
    // deletes.
    const int k = static_cast<int>(MissionGenerator::townAADeleteMul * static_cast<float>(100 - deleteChancePercent));
    const int r = eng::Random::Range(0, 100);
    if (r >= k) eng::Object::Destroy(gameObject());
}
