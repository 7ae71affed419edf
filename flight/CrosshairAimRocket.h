// The lock display of guided rockets: every 0.5 s of game time it asks the target registry for a lock
// target within radar range, shows a marker by the target's kind, plays the lock sound on a new target
// and tells a newly locked aircraft's flares. The steering launches at `aimTarget`.
#pragma once
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
}
class Hull;
class PlaneBody;

class CrosshairAimRocket : public eng::Component {
    ZEL_COMPONENT(CrosshairAimRocket, eng::Component)
public:
    eng::Handle<eng::GameObject> targetAA;
    /// Shown besides targetAA while a flying target is nearer than targetAA_closeRange_dist.
    eng::Handle<eng::GameObject> targetAA_closeRange;
    float targetAA_closeRange_dist = 250;
    eng::Handle<eng::GameObject> targetGround;
    eng::Handle<eng::GameObject> targetShip;
    /// Distance of the display from the camera.
    float dist2camera = 50;
    /// Least seconds between two lock sounds.
    float targetedSoundDelay = 1;
    eng::Handle<PlaneBody> body;
    /// The current lock target; none while nothing is locked.
    static inline eng::Handle<Hull> aimTarget;
    bool rockets = false, rocketsAA = false, rocketsG = false, rocketsS = false;
    /// Game time of the next lock check.
    float time = 0;
    float lastTargetedTime = 0;
    eng::Handle<Hull> lastTarget;

    static Hull* GetTarget();
    void Hide();
    void Show();
    void UpdatePlane();
    void AssignPlane();
    void UdateRockets();
    /// The lock check, at most every 0.5 s.
    void UpdateTarget();
    void ShowSecondAATarget();
    void NotifyRadarLock();

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static bool Active(const eng::Handle<eng::GameObject>& g);
    static void SetActive(const eng::Handle<eng::GameObject>& g, bool on);
};
