// A pilot that circles the world origin at a set radius and height and never looks for targets:
// transport and patrol aircraft the player hunts. Consecutive circle flyers spread their radii.
#pragma once
#include <cstdint>

#include "engine/math/Vector3.h"
#include "forces/pilots/AIPilotAirplane.h"
#include "forces/pilots/MissionSeen.h"

class AIPilotAirplaneCircle : public AIPilotAirplane {
    ZEL_COMPONENT(AIPilotAirplaneCircle, AIPilotAirplane)
public:
    static constexpr int32_t rangeSpreadSize = 10;
    /// Shared by every circle flyer and attack drone; reset when a mission starts.
    static inline int32_t rangeSpread = 0;
    static inline MissionSeen rangeSpreadMission;

    int32_t range = 3000;
    /// Height above the ground at the start position.
    int32_t height = 1000;
    float flyDirX = 0;
    eng::Vector3 currTarget;

    void Awake() override;
    void Start() override { TeleportToStartPos(); }
    void CannonTargetLock(Hull*) override {}
    void AvoidThisPlane(eng::Transform*) override {}
    virtual void TeleportToStartPos();

    void State_FlyAround(float dt);

    /// Puts the spread counter back to its start, so each mission repeats the same radii.
    static void ResetRangeSpread() {
        rangeSpread = 0;
        rangeSpreadMission.Reset();
    }
    /// Places the pilot's aircraft on the circle of radius `range` about the origin, in the direction it
    /// lies now, `height` above the ground there, facing along the circle.
    static void PlaceOnCircle(AIPilot& pilot, float range, float height);
};
