// One sphere sweep of a batch, and the scheduling of a whole batch as one background job.
#pragma once
#include <span>

#include "engine/math/Mathf.h"
#include "engine/physics/JobHandle.h"
#include "engine/physics/Physics.h"

namespace eng {

struct SpherecastCommand {
    Vector3 origin;
    float radius = 0;
    Vector3 direction;
    float distance = Mathf::Infinity;
    int layerMask = LayerMask::DefaultRaycastLayers;
    QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal;

    SpherecastCommand() = default;
    SpherecastCommand(const Vector3& origin_, float radius_, const Vector3& direction_,
                      float distance_ = Mathf::Infinity, int layerMask_ = LayerMask::DefaultRaycastLayers)
        : origin(origin_), radius(radius_), direction(direction_), distance(distance_), layerMask(layerMask_) {}

    /// As RaycastCommand::ScheduleBatch, for sphere sweeps.
    static JobHandle ScheduleBatch(std::span<const SpherecastCommand> commands, std::span<RaycastHit> results,
                                   int minCommandsPerJob = 1, int maxHits = 1);
};

}  // namespace eng
