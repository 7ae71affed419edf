/*
 * Eases a pivot and its child camera towards shared static targets, then lets drag, pinch and
 * gamepad input adjust the view. LookAtPlane sets the targets and starts the turn routine, while
 * Update moves the pivot and the zoom each frame. Input waits until the zoom is nearly there, no
 * lock is held and the turn has ended. The pitch lives in viewV and the distance in zoom, and both
 * are written back to the transforms after each change.
 */
#include "menus/BaseCamera.h"

#include <algorithm>
#include <cmath>

#include "core/config/MUI_data.h"
#include "core/input/ControllerInput.h"
#include "engine/base/Log.h"
#include "engine/base/TestReset.h"
#include "engine/base/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Reflect.h"
#include "flight/PlaneCamera.h"
#include "ui/input/MUI_Input.h"
#include "ui/scroll/MUI_ClippedScroll.h"
#include "ui/scroll/MUI_Scroll.h"

using eng::Mathf;
using eng::Quaternion;
using eng::Vector3;

ZEL_REGISTER(BaseCamera) {
    r.Field("screenshots", &BaseCamera::screenshots);
    r.Field("switchZoom", &BaseCamera::switchZoom);
    r.Field("cam", &BaseCamera::cam);
    r.Field("inside", &BaseCamera::inside);
    r.Field("outside", &BaseCamera::outside);
    r.Message("LookDown", &BaseCamera::LookDown);
}

// These statics outlive any single camera, so they have to be put back between tests.
[[maybe_unused]] static const bool kBaseCameraTestReset = eng::TestReset::Register(20, [] {
    BaseCamera::newPos = Vector3::zero;
    BaseCamera::newRot = Quaternion::identity;
    BaseCamera::newZoom = 100;
    BaseCamera::viewV = 12;
    BaseCamera::zoom = 100;
    BaseCamera::zoomMax = 250;
    BaseCamera::zoomMin = 70;
    BaseCamera::zoomHMax = 14;
    BaseCamera::zoomHMin = 14;
    BaseCamera::viewMin = 6;
    BaseCamera::changeView = 0;
});

namespace {
/// Clamps with the lower limit winning when the two cross.
float ClampLowWins(float v, float lo, float hi) { return std::max(lo, std::min(v, hi)); }
/// Euler angles read back in 0..360; a pitch above the horizon is negative.
float SignedAngle(float a) { return a > 180 ? a - 360 : a; }
}  // namespace

void BaseCamera::Awake() {
    instance = eng::Handle<BaseCamera>(this);
    // Starting with the target at the pivot's own place keeps Update from pulling it towards a
    // point left by an earlier scene.
    newPos = transform()->position();
    viewV = SignedAngle(transform()->localEulerAngles().x);
    if (cam) PlaneCamera::t = cam;
}

void BaseCamera::OnDestroy() {
    // Cleared only if it still names this camera, so a newer one that has registered itself stays
    // reachable.
    if (instance.get() == this) instance = {};
}

// A null transform changes nothing. Without a live camera the targets are still stored, but no
// turn is started.
void BaseCamera::LookAtPlane(const eng::Transform* t, float z) {
    if (!t) return;
    newPos = t->position();
    newRot = t->rotation();
    newZoom = z;
    if (BaseCamera* c = instance.get()) c->StartRoutine(c->LookDownC());
}

void BaseCamera::UpdateViewParams() {
    if (BaseCamera* c = instance.get(); c && c->inside && c->inside->activeSelf()) changeView = 30;
}

void BaseCamera::IncreaseCameraLock() {
    if (BaseCamera* c = instance.get()) ++c->lockCameraCounter;
}

// Locks nest: each increase needs one decrease, and input returns when the count is back at 0. A
// surplus decrease is logged and leaves the count alone.
void BaseCamera::DecreaseCameraLock() {
    BaseCamera* c = instance.get();
    if (!c) return;
    if (c->lockCameraCounter <= 0) {
        eng::Log::Error("BaseCamera: Invalid counter");
        return;
    }
    --c->lockCameraCounter;
}

void BaseCamera::LookDown() { StartRoutine(LookDownC()); }

eng::Routine BaseCamera::LookDownC() {
    blockView = true;
    float t = 1.5f;
    while (t > 0) {
        const float dt = eng::Time::deltaTime();
        // newRot is read every frame, so a target changed midway is followed. With short frames
        // about 5 percent of the angle is left after the 1.5 seconds, since exp(-3) is 0.05.
        transform()->SetRotation(Quaternion::Slerp(transform()->rotation(), newRot, 2 * dt));
        t -= dt;
        co_await eng::NextFrame();
    }
    // The turn bypassed viewV, so the pitch is read back here; otherwise the next drag would jump
    // to the old angle.
    viewV = SignedAngle(transform()->localEulerAngles().x);
    blockView = false;
}

bool BaseCamera::InsideShown() const { return inside && inside->activeSelf(); }

// The pitch range is viewMin to 70 degrees with the interior shown and 0 to 25 outside.
float BaseCamera::ClampPitch(float v) const { return InsideShown() ? Mathf::Clamp(v, viewMin, 70.0f) : Mathf::Clamp(v, 0.0f, 25.0f); }

void BaseCamera::ApplyPitch() {
    const Vector3 e = transform()->localEulerAngles();
    transform()->SetLocalEulerAngles(Vector3(viewV, e.y, e.z));
}

void BaseCamera::ApplyZoom() {
    if (eng::Transform* c = cam.get()) {
        Vector3 p = c->localPosition();
        // The camera sits behind the pivot: a zoom of 100 gives a local z of -100.
        p.z = -zoom;
        c->SetLocalPosition(p);
    }
}

void BaseCamera::Update() {
    const float dt = eng::Time::deltaTime();
    const float udt = eng::Time::unscaledDeltaTime();
    eng::Transform* pivot = transform();
    pivot->SetPosition(Vector3::Lerp(pivot->position(), newPos, Mathf::Clamp01(2 * dt)));

    if (newZoom > 0) {
        // Clamped, so a long frame (a loading stall) lands on the target instead of past it.
        const float f = Mathf::Clamp01(2 * dt);
        // With zoom 100, target 250 and a 0.02 second frame, f is 0.04 and the new zoom is 96 + 10
        // = 106.
        zoom = (1 - f) * zoom + f * newZoom;
        ApplyZoom();
        const bool in = zoom <= switchZoom;
        if (inside) inside->SetActive(in);
        if (outside) outside->SetActive(!in);
        const float d = std::fabs(zoom - newZoom);
        // Below 0.05 the transition ends and the zoom belongs to the player. Between 0.05 and 0.3
        // it still eases but input is already accepted; above 0.3 the frame stops here.
        if (d < 0.05f) newZoom = -1;
        if (d > 0.3f) return;
    }
    if (lockCameraCounter > 0 || blockView) return;

    const Vector3 up = Vector3::up;
    if ((MUI_Input::drag && !MUI_Scroll::scrollingInBoundary && !MUI_ClippedScroll::scrollingInBoundary) ||
        changeView > 0) {
        pivot->Rotate(up, MUI_Input::vDrag.x / 3, eng::Space::World);
        viewV = ClampPitch(viewV - MUI_Input::vDrag.y / 3);
        ApplyPitch();
    }
    if (MUI_Input::zoom || changeView > 0) {
        // The step is a share of the distance, so zooming feels alike near and far: at zoom 100 a
        // zoomVal of 0.5 gives 90.
        zoom -= 0.2f * MUI_Input::zoomVal * zoom;
        if (screenshots) zoom = ClampLowWins(zoom, 1, 50);
        else if (InsideShown()) zoom = ClampLowWins(zoom, zoomHMin, zoomHMax);
        else zoom = ClampLowWins(zoom, zoomMin, zoomMax);
        ApplyZoom();
        // Counted down after both steps have tested it, so they run for the same frames. Zero or
        // less means none are left.
        --changeView;
    }
    if (!ControllerInput::HaveUIInputFromJoystick()) return;

    const eng::Vector2 v = ControllerInput::GetUIBaseCameraVector();
    if (v.x * v.x + v.y * v.y >= 1e-10f) {
        // Unscaled time keeps the stick's speed independent of the game's time scale; a deflection
        // of 1 turns 90 degrees per second.
        pivot->Rotate(up, v.x * udt * 90, eng::Space::World);
        const float s = MUI_data::Get(eCheck::invertAxisY) ? -1.0f : 1.0f;
        viewV = ClampPitch(viewV - s * v.y * udt * 90);
        ApplyPitch();
    }
    if (ControllerInput::GetUIBaseCameraZoom()) {
        const bool in = InsideShown();
        const float lo = in ? zoomHMin : zoomMin, hi = in ? zoomHMax : zoomMax;
        // The direction is picked when the button goes down, towards the farther limit, and kept
        // until release; picking it anew each frame would reverse it at the midpoint. At zoom 100
        // within 70..250 the distances are 30 and 150, so it becomes -1 and the camera moves out.
        if (lastJoystickCameraZoomDir == 0)
            lastJoystickCameraZoomDir = std::fabs(zoom - lo) > std::fabs(zoom - hi) ? 1 : -1;
        zoom = ClampLowWins(zoom - 2 * udt * static_cast<float>(lastJoystickCameraZoomDir) * zoom, lo, hi);
        ApplyZoom();
    } else {
        lastJoystickCameraZoomDir = 0;
    }
}
