/*
 * Checks the player's plane once a second against a circle around the origin and runs a countdown
 * while it flies outward beyond the edge. Start hides the arrows, fetches the text and starts the
 * routine that calls Check. A check may refill the counter, set it from the distance or take one
 * off it, so its value carries over to the next one.
 */
#include "missions/ReturnToMissionArea.h"

#include <algorithm>

#include "core/localization/Trl.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "flight/aircraft/PlaneBody.h"
#include "flight/PlaneSteering.h"
#include "flight/hud/Message.h"
#include "missions/Mission.h"

using namespace eng;

ZEL_REGISTER(ReturnToMissionArea) {
    r.Field("arrowRight", &ReturnToMissionArea::arrowRight);
    r.Field("arrowLeft", &ReturnToMissionArea::arrowLeft);
}

void ReturnToMissionArea::Start() {
    Hide(arrowRight.get());
    Hide(arrowLeft.get());
    text = Trl::Get("tReturntoMissionArea");
    StartRoutine(CheckRoutine());
}

void ReturnToMissionArea::Hide(GameObject* go) {
    if (go) go->SetActive(false);
}

Routine ReturnToMissionArea::CheckRoutine() {
    co_await WaitForSeconds(5);
    for (;;) {
        Check();
        co_await WaitForSeconds(1);
    }
}

int ReturnToMissionArea::CounterHeadingBack(float d) {
    // Falls from 1 at the edge to 0 at 6000: at 5250 it is (5250 - 6000) / (4500 - 6000) = 0.5, so
    // the counter becomes 5.
    const float share = std::clamp((d - MAX_ALERT_DISTANCE) / (MIN_ALERT_DISTANCE - MAX_ALERT_DISTANCE), 0.0f, 1.0f);
    return Mathf::RoundToInt(share * 10);
}

void ReturnToMissionArea::Check() {
    PlaneBody* plane = PlaneSteering::GetPlane();
    if (!plane) return;
    Hide(arrowRight.get());
    Hide(arrowLeft.get());
    // Once the end window is open the sortie is over: no countdown, no damage behind the window.
    if (Mission::EndWindowShown()) return;
    Transform* t = plane->transform();
    const Vector3 p = t->position();
    // Height is dropped, so climbing does not count as distance.
    const Vector3 out(p.x, 0, p.z);
    const float d = out.magnitude();
    if (d <= MIN_ALERT_DISTANCE) {
        counter = 10;
        return;
    }
    if (Vector3::Dot(t->forward(), out) <= 0) {
        counter = CounterHeadingBack(d);
        return;
    }
    // Starting from 10, the first outward check shows 9, the tenth shows 0 and the eleventh sends
    // the hit.
    if (--counter < 0) {
        plane->gameObject()->SendMessage("Hit", kOutOfAreaDamage);
        return;
    }
    // Lasts longer than the one second between checks, so the banner does not blink.
    Message::Show(text + " " + std::to_string(counter) + "s", 1.2f);
    // Turning away from the outward direction brings the plane back.
    GameObject* arrow = Vector3::Dot(t->right(), out) > 0 ? arrowLeft.get() : arrowRight.get();
    if (arrow) arrow->SetActive(true);
}
