/*
 * A four-state machine moves the target between two markers. Click only starts a slide, Update
 * eases the target along, and Arrive snaps it to the marker and settles the state. Awake must find
 * all three transforms first, or the switch stays inert.
 */
#include "ui/controls/SlideSwitchPosition.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/base/Time.h"

using namespace eng;

ZEL_REGISTER(SlideSwitchPosition) {
    r.Field("target", &SlideSwitchPosition::target);
    r.Field("firstPosition", &SlideSwitchPosition::firstPosition);
    r.Field("secondPosition", &SlideSwitchPosition::secondPosition);
    r.Field("speed", &SlideSwitchPosition::speed);
    r.Field("hideObjectOnSecondPosition", &SlideSwitchPosition::hideObjectOnSecondPosition);
    r.Field("arrowHide", &SlideSwitchPosition::arrowHide);
    r.Field("arrowShow", &SlideSwitchPosition::arrowShow);
    r.Message("Click", &SlideSwitchPosition::Click);
}

void SlideSwitchPosition::Awake() {
    if (!target || !firstPosition || !secondPosition) {
        Log::Error("SlideSwitchPosition - missing parameters");
        return;
    }
    ready_ = true;
    const Vector3 p = target->position();
    const float d1 = (p - firstPosition->position()).sqrMagnitude();
    const float d2 = (p - secondPosition->position()).sqrMagnitude();
    // The starting side comes from where the scene placed the target; equal distances count as
    // second.
    state = d1 < d2 ? State::first : State::second;
    UpdateVisibleObjects();
}

void SlideSwitchPosition::UpdateVisibleObjects() {
    if (GameObject* h = hideObjectOnSecondPosition.get()) h->SetActive(state != State::second);
    GameObject* hide = arrowHide.get();
    GameObject* show = arrowShow.get();
    if (hide && show) {
        // The arrows swap on arrival, not at the click, while the object above reappears as soon
        // as the slide back starts.
        const bool away = state == State::first || state == State::first_to_second;
        hide->SetActive(away);
        show->SetActive(!away);
    }
}

void SlideSwitchPosition::Click() {
    if (!ready_) return;
    // A click during a slide is dropped, so a slide cannot be reversed halfway.
    if (state == State::first) state = State::first_to_second;
    else if (state == State::second) state = State::second_to_first;
    else return;
    UpdateVisibleObjects();
}

void SlideSwitchPosition::Arrive(State end) {
    target->SetPosition((end == State::second ? secondPosition : firstPosition)->position());
    state = end;
    UpdateVisibleObjects();
}

void SlideSwitchPosition::Update() {
    if (!ready_ || !target || !firstPosition || !secondPosition) return;
    if (state != State::first_to_second && state != State::second_to_first) return;
    const bool toSecond = state == State::first_to_second;
    const Vector3 goal = (toSecond ? secondPosition : firstPosition)->position();
    // With speed 5 and a 0.02 s frame, t is 0.1, a tenth of the remaining way. The clamp stops a
    // long frame from overshooting.
    const float t = std::clamp(Time::deltaTime() * speed, 0.0f, 1.0f);
    const Vector3 p = target->position();
    target->SetPosition(p + (goal - p) * t);
    // Easing alone only creeps towards the goal, so within 0.01 units (0.0001 squared) Arrive
    // finishes the slide.
    if ((goal - target->position()).sqrMagnitude() < 0.0001f) Arrive(toSecond ? State::second : State::first);
}

// Finishes an interrupted slide at once, so the switch never comes back stuck between markers.
void SlideSwitchPosition::OnDisable() {
    if (!ready_ || !target || !firstPosition || !secondPosition) return;
    if (state == State::first_to_second) Arrive(State::second);
    else if (state == State::second_to_first) Arrive(State::first);
}
