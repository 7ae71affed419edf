/*
 * Paces how often the aircraft in the player's rocket sight is told that it is targeted. Each
 * check first sets the next pause, and a check that finds no fitting target then replaces it with
 * 2 s.
 */
#include "combat/flares/NotifyFlares.h"

#include "combat/damage/Hull.h"
#include "combat/flares/FlareDefenseSystem.h"
#include "engine/math/Random.h"
#include "engine/scene/Reflect.h"
#include "engine/base/Time.h"
#include "flight/CrosshairAimRocket.h"
#include "flight/aircraft/PlaneBody.h"
#include "flight/PlaneSteering.h"

ZEL_REGISTER(NotifyFlares) {}

using eng::Random;
using eng::Time;

void NotifyFlares::Awake() { time = Time::time() + 2; }

void NotifyFlares::ShortSleep() { time = Time::time() + Random::Range(0.05f, 0.2f); }

void NotifyFlares::EndOfSeriesSleep() {
    count = 0;
    time = Time::time() + Random::Range(1.5f, 4.0f);
}

void NotifyFlares::Sleep(float) { time = Time::time() + 2; }

void NotifyFlares::FixedUpdate() {
    const float now = Time::time();
    PlaneBody* player = PlaneSteering::GetPlane();
    if (now < time || !player) return;
    // Three checks are followed by 0.05 to 0.2 s each; the fourth resets the count and pauses for
    // 1.5 to 4 s.
    if (++count > 3) EndOfSeriesSleep();
    else ShortSleep();
    Hull* target = CrosshairAimRocket::aimTarget.get();
    FlareDefenseSystem* flares = target ? target->gameObject()->GetComponent<FlareDefenseSystem>() : nullptr;
    if (target && PlaneSteering::IsInCircle(target) && player->HasAAGuidedRockets() && flares) {
        flares->NotifyInTargetIndicator();
        return;
    }
    time = now + 2;
}
