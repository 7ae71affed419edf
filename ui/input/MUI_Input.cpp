/*
 * Each frame runs in a fixed order: zoom first, then drag, then the press, slider move or release,
 * which Cast resolves with a ray from the UI camera. A zooming frame ends before the other steps.
 * MUIObject links the steps: a press stores the object hit, and a release sends "Click" only if
 * that object is still stored and is hit again. Clearing it is therefore how a second finger or a
 * starting drag cancels a click.
 */
#include "ui/input/MUI_Input.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/base/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/base/Time.h"
#include "ui/controls/MUI_Button.h"
#include "ui/controls/MUI_Continous.h"
#include "ui/controls/MUI_Slider.h"
#include "ui/layout/MUI_Screen.h"
#include "ui/scroll/MUI_ClippedScroll.h"
#include "ui/scroll/MUI_ClippedScroll_Bar.h"
#include "ui/scroll/MUI_Scroll.h"

using namespace eng;

ZEL_REGISTER(MUI_Input) {
    r.Field("dragTreshold", &MUI_Input::dragTreshold);
    r.Field("initLayers", &MUI_Input::initLayers);
    r.Field("cam", &MUI_Input::cam);
    r.Order(MUI_Input::kExecutionOrder);
}

namespace {
constexpr float kUiRayLength = 100.0f;
constexpr float kWorldRayLength = 500.0f;
}  // namespace

void MUI_Input::AddLayer(const std::string& name) {
    const int l = LayerMask::NameToLayer(name);
    // Layer 8 becomes the bit 1 << 8 = 256. A negative index must not reach the shift, whose
    // result would be undefined.
    if (l >= 0) layerMask |= 1 << l;
}

void MUI_Input::RemoveLayer(const std::string& name) {
    const int l = LayerMask::NameToLayer(name);
    if (l >= 0 && (layerMask & (1 << l))) layerMask &= ~(1 << l);
}

// World casts go through pCamera2 only; pCamera stays the UI camera, so changing the world camera
// never affects the UI ray.
void MUI_Input::SetCamera(Camera* c) { pCamera2 = c ? c : pCamera.get(); }

Camera* MUI_Input::GetCamera() { return pCamera.get(); }

bool MUI_Input::IsDraggingItem() {
    // A held slider or scrollbar counts from the press on, before the drag threshold is passed.
    if (moveSlider || moveScrollbar) return true;
    return drag && MUI_ClippedScroll::GetActiveScroll(dragStart) != nullptr;
}

bool MUI_Input::IsChildOfActiveScroll(GameObject* go) {
    if (!go) return false;
    auto* s = go->GetComponentInParent<MUI_Scroll>(true);
    return s && (s->size.x > 0 || s->size.y > 0);
}

float MUI_Input::MouseScrollWheel() { return Input::mouseScrollDelta().y * 0.1f; }

Vector2 MUI_Input::PointerPosition() {
    if (Input::touchCount() > 0) return Input::GetTouch(0).position;
    return Vector2(Input::mousePosition());
}

void MUI_Input::ResetStatics() {
    backKeyCode = KeyCode::Escape;
    drag = zoom = lastUpdateClickDown = moveSlider = moveScrollbar = false;
    dragStart = vDrag = Vector2();
    zoomVal = 0;
    hitPointMUI = hitPoint = Vector3();
    lastMUIClickTimeUnscaled = 0;
    hitObject = nullptr;
    MUIObject = nullptr;
    // With pCamera empty, Cast finds no UI object until another Awake sets the camera and the UI
    // mask again.
    pCamera = pCamera2 = nullptr;
    layerMask = MUIlayerMask = blockZoom = 0;
}

void MUI_Input::Awake() {
    MUIlayerMask = LayerMask::GetMask({"MUI"});
    pCamera = GetComponent<Camera>();
    pCamera2 = pCamera;
    const int step = MUI_Screen::height() / 20;
    // The threshold is a twentieth of the screen height, squared, because it is compared with a
    // squared length: height 1080 gives 54 * 54 = 2916. It replaces the value loaded from the
    // scene, and screens less than 60 pixels high get 4.
    dragTreshold = step * step;
    if (dragTreshold < 5) dragTreshold = 4;
    for (const std::string& l : initLayers) AddLayer(l);
    if (cam) SetCamera(cam.get());
}

bool MUI_Input::FingerDown(Vector2& pos) {
    if (Input::touchCount() == 0) {
        if (!Input::GetMouseButtonDown(0)) return false;
        pos = Vector2(Input::mousePosition());
        return true;
    }
    for (const Touch& t : Input::touches())
        if (t.phase == TouchPhase::Began) {
            pos = t.position;
            return true;
        }
    return false;
}

bool MUI_Input::FingerUp(Vector2& pos) {
    if (Input::GetMouseButtonUp(0)) {
        pos = Vector2(Input::mousePosition());
        return true;
    }
    for (const Touch& t : Input::touches())
        if (t.phase == TouchPhase::Ended) {
            pos = t.position;
            return true;
        }
    return false;
}

void MUI_Input::Update() {
    hitObject = nullptr;
    lastUpdateClickDown = false;
    // A second finger ends the press: the object gets "Up" but, being forgotten here, no "Click"
    // on release. While blockZoom runs, the press survives.
    if (Input::touchCount() > 1 && MUIObject && blockZoom == 0) {
        MUIObject->SendMessage("Up");
        MUIObject = nullptr;
    }
    ZoomStep();
    if (zoom) return;
    DragStep();
    // A slider is recast in every dragging frame, so that hitPointMUI follows the finger.
    if (moveSlider && drag) {
        tapPos = Vector2(Input::mousePosition());
        Cast(false, false, true);
    }
    if (FingerDown(tapPos)) {
        lastUpdateClickDown = true;
        Cast(true, false, false);
    } else if (FingerUp(tapPos)) {
        moveSlider = moveScrollbar = false;
        Cast(false, true, false);
    }
}

void MUI_Input::ZoomStep() {
    zoom = false;
    if (blockZoom > 0) {
        --blockZoom;
        return;
    }
    zoomVal = MouseScrollWheel() * 2.5f;
    // The wheel belongs to a clipped scroll area under the pointer, so it must not zoom as well.
    if (zoomVal != 0 && MUI_ClippedScroll::GetActiveScroll(Vector2(Input::mousePosition()))) zoomVal = 0;
    // One wheel notch gives 0.1 * 2.5 = 0.25 and passes this limit.
    if (std::fabs(zoomVal) > 0.1f) {
        zoom = true;
        return;
    }
    if (Input::touchCount() == 2) {
        const Touch a = Input::GetTouch(0), b = Input::GetTouch(1);
        if (a.phase == TouchPhase::Moved && b.phase == TouchPhase::Moved) {
            const float d1 = (a.position - b.position).magnitude();
            // Taking each finger's last movement back gives the previous distance. Dividing the
            // change by the screen height makes the zoom independent of resolution: spreading from
            // 200 to 216 pixels at height 800 gives 16 * 50 / 800 = 1.
            const float d0 = ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).magnitude();
            zoomVal = (d1 - d0) * 50.0f / static_cast<float>(MUI_Screen::height());
            zoom = true;
        }
    }
}

void MUI_Input::DragStep() {
    const int n = Input::touchCount();
    if (n == 1 && Input::GetTouch(0).phase == TouchPhase::Began) {
        dragStart = Input::GetTouch(0).position;
    } else if (n >= 2) {
        // The finger left over after a pinch must not drag from an old point. The negative x
        // blocks that until a new press sets dragStart.
        dragStart.x = -1;
        drag = false;
    } else if (Input::GetMouseButtonDown(0)) {
        dragStart = Vector2(Input::mousePosition());
    } else if (n == 1) {
        const Touch t = Input::GetTouch(0);
        if (t.phase == TouchPhase::Moved && dragStart.x >= 0) {
            vDrag = t.position - dragStart;
            ThresholdTest(true);
            if (drag) dragStart = t.position;
        } else if (t.phase == TouchPhase::Stationary) {
            // A resting finger reports no movement; without this the last offset would be applied
            // again in every frame.
            vDrag = Vector2();
            if (drag) dragStart = t.position;
        }
    } else if (Input::GetMouseButton(0) && dragStart.x >= 0) {
        const Vector2 m(Input::mousePosition());
        vDrag = m - dragStart;
        ThresholdTest(false);
        if (drag) dragStart = m;
    } else {
        // Only the flag is cleared. vDrag keeps its last value, so readers have to test drag
        // first.
        drag = false;
    }
}

void MUI_Input::ThresholdTest(bool logReset) {
    if (drag) return;
    // The wide threshold applies only while a scroll area is active and no slider or scrollbar is
    // held; otherwise one pixel is enough.
    const bool scrollThreshold = MUI_Scroll::IsAnyScrollActive() && !moveSlider && !moveScrollbar;
    const float threshold = scrollThreshold ? static_cast<float>(dragTreshold) : 1.0f;
    // Both sides are squared. With 2916, an offset of (30, 40) gives 2500 and is still a tap,
    // while (40, 40) gives 3200 and starts the drag.
    if (vDrag.sqrMagnitude() < threshold) return;
    drag = true;
    // The distance used up by the threshold is dropped, so the content does not jump when the drag
    // starts.
    vDrag = Vector2();
    GameObject* pressed = MUIObject.get();
    // Scrolling takes over from the pressed object, which gets "Up" and is forgotten, so the
    // release does not click it. Sliders and scrollbars keep their press because they are what is
    // being dragged.
    if (pressed && !moveSlider && !moveScrollbar && IsChildOfActiveScroll(pressed)) {
        if (logReset) Log::Info("#input - drag reset MUIObject=" + pressed->name());
        pressed->SendMessage("Up");
        MUIObject = nullptr;
    }
}

void MUI_Input::Cast(bool down, bool up, bool move) {
    // "Up" goes out before the ray is cast, so the pressed object is released wherever the finger
    // leaves the screen, and it precedes any "Click".
    if (up && MUIObject) MUIObject->SendMessage("Up");
    Camera* uiCam = pCamera.get();
    if (!uiCam) {
        if (up) MUIObject = nullptr;
        return;
    }
    const Ray ray = uiCam->ScreenPointToRay(Vector3(tapPos.x, tapPos.y, 0));
    RaycastHit hit;
    if (Physics::Raycast(ray, hit, kUiRayLength, MUIlayerMask)) {
        GameObject* go = hit.collider->gameObject();
        const float now = Time::unscaledTime();
        // Such an object gets no "Down" or "Click" from here and does not become MUIObject; the
        // hit only stamps the time.
        if (go->GetComponent<MUI_Continous>()) {
            lastMUIClickTimeUnscaled = now;
            return;
        }
        if (down) {
            if (MUIObject) MUIObject->SendMessage("Up");
            MUIObject = go;
            // The press is finished at once: with MUIObject empty, the later release sends this
            // object neither "Up" nor "Click".
            if (go->GetComponent<MUI_Button>()) {
                MUIObject = nullptr;
                lastMUIClickTimeUnscaled = now;
                return;
            }
            moveSlider = go->GetComponent<MUI_Slider>() != nullptr;
            moveScrollbar = go->GetComponent<MUI_ClippedScroll_Bar>() != nullptr;
            hitPointMUI = hit.point;
            go->SendMessage("Down");
        } else if (move) {
            hitPointMUI = hit.point;
            if (MUIObject) MUIObject->SendMessage("MoveSlider");
        } else if (up) {
            if (MUIObject.get() == go) {
                hitPointMUI = hit.point;
                go->SendMessage("Click");
                lastMUIClickTimeUnscaled = now;
            }
            MUIObject = nullptr;
        }
        return;
    }
    // The world is tried only when the UI ray missed, so UI objects shield what lies behind them.
    // Update clears hitObject at the start of the next frame, so it has to be read in this one.
    if (down && layerMask != 0) {
        Camera* worldCam = pCamera2 ? pCamera2.get() : uiCam;
        const Ray worldRay = worldCam == uiCam ? ray : worldCam->ScreenPointToRay(Vector3(tapPos.x, tapPos.y, 0));
        RaycastHit wh;
        if (Physics::Raycast(worldRay, wh, kWorldRayLength, layerMask)) {
            hitObject = wh.collider->gameObject();
            hitPoint = wh.point;
        }
    }
    if (up) MUIObject = nullptr;
}
