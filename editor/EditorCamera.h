// The mission editor's free camera over the preview: drag to pan, two fingers to turn, tilt or
// change height, right mouse, wheel and keys; it circles slowly on its own after a reset until
// touched. World rendering views through its instance when no flight camera exists.
#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class EditorCamera : public eng::Component {
    ZEL_COMPONENT(EditorCamera, eng::Component)
public:
    /// Movement per screen height dragged.
    static inline float dragPosMul = 700;
    /// Degrees per screen height dragged when turning and tilting.
    static inline float dragAngleMul = 150;
    /// Degrees per second from keys.
    static inline float kbdAngleMul = 35;
    /// Units per second from keys.
    static inline float kbdPosMul = 1000;
    /// Height change per unit of zoom.
    static inline float zoomPosMul = 50;
    static inline float autoAnimAngleSpeed = 3;
    static inline float autoAnimPosSpeed = 30;
    static inline float autoAnimStartDelay = 4;
    /// Set by any movement of the player's; negative never starts the circling.
    static inline float autoAnimDelayAfterMove = -1;
    static inline eng::Handle<EditorCamera> instance;

    static constexpr float minHeight = 500, maxHeight = 2500, maxXZ = 8000, maxPitch = 80;

    eng::Vector2 rmbDragPos;
    eng::Vector2 prevRotatingDir, prevLoweringPos, prevZoomingDist;
    bool rotating = false, loweringAngle = false, zooming = false;
    float autoAnimDelay = -1;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ResetCamera();
    /// A screen-plane vector turned onto the ground by the camera's heading.
    eng::Vector3 RotateY(eng::Vector2 v) const;

private:
    void TwoFingerStep(float screenH, float& zoom, float& heading, float& pitch);
};
