/*
 * Fills AIPilot's static masks by layer name when the component awakes; they are shared state, so
 * a further awake simply writes them again.
 */
#include "core/casts/InitiateLayerMasks.h"

#include "engine/physics/Layers.h"
#include "engine/scene/Reflect.h"
#include "forces/AIPilot.h"

using eng::LayerMask;

ZEL_REGISTER(InitiateLayerMasks) {}

void InitiateLayerMasks::Awake() {
    AIPilot::groundLayerMask = LayerMask::GetMask({"Ground"});
    AIPilot::hullLayerMask = LayerMask::GetMask({"Hull"});
    AIPilot::hullGroundLayerMask = LayerMask::GetMask({"Hull", "Ground"});
    AIPilot::hullGroundBuildingLayerMask = LayerMask::GetMask({"Hull", "Ground", "Building"});
    AIPilot::groundBuildingLayerMask = LayerMask::GetMask({"Ground", "Building"});
    // The layer's own number, not a mask, so it can't stand in for the masks above.
    AIPilot::buildingLayerIndex = LayerMask::NameToLayer("Building");
}
