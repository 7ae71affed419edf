// A helicopter that only circles the world origin and never looks for targets. Consecutive ones
// spread their radii, with a counter of their own.
#pragma once
#include <cstdint>

#include "forces/pilots/AIPilotHelicopter.h"
#include "forces/pilots/MissionSeen.h"

class AIPilotHelicopterCircle : public AIPilotHelicopter {
    ZEL_COMPONENT(AIPilotHelicopterCircle, AIPilotHelicopter)
public:
    static constexpr int32_t rangeSpreadSize = 10;
    /// Reset when a mission starts.
    static inline int32_t rangeSpread = 0;
    static inline MissionSeen rangeSpreadMission;

    int32_t range = 3150;
    int32_t height = 100;

    void Awake() override;
    void Start() override { TeleportToStartPos(); }
    void OnEnable() override;
    void AvoidThisPlane(eng::Transform*) override {}
    void CannonTargetLock(Hull*) override {}
    virtual void TeleportToStartPos();

    void State_FlyAround(float dt);

    static void ResetRangeSpread() {
        rangeSpread = 0;
        rangeSpreadMission.Reset();
    }
};
