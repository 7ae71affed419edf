#include "menus/ShowWhenTutorial.h"

#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "menus/Tutorial.h"
#include "menus/TutorialPointer.h"
#include "ui/dialogs/MessageBox.h"

using namespace eng;

ZEL_REGISTER(ShowWhenTutorial) {
    r.Field("step", &ShowWhenTutorial::step);
    r.Field("pulse", &ShowWhenTutorial::pulse);
    r.Message("Show", &ShowWhenTutorial::Show);
    r.Message("Hide", &ShowWhenTutorial::Hide);
}

void ShowWhenTutorial::Show() {
    if (hidden) SetVisible(true);
}

void ShowWhenTutorial::Hide() {
    if (!hidden) SetVisible(false);
}

void ShowWhenTutorial::SetVisible(bool visible) {
    hidden = !visible;
    TutorialPointer::SetVisible(gameObject(), visible);
}

void ShowWhenTutorial::UpdateVisibleItem(Renderer* r) { TutorialPointer::UpdateVisibleItem(hidden, r); }
void ShowWhenTutorial::UpdateVisibleItem(Collider* c) { TutorialPointer::UpdateVisibleItem(hidden, c); }

void ShowWhenTutorial::Start() {
    if (!hidden) SetVisible(false);
    time = Time::time() - 1.0f;
    scale = transform()->localScale();
}

void ShowWhenTutorial::Update() {
    if (pulse && !hidden) transform()->SetLocalScale(TutorialPointer::PulseScale(scale, Time::time()));
    if (Time::time() < time) return;
    time = Time::time() + 0.1f;
    const bool box = MessageBox::IsOpen();
    if (!box && Tutorial::step > step + 5) {
        Object::Destroy(gameObject());
    } else if (!box && Tutorial::step == step) {
        Show();
    } else {
        Hide();
    }
}
