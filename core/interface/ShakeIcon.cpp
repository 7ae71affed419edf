/*
 * Alternates two countdowns, stopedTime for waiting and shakingTime for wobbling, each starting
 * the other when it runs out. With the defaults, wobbles start at about 3, 8, 13 and so on up to
 * 58 seconds.
 */
#include "core/interface/ShakeIcon.h"

#include <cmath>

#include "engine/base/Time.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"

using namespace eng;

ZEL_REGISTER(ShakeIcon) {
    r.Field("initDelay", &ShakeIcon::initDelay);
    r.Field("shakeTime", &ShakeIcon::shakeTime);
    r.Field("stopTime", &ShakeIcon::stopTime);
    r.Field("shakeSpeed", &ShakeIcon::shakeSpeed);
    r.Field("shakeAngle", &ShakeIcon::shakeAngle);
    r.Field("maxTime", &ShakeIcon::maxTime);
}

void ShakeIcon::Awake() { stopedTime = initDelay; }

void ShakeIcon::Update() {
    const float dt = Time::deltaTime();
    timeSum += dt;
    if (stopedTime > 0) {
        stopedTime -= dt;
        // Past maxTime no wobble is started and stopedTime stays at or below 0, which ends the
        // cycle.
        if (stopedTime <= 0 && (maxTime == 0 || maxTime > timeSum)) {
            stopedTime = 0;
            shakingTime = shakeTime;
        }
    }
    if (shakingTime > 0) {
        shakingTime -= dt;
        const float b = std::sin(rotate * shakeSpeed);
        rotate += dt;
        Vector3 e = transform()->localEulerAngles();
        if (shakingTime <= 0) {
            shakingTime = 0;
            stopedTime = stopTime;
            // The last step levels the icon, so it doesn't rest at a tilt.
            e.z = 0;
        } else {
            e.z = shakeAngle * b;
        }
        transform()->SetLocalEulerAngles(e);
    }
}
