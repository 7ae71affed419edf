// The AI pilot that sits on every aircraft: its base-class answers and the collision layer masks that
// every cast of the game passes.
#pragma once
#include <cstdint>

#include "engine/scene/Component.h"

class AIPilot : public eng::Component {
    ZEL_COMPONENT(AIPilot, eng::Component)
public:
    /// Layer masks, written by InitiateLayerMasks when a scene starts (0 until then: casts hit nothing).
    static inline int32_t groundLayerMask = 0;
    static inline int32_t hullLayerMask = 0;
    static inline int32_t hullGroundLayerMask = 0;
    static inline int32_t hullGroundBuildingLayerMask = 0;
    static inline int32_t groundBuildingLayerMask = 0;
    /// The index of the layer "Building".
    static inline int32_t buildingLayerIndex = 0;

    /// Whether the player may give this pilot orders or take its aircraft over.
    virtual bool CanBePlayedByPlayer(bool checkDist) { return true; }
    virtual void FlyHome() {}
    virtual void FlyReload() {}
    virtual bool GetAttackPlanes() { return true; }
    virtual void SetAttackPlanes(bool) {}
    virtual bool GetAttackVehicles() { return true; }
    virtual void SetAttackVehicles(bool) {}
    virtual bool GetAttackShips() { return true; }
    virtual void SetAttackShips(bool) {}
    virtual bool GetAttackStructures() { return true; }
    virtual void SetAttackStructures(bool) {}
    virtual bool GetUseRockets() { return true; }
    virtual void SetUseRockets(bool) {}
    virtual bool IsFlyHome() { return false; }
    virtual bool IsFlyReload() { return false; }
    virtual float GetStartFlyReloadTime() { return 0; }
    virtual void ResetTarget() {}
};
