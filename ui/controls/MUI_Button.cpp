/*
 * Polls touches and the mouse in each frame and turns a fresh press on its own collider into a
 * "Click" message. CastAndClick holds the ray test, so other buttons can share it.
 */
#include "ui/controls/MUI_Button.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "ui/input/MUI_Input.h"

using namespace eng;

ZEL_REGISTER(MUI_Button) {}

bool MUI_Button::CastAndClick(GameObject* owner, Vector2 p) {
    const Camera* cam = MUI_Input::GetCamera();
    // Without a camera no touch can be tested, so true makes the caller stop looping.
    if (!cam) return true;
    RaycastHit hit;
    if (!Physics::Raycast(cam->ScreenPointToRay(Vector3(p.x, p.y, 0)), hit, 100.0f, MUI_Input::MUIlayerMask)) return false;
    if (hit.collider->gameObject() != owner) return false;
    owner->SendMessage("Click", {}, SendMessageOptions::RequireReceiver);
    MUI_Input::blockZoom = 2;
    return true;
}

void MUI_Button::Update() {
    if (Input::touchCount() > 0) {
        for (const Touch& t : Input::touches())
            if (t.phase == TouchPhase::Began && CastAndClick(gameObject(), t.position)) return;
        // While fingers are down the mouse is not read, so one press is not handled twice.
        return;
    }
    if (Input::GetMouseButtonDown(0)) CastAndClick(gameObject(), Vector2(Input::mousePosition()));
}
