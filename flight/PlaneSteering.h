// The player's steering of the running mission: the flown aircraft with its hull, the nose-line
// test and the crash flag that the aircraft body reports.
#pragma once
#include "engine/scene/Component.h"

class Hull;
class PlaneBody;

class PlaneSteering : public eng::Component {
    ZEL_COMPONENT(PlaneSteering, eng::Component)
public:
    static inline eng::Handle<PlaneSteering> instance;

    /// The aircraft the player flies.
    eng::Handle<PlaneBody> plane;
    /// Its hit points.
    eng::Handle<Hull> hull;
    /// The flown aircraft crashed into the ground or an object.
    bool planeCrashedGroundOrHull = false;

    /// The flown aircraft, or none (also when no steering exists).
    static PlaneBody* GetPlane();
    /// The hull of the flown aircraft, or none.
    static Hull* GetHull();
    /// Whether the flown aircraft's nose line passes within about 14° of a live target, ahead or behind.
    static bool IsInCircle(Hull* target);
    /// Sets the crash flag; nothing without a steering component.
    static void OnPlaneCrashedGroundOrHull();
    /// Takes `p` over as the flown aircraft, telling the old and the new one.
    void SetPlane(PlaneBody* p);

    void Awake() override;
    void OnDestroy() override;
};
