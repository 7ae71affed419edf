/*
 * Start puts the rig at the target plus offset and sets a 40 degree pitch. Each Update then
 * applies zoom, drag and easing in that order, and a drag ends in UpdateDir so the target hears of
 * the new view axis at once.
 */
#include "core/motion/CameraFollow.h"

#include <cmath>

#include "engine/base/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "ui/input/MUI_Input.h"

using namespace eng;

ZEL_REGISTER(CameraFollow) {
    r.Field("target", &CameraFollow::target);
    r.Field("zoom", &CameraFollow::zoom);
    r.Field("offset", &CameraFollow::offset);
}

namespace {
// Local pitch in -180..180 (Euler angles read back as 0..360).
float Pitch(const Transform* t) {
    float x = t->localEulerAngles().x;
    return x > 180 ? x - 360 : x;
}
}  // namespace

void CameraFollow::Start() {
    Transform* t = target.get();
    if (t) transform()->SetPosition(t->position() + offset);
    Vector3 e = transform()->localEulerAngles();
    e.x = 40;
    transform()->SetLocalEulerAngles(e);
    UpdateDir();
}

void CameraFollow::UpdateDir() {
    Vector3 f = transform()->forward();
    f.y = 0;
    f = f.magnitude() > 0.00001f ? f.normalized() : Vector3::zero;
    // 0.71 is just above the cosine of 45 degrees, so X wins only when the view lies within about
    // 45 degrees of it. A flat view of (0.8, 0, 0.6) gives (1, 0, 0).
    if (std::fabs(f.x) > 0.71f)
        dir = Vector3(f.x > 0 ? 1.0f : -1.0f, 0, 0);
    else
        dir = Vector3(0, 0, transform()->right().x > 0 ? 1.0f : -1.0f);
    if (Transform* t = target.get()) t->gameObject()->SendMessage("UpdateDir", dir);
}

void CameraFollow::Update() {
    if (MUI_Input::zoom) {
        zoom = Mathf::Clamp(zoom - MUI_Input::zoomVal, 1.0f, 3.0f);
        transform()->SetLocalScale({zoom, zoom, zoom});
    }
    if (MUI_Input::drag) {
        transform()->Rotate(Vector3::up, MUI_Input::vDrag.x, Space::World);
        transform()->Rotate(Vector3::right, -MUI_Input::vDrag.y, Space::Self);
        Vector3 e = transform()->localEulerAngles();
        // Pitch makes the angle signed before clamping: 350 becomes -10 and clamps to 10, where
        // the raw value would clamp to 60.
        e.x = Mathf::Clamp(Pitch(transform()), 10.0f, 60.0f);
        transform()->SetLocalEulerAngles(e);
        UpdateDir();
    }
    // A 0.1 second frame covers 30% of the remaining way; the clamp keeps long frames from
    // overshooting.
    if (Transform* t = target.get())
        transform()->SetPosition(Vector3::Lerp(transform()->position(), t->position() + offset,
                                               Mathf::Clamp01(3 * Time::deltaTime())));
}
