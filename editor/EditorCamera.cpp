/*
 * Gathers a frame's input from mouse, touch and keys into one move vector, a heading and a pitch,
 * and applies them together at the end of Update, where the limits are enforced. Two-finger
 * gestures keep state between frames, because a gesture is first recognised and then held to one
 * kind of motion. ResetCamera starts a countdown to the slow circling, and player input replaces
 * that countdown with autoAnimDelayAfterMove.
 */
#include "editor/EditorCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "engine/text/Number.h"
#include "ui/input/MUI_Input.h"
#include "ui/layout/MUI_Screen.h"
#include "ui/scroll/MUI_ClippedScroll.h"
#include "ui/scroll/MUI_Scroll.h"

using namespace eng;

ZEL_REGISTER(EditorCamera) {}

void EditorCamera::Awake() { instance = Handle<EditorCamera>(this); }

void EditorCamera::OnDestroy() {
    // Clears the shared handle only if it still points here, so a camera that registered later
    // stays registered.
    if (instance.get() == this) instance = {};
}

void EditorCamera::Start() { ResetCamera(); }

void EditorCamera::ResetCamera() {
    transform()->SetPosition({0, 1000, 0});
    transform()->SetLocalEulerAngles({45, 0, 0});
    autoAnimDelay = autoAnimStartDelay;
}

// Uses the heading alone, so looking down does not shorten the step and y stays 0. At a heading of
// 90 degrees, (0, 1) becomes (1, 0, 0).
Vector3 EditorCamera::RotateY(Vector2 v) const {
    const float psi = transform()->eulerAngles().y * Mathf::Deg2Rad;
    const float s = std::sin(psi), c = std::cos(psi);
    return {s * v.y + c * v.x, 0, c * v.y - s * v.x};
}

namespace {

// Fingers almost on the same spot give no usable direction; zero marks that case for the caller.
Vector2 NormalOrZero(Vector2 v) { return v.magnitude() < 0.00001f ? Vector2() : v.normalized(); }

std::string F(float v) { return Number::ToString(v); }

}  // namespace

void EditorCamera::TwoFingerStep(float screenH, float& zoom, float& heading, float& pitch) {
    const Touch t0 = Input::GetTouch(0), t1 = Input::GetTouch(1);
    auto moving = [](TouchPhase p) { return p == TouchPhase::Moved || p == TouchPhase::Stationary; };
    // Both fingers must be down and at least one must have moved, which skips frames where a
    // finger lands or lifts.
    if (!moving(t0.phase) || !moving(t1.phase) || (t0.phase != TouchPhase::Moved && t1.phase != TouchPhase::Moved)) return;
    const Vector2 cur = t0.position - t1.position;
    const Vector2 prev = (t0.position - t0.deltaPosition) - (t1.position - t1.deltaPosition);
    const Vector2 curN = NormalOrZero(cur), prevN = NormalOrZero(prev);
    // Once a kind of motion is chosen, the other two are ignored until the touch count is no
    // longer two.
    if (rotating) {
        if (curN != Vector2() && prevN != Vector2()) heading += Vector2::SignedAngle(prevN, curN);
    } else if (loweringAngle) {
        // Only the first finger's vertical travel counts: a tenth of the screen height tilts by 15
        // degrees.
        pitch += t0.deltaPosition.y * dragAngleMul / screenH;
    } else if (zooming) {
        zoom += (cur.magnitude() - prev.magnitude()) * 50 / static_cast<float>(std::max(1, RenderSystem::screenHeight()));
    } else {
        // Three zero vectors mean that no starting point has been stored yet.
        if (prevRotatingDir == Vector2() && prevLoweringPos == Vector2() && prevZoomingDist == Vector2()) {
            prevRotatingDir = prevN;
            prevLoweringPos = t0.position;
            prevZoomingDist = prev;
        }
        // Compared with the stored start instead of the last frame, so a slow gesture adds up
        // until it passes a threshold.
        const float a = std::abs(Vector2::SignedAngle(curN, prevRotatingDir));
        const float dz = cur.magnitude() - prevZoomingDist.magnitude();
        const float dx = std::abs(t0.position.x - prevLoweringPos.x), dy = std::abs(t0.position.y - prevLoweringPos.y);
        Log::Info("EDCAM: angleDelta=" + F(a) + " touchDelta=" + F(dz) + " dx=" + F(dx) + " dy=" + F(dy));
        if (dz > 0.05f * screenH) {
            zooming = true;
            Log::Info("EDCAM: -> zooming");
        } else if (a > 3) {
            rotating = true;
            Log::Info("EDCAM: -> rotating");
        } else if (dy > 0.05f * screenH && dy > 5 * dx) {
            // The drag must be mostly vertical: on a screen 1000 high, more than 50 up or down and
            // over five times the sideways travel.
            loweringAngle = true;
            Log::Info("EDCAM: -> loweringAngle");
        }
    }
}

void EditorCamera::Update() {
    Vector3 move;
    float heading = 0, pitch = 0;
    const float screenH = static_cast<float>(std::max(1, MUI_Screen::height()));
    Transform* t = transform();

    float zoom = MUI_Input::MouseScrollWheel() * 2.5f;
    // Over an active scroll area the wheel belongs to that area, not to the camera height.
    if (zoom != 0 && MUI_ClippedScroll::GetActiveScroll(Vector2(Input::mousePosition()))) zoom = 0;

    if (MUI_Input::drag && !MUI_Input::moveSlider && !MUI_Scroll::IsAnyScrollActive()) {
        // Panning speeds up with height: the factor is 1 at 500 and 2 at 1200, where a drag over
        // one full screen height moves 1400 units.
        const float f = (t->position().y - 500) / 700 + 1;
        move -= RotateY(Vector2(f * MUI_Input::vDrag.x * dragPosMul / screenH, f * MUI_Input::vDrag.y * dragPosMul / screenH));
    }

    if (Input::touchCount() == 2) {
        TwoFingerStep(screenH, zoom, heading, pitch);
    } else if (rotating || loweringAngle || zooming) {
        Log::Info("EDCAM: -> reset");
        rotating = loweringAngle = zooming = false;
        prevRotatingDir = prevLoweringPos = prevZoomingDist = Vector2();
    }

    const Vector2 mouse(Input::mousePosition());
    // Storing the position on the press makes the first difference zero, so the view does not
    // jump.
    if (Input::GetMouseButtonDown(1)) rmbDragPos = mouse;
    if (Input::GetMouseButton(1)) {
        const Vector2 d = mouse - rmbDragPos;
        heading += d.x * dragAngleMul / screenH;
        pitch -= d.y * dragAngleMul / screenH;
        rmbDragPos = mouse;
    }

    const float dt = Time::unscaledDeltaTime();
    if (Input::GetKey(KeyCode::KeypadDivide)) heading -= kbdAngleMul * dt;
    else if (Input::GetKey(KeyCode::KeypadMultiply)) heading += kbdAngleMul * dt;
    if (Input::GetKey(KeyCode::PageUp)) pitch -= kbdAngleMul * dt;
    else if (Input::GetKey(KeyCode::PageDown)) pitch += kbdAngleMul * dt;
    const float h = Input::GetKey(KeyCode::LeftArrow) ? -1.0f : Input::GetKey(KeyCode::RightArrow) ? 1.0f : 0.0f;
    const float v = Input::GetKey(KeyCode::UpArrow) ? 1.0f : Input::GetKey(KeyCode::DownArrow) ? -1.0f : 0.0f;
    // Turned by the heading, so the up arrow moves the way the camera faces.
    if (h != 0 || v != 0) move += RotateY(Vector2(h * dt * kbdPosMul, v * dt * kbdPosMul));
    if (Input::GetKey(KeyCode::KeypadPlus)) move.y += kbdPosMul * dt;
    else if (Input::GetKey(KeyCode::KeypadMinus)) move.y -= kbdPosMul * dt;

    // Zoom changes height, faster from high up: a wheel step of 1 gives 2.5 zoom, which is 125
    // units at height 500 and 250 at 1500.
    move.y += zoom * zoomPosMul * ((t->position().y - 500) / 1000 + 1);

    // Must come before the circling adds its own motion, or the circling would count as player
    // input and stop itself.
    if (move.sqrMagnitude() >= 1e-10f || heading * heading + pitch * pitch >= 1e-10f) autoAnimDelay = autoAnimDelayAfterMove;

    if (autoAnimDelay > 0) {
        autoAnimDelay -= Time::deltaTime();
        // Stops at exactly 0, the value the next test looks for; a negative delay passes both
        // tests and keeps the camera still.
        if (autoAnimDelay < 0) autoAnimDelay = 0;
    }
    if (autoAnimDelay == 0) {
        // Moving forward while turning draws the circle: 30 units and 3 degrees per second make a
        // full turn in 120 seconds with a radius of about 573.
        heading += autoAnimAngleSpeed * Time::deltaTime();
        move += RotateY(Vector2(0, autoAnimPosSpeed * Time::deltaTime()));
    }

    Vector3 p = t->position() + move;
    p.x = std::clamp(p.x, -maxXZ, maxXZ);
    p.z = std::clamp(p.z, -maxXZ, maxXZ);
    p.y = std::clamp(p.y, minHeight, maxHeight);
    t->SetPosition(p);
    // Turning about the world's up axis keeps the horizon level however far the camera is tilted.
    t->Rotate(Vector3::up, heading, Space::World);
    // Read after the turn, so writing the angles back keeps the new heading.
    Vector3 e = t->localEulerAngles();
    // Angles above 180 are made negative before clamping: 350 becomes -10 and is limited to 0, not
    // to maxPitch.
    float x = e.x > 180 ? e.x - 360 : e.x;
    e.x = std::clamp(x + pitch, 0.0f, maxPitch);
    t->SetLocalEulerAngles(e);
}
