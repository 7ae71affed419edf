// The UI kit's input step: turns touches and the mouse into "Down", "Up", "Click" and "MoveSlider"
// for the UI object under the finger, and publishes the frame's drag and zoom for every reader.
// One component on the UI camera's object; its state is static so any component can read it.
#pragma once
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {
class Camera;
struct Ray;
}  // namespace eng

class MUI_Input : public eng::Component {
    ZEL_COMPONENT(MUI_Input, eng::Component)
public:
    /// Execution order: before every other interface component, after the cast service's early step.
    static constexpr int kExecutionOrder = -500;

    /// The back key (read by the back buttons and the controller service); None switches it off.
    static inline eng::KeyCode backKeyCode = eng::KeyCode::Escape;
    /// A drag is in progress (the finger moved past the threshold).
    static inline bool drag = false;
    /// The press point until the drag starts, then the previous frame's point; x = -1: no valid start.
    static inline eng::Vector2 dragStart;
    /// Before the drag: offset from the press point; while dragging: movement since the previous frame.
    static inline eng::Vector2 vDrag;
    /// A zoom gesture (pinch or wheel) happened in this frame, by zoomVal (positive zooms in).
    static inline bool zoom = false;
    static inline float zoomVal = 0;
    /// Where the last UI ray hit (press, slider move, click).
    static inline eng::Vector3 hitPointMUI;
    /// Unscaled time of the last click, immediate-button press or continuous-button hit.
    static inline float lastMUIClickTimeUnscaled = 0;
    /// Where the last press that missed the UI hit the world layers, and what it hit (this frame).
    static inline eng::Vector3 hitPoint;
    static inline eng::Handle<eng::GameObject> hitObject;
    /// World layers for presses that miss the UI.
    static inline int layerMask = 0;
    static inline eng::Handle<eng::Camera> pCamera;
    static inline eng::Handle<eng::Camera> pCamera2;
    static inline bool lastUpdateClickDown = false;
    /// The pressed object carries a horizontal slider / a clipped scroll area's bar.
    static inline bool moveSlider = false;
    static inline bool moveScrollbar = false;
    static inline int MUIlayerMask = 0;
    /// The pressed UI object.
    static inline eng::Handle<eng::GameObject> MUIObject;
    /// Coming frames in which zoom is ignored.
    static inline int blockZoom = 0;

    /// Screen point of the press, release or slider move being handled.
    eng::Vector2 tapPos;
    /// Squared pixels a finger travels before a drag starts inside an unclipped scroll area.
    int dragTreshold = 4;
    /// World layers added to layerMask at creation.
    std::vector<std::string> initLayers;
    /// Camera for world casts.
    eng::Handle<eng::Camera> cam;

    static void AddLayer(const std::string& name);
    static void RemoveLayer(const std::string& name);
    static void ClearLayerMask() { layerMask = 0; }
    /// Camera for world casts; none: the UI camera.
    static void SetCamera(eng::Camera* c);
    static eng::Camera* GetCamera();
    static int GetMUIlayerMask() { return MUIlayerMask; }
    static bool WasNowClickDown() { return lastUpdateClickDown; }
    static bool IsDraggingItem();
    /// The object's nearest enclosing unclipped scroll area can scroll.
    static bool IsChildOfActiveScroll(eng::GameObject* go);
    /// The wheel axis "Mouse ScrollWheel": 0.1 per wheel notch, positive away from the user.
    static float MouseScrollWheel();
    /// The pointer: the first touch when a finger is down, else the mouse (pixels).
    static eng::Vector2 PointerPosition();
    /// Every static back to its process default (tests).
    static void ResetStatics();

    void Awake() override;
    void Update() override;

private:
    void ZoomStep();
    void DragStep();
    void ThresholdTest(bool logReset);
    void Cast(bool down, bool up, bool move);
    static bool FingerDown(eng::Vector2& pos);
    static bool FingerUp(eng::Vector2& pos);
};
