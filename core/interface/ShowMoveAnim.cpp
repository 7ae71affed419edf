/*
 * The first OnEnable works out both ends of the slide in local space; this and later enables put
 * the element at the start, and Update moves it to the end after startDelay.
 */
#include "core/interface/ShowMoveAnim.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Time.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"

using namespace eng;

ZEL_REGISTER(ShowMoveAnim) {
    r.Field("startPosition", &ShowMoveAnim::startPosition);
    r.Field("startDelay", &ShowMoveAnim::startDelay);
    r.Field("moveTime", &ShowMoveAnim::moveTime);
    r.Field("speedPow", &ShowMoveAnim::speedPow);
}

void ShowMoveAnim::OnEnable() {
    Transform* t = transform();
    // Done once only: on a later enable the element may have been stopped midway, and its position
    // would be taken for the end.
    if (init) {
        init = false;
        endPos = t->localPosition();
        if (GameObject* s = startPosition.get()) {
            // Moving there and back converts the start object's world position into this element's
            // local space.
            t->SetPosition(s->transform()->position());
            startPos = t->localPosition();
            t->SetLocalPosition(endPos);
        } else {
            moveTime = 0;
            startPos = endPos;
        }
    }
    if (moveTime != 0) {
        t->SetLocalPosition(startPos);
        startTime = Time::time();
        moving = true;
    } else {
        moving = false;
    }
}

void ShowMoveAnim::Update() {
    if (!moving || Time::time() - startTime <= startDelay) return;
    const float f = std::min((Time::time() - startTime - startDelay) / moveTime, 1.0f);
    if (f >= 1) {
        transform()->SetLocalPosition(endPos);
        moving = false;
        return;
    }
    // speedPow bends the motion: with 2, half the time covers a quarter of the way; with 0, the
    // element jumps to the end after the delay.
    transform()->SetLocalPosition(startPos + (endPos - startPos) * std::pow(f, speedPow));
}
