// The chase camera of the flown aircraft: follow, bomb and back-cannons views, the gliding-bomb view
// with its after-phase, the kamikaze zoom-out and a decaying pitch shake. Its rig's static transform
// `t` is the viewer for sound distances, markers, weapons and world rendering.
#pragma once
#include <array>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace eng {
class Camera;
class GameObject;
}  // namespace eng
class Missile;
class PlaneBody;

class PlaneCamera : public eng::Component {
    ZEL_COMPONENT(PlaneCamera, eng::Component)
public:
    float startMissileViewDelay = 0.5f;
    /// Behind the bomb along its forward axis (x) and above it (y).
    eng::Vector2 missileViewOffset{10, 5};
    /// Behind and above the bomb's last pose once it is gone.
    eng::Vector2 finishMissileViewOutOffset{60, 35};
    float finishOutOffsetSpeed = 1.5f;
    /// Degrees per second the remembered bomb heading turns in the after-phase.
    float finishOutRotateSpeed = 10;
    float finishMissileOutTimeout = 10;
    /// The roll node of the flown aircraft.
    eng::Handle<eng::Transform> target;
    float zoom = 15;
    /// Height of the pivot above the target.
    float vOffset = 3;
    /// Wanted field of view; eases back to 65.
    float fov = 65;
    eng::Handle<eng::Camera> myCamera;
    float zoomoutBumKamikazeTime = 0;
    eng::Handle<Missile> missile;
    float missileViewTimeoutStart = 0;
    eng::Vector3 lastMissilePos;
    eng::Quaternion lastMissileRot;
    bool missileView = false;
    eng::Handle<PlaneBody> planeBody;
    eng::Handle<eng::Transform> pivotC;
    float speedMul = 1;
    eng::Vector3 lastPos;
    std::array<int, 13> shakeT{-1, 1, -2, 3, -5, 6, -7, 8, -9, 9, -9, 9, -9};

    /// The viewer: the rig of the scene's flight camera, or the hangar camera in the base scene.
    static inline eng::Handle<eng::Transform> t;
    static inline eng::Handle<PlaneCamera> instance;
    static inline float currentFOV = 60;
    /// Current shake level; counts down by one per shaken step.
    static inline int shake = 0;
    // Stored camera state of the developer tools.
    static inline float save_zoom = 0, save_fov = 0, save_fieldOfView = 0, save_speedMul = 0;
    static inline eng::Vector3 save_position;

    /// The viewer's position; false (and `out` untouched) while there is no viewer.
    static bool ViewerPosition(eng::Vector3& out);
    /// Raises the shake to `level` when it exceeds the current level by at least two.
    static void Shake(int level);
    static bool IsMissileView();
    /// Hands the camera a gliding bomb; missile view starts after a short delay.
    static void SetMissile(Missile* m);
    /// Follows `target` (the aircraft's roll node) at distance `zoom`, leaving missile view first.
    static void SetTarget(eng::Transform* target, float zoom, PlaneBody* pb);
    static bool IsPlayer(const eng::Transform* tr);
    static void LookForward();
    static void SetFOV(float f);
    /// Narrows the view for this frame; it eases back unless repeated.
    static void SetFOVMin(float f);
    static void OnBumKamikaze(float time);
    static void SetBomb(bool b);

    /// Toggles missile view; the click action of the missile-view buttons.
    void MissileViewOnOff();
    eng::Routine DelayedStartMissileView();
    /// The held bomb while its object is active, else none.
    Missile* GetMissile() const;
    static float ClampAngle(float a) { return a > 180 ? a - 360 : a; }
    /// Places pivot and camera behind the target.
    void InitPivot();
    void MakeShake();
    /// Re-aims the camera once the sight has been placed for the frame.
    void UpdateAfterCrosshair();
    void SaveEditCameraState();
    void RestoreEditCameraState();

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    eng::Transform* Cam() const;
    void ShowMissileViewButton(bool on) const;
    void ClickOffButton() const;
    void StepMissileView(eng::Transform* cam, float dt);
    // The pitch the last shaken step added, laid again over the re-aim that follows the sight.
    float shakeAngle_ = 0;
};
