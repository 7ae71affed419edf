/*
 * Compares the tutorial's step with its own threshold once at creation and then on each change of
 * step. Hiding is undone a single time, after which the component switches itself off.
 */
#include "menus/HideWhenTutorialBelow.h"

#include "engine/scene/Reflect.h"
#include "menus/Tutorial.h"
#include "menus/TutorialPointer.h"

using namespace eng;

ZEL_REGISTER(HideWhenTutorialBelow) {
    r.Field("step", &HideWhenTutorialBelow::step);
    r.Field("target", &HideWhenTutorialBelow::target);
    r.Field("destroy", &HideWhenTutorialBelow::destroy);
}

void HideWhenTutorialBelow::Awake() {
    if (!target.get()) target = Handle<GameObject>(gameObject());
    lastStep = Tutorial::step;
    // Step already reached: the target is left as it is and no updates are needed.
    if (Tutorial::step >= step) {
        SetEnabled(false);
        return;
    }
    if (destroy) {
        Object::Destroy(target.get());
        // With the target removed there is nothing to show later.
        SetEnabled(false);
    } else {
        SetShown(false);
    }
}

void HideWhenTutorialBelow::SetShown(bool shown) {
    GameObject* t = target.get();
    if (!t) return;
    // Deactivating its own object would stop this component too, so that one is only switched off.
    if (t == gameObject())
        TutorialPointer::SwitchObject(t, shown);
    else
        t->SetActive(shown);
}

void HideWhenTutorialBelow::Update() {
    if (Tutorial::step == lastStep) return;
    lastStep = Tutorial::step;
    if (lastStep < step) return;
    // Switched off for good here, so a later fall below the threshold doesn't hide the target
    // again.
    SetEnabled(false);
    SetShown(true);
}
