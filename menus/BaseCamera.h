// The base scene's orbit camera: a pivot that eases to the focus the base menu names, with the camera
// as a child on the pivot's local z axis. Drag turns it, a pinch zooms, a gamepad stick and a held
// zoom button do the same; near in it shows the hangar interior, far out the open-air base.
#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

class BaseCamera : public eng::Component {
    ZEL_COMPONENT(BaseCamera, eng::Component)
public:
    /// Free zoom from 1 to 50 for screenshots.
    bool screenshots = false;
    /// At this distance and nearer the interior shows in place of the open-air base.
    float switchZoom = 17;
    /// The camera itself, a child of the pivot.
    eng::Handle<eng::Transform> cam;
    /// Set while a look-at turn runs: input is ignored.
    bool blockView = false;
    int lockCameraCounter = 0;
    eng::Handle<eng::GameObject> inside;
    eng::Handle<eng::GameObject> outside;
    /// The held zoom button's direction, 0 while it is not held.
    int lastJoystickCameraZoomDir = 0;

    // Kept between base scenes of one run; the next look-at sets new targets.
    static inline eng::Vector3 newPos;
    static inline eng::Quaternion newRot = eng::Quaternion::identity;
    /// Zoom target; 0 or below: no zoom transition.
    static inline float newZoom = 100;
    static inline float viewV = 12;
    static inline float zoom = 100;
    static inline float zoomMax = 250;
    static inline float zoomMin = 70;
    static inline float zoomHMax = 14;
    static inline float zoomHMin = 14;
    static inline float viewMin = 6;
    static inline eng::Handle<BaseCamera> instance;
    /// Frames left in which the drag and zoom steps run without input (they apply the limits).
    static inline int changeView = 0;

    static void LookAtPlane(const eng::Transform* t, float z);
    static void UpdateViewParams();
    static void IncreaseCameraLock();
    static void DecreaseCameraLock();
    /// Turns towards the current targets again.
    void LookDown();
    eng::Routine LookDownC();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    bool InsideShown() const;
    float ClampPitch(float v) const;
    void ApplyPitch();
    void ApplyZoom();
};
