/*
 * Repeats the press test of MUI_Button in each frame for held touches, or for the held mouse
 * button when there are no touches, whatever the touch phase.
 */
#include "ui/controls/MUI_Continous.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "ui/controls/MUI_Button.h"

using namespace eng;

ZEL_REGISTER(MUI_Continous) {}

void MUI_Continous::Update() {
    if (Input::touchCount() > 0) {
        for (const Touch& t : Input::touches())
            if (MUI_Button::CastAndClick(gameObject(), t.position)) return;
        return;
    }
    if (Input::GetMouseButton(0)) MUI_Button::CastAndClick(gameObject(), Vector2(Input::mousePosition()));
}
