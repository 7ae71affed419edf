/*
 * Shows a pointer during any of several tutorial steps and destroys it once deleteStep is reached.
 * It pulses at each update, while visibility is decided every 0.2 seconds.
 */
#include "menus/ShowWhenTutorials.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/scene/Reflect.h"
#include "menus/Tutorial.h"

using namespace eng;

ZEL_REGISTER(ShowWhenTutorials) {
    r.Field("deleteStep", &ShowWhenTutorials::deleteStep);
    r.Field("steps", &ShowWhenTutorials::steps);
    r.Field("useUnscaledTime", &ShowWhenTutorials::useUnscaledTime);
    r.Field("hideIfObjectActive", &ShowWhenTutorials::hideIfObjectActive);
}

bool ShowWhenTutorials::CalcVisible() {
    return !steps.empty() && std::find(steps.begin(), steps.end(), Tutorial::step) != steps.end();
}

void ShowWhenTutorials::Update() {
    // useUnscaledTime affects the pulse alone; the check interval below runs on Time::time().
    Pulse(useUnscaledTime ? Time::unscaledTime() : Time::time());
    if (Time::time() < time) return;
    time = Time::time() + 0.2f;
    // Tested first, so deleteStep removes the pointer even if steps also lists it.
    if (Tutorial::step >= deleteStep) {
        Object::Destroy(gameObject());
        return;
    }
    for (const auto& h : hideIfObjectActive) {
        // One active object is enough to hide the pointer, whatever the step.
        if (GameObject* go = h.get(); go && go->activeSelf()) {
            Hide();
            return;
        }
    }
    if (CalcVisible())
        Show();
    else
        Hide();
}
