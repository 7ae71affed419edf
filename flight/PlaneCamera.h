// The flight camera rig: its static viewer transform `t`, which sound distances and other
// viewer-relative code read, its shake level, its missile-view switch and the missile it is handed to
// follow.
#pragma once
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

class Missile;

class PlaneCamera : public eng::Component {
    ZEL_COMPONENT(PlaneCamera, eng::Component)
public:
    /// The viewer: the rig of the scene's flight camera, or the hangar camera in the base scene.
    /// Reads none while no camera exists or after it was destroyed.
    static inline eng::Handle<eng::Transform> t;
    static inline eng::Handle<PlaneCamera> instance;

    /// Current shake level (0 = still).
    int shake = 0;
    /// The camera follows a launched missile or gliding bomb.
    bool missileView = false;
    /// The launched missile or gliding bomb the camera is to follow.
    eng::Handle<Missile> missile;

    /// The viewer's position; false (and `out` untouched) while there is no viewer.
    static bool ViewerPosition(eng::Vector3& out);
    /// Raises the shake to `level` when it exceeds the current level by at least two.
    static void Shake(int level);
    /// Whether the camera follows a missile; false without a camera.
    static bool IsMissileView();
    /// Hands the camera a missile or gliding bomb to follow; nothing without a camera.
    static void SetMissile(Missile* m);

    void Awake() override;
    void OnDestroy() override;
};
