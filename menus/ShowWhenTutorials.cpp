#include "menus/ShowWhenTutorials.h"

#include <algorithm>

#include "engine/base/Time.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "menus/Tutorial.h"
#include "menus/TutorialPointer.h"

using namespace eng;

ZEL_REGISTER(ShowWhenTutorials) {
    r.Field("deleteStep", &ShowWhenTutorials::deleteStep);
    r.Field("steps", &ShowWhenTutorials::steps);
    r.Field("pulse", &ShowWhenTutorials::pulse);
    r.Field("useUnscaledTime", &ShowWhenTutorials::useUnscaledTime);
    r.Field("hideIfObjectActive", &ShowWhenTutorials::hideIfObjectActive);
    r.Message("Show", &ShowWhenTutorials::Show);
    r.Message("Hide", &ShowWhenTutorials::Hide);
}

void ShowWhenTutorials::Show() {
    if (hidden) SetVisible(true);
}

void ShowWhenTutorials::Hide() {
    if (!hidden) SetVisible(false);
}

void ShowWhenTutorials::SetVisible(bool visible) {
    hidden = !visible;
    TutorialPointer::SetVisible(gameObject(), visible);
}

void ShowWhenTutorials::UpdateVisibleItem(Renderer* r) { TutorialPointer::UpdateVisibleItem(hidden, r); }
void ShowWhenTutorials::UpdateVisibleItem(Collider* c) { TutorialPointer::UpdateVisibleItem(hidden, c); }

bool ShowWhenTutorials::CalcVisible() {
    return !steps.empty() && std::find(steps.begin(), steps.end(), Tutorial::step) != steps.end();
}

void ShowWhenTutorials::Start() {
    if (!hidden) SetVisible(false);
    time = Time::time() - 1.0f;
    scale = transform()->localScale();
}

void ShowWhenTutorials::Update() {
    if (pulse && !hidden)
        transform()->SetLocalScale(
            TutorialPointer::PulseScale(scale, useUnscaledTime ? Time::unscaledTime() : Time::time()));
    if (Time::time() < time) return;
    time = Time::time() + 0.2f;
    if (Tutorial::step >= deleteStep) {
        Object::Destroy(gameObject());
        return;
    }
    for (const auto& h : hideIfObjectActive) {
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
