/*
 * Pulses at each update but compares the tutorial step only every 0.1 seconds.
 */
#include "menus/ShowWhenTutorial.h"

#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "menus/Tutorial.h"
#include "ui/dialogs/MessageBox.h"

using namespace eng;

ZEL_REGISTER(ShowWhenTutorial) { r.Field("step", &ShowWhenTutorial::step); }

void ShowWhenTutorial::Update() {
    Pulse(Time::time());
    if (Time::time() < time) return;
    time = Time::time() + 0.1f;
    const bool box = MessageBox::IsOpen();
    // With step 3 the pointer is hidden at steps 4 to 8 and destroyed from 9 on; an open message
    // box delays the removal.
    if (!box && Tutorial::step > step + 5) {
        Object::Destroy(gameObject());
    } else if (!box && Tutorial::step == step) {
        Show();
    } else {
        Hide();
    }
}
