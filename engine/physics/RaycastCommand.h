// One ray of a batch, and the scheduling of a whole batch as one background job.
#pragma once
#include <span>

#include "engine/math/Mathf.h"
#include "engine/physics/JobHandle.h"
#include "engine/physics/Physics.h"

namespace eng {

struct RaycastCommand {
    Vector3 from;
    /// Normalized when the batch runs; zero hits nothing.
    Vector3 direction;
    float distance = Mathf::Infinity;
    int layerMask = LayerMask::DefaultRaycastLayers;
    QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal;

    RaycastCommand() = default;
    RaycastCommand(const Vector3& from_, const Vector3& direction_, float distance_ = Mathf::Infinity,
                   int layerMask_ = LayerMask::DefaultRaycastLayers)
        : from(from_), direction(direction_), distance(distance_), layerMask(layerMask_) {}

    /// Casts every command on the worker threads, at least minCommandsPerJob per worker chunk, one hit
    /// each (maxHits above 1 is answered with one). The commands are copied; `results` (one per
    /// command) is written by Complete(), so it must live until then. The world must not change until
    /// the job is done: changes made meanwhile wait for it.
    static JobHandle ScheduleBatch(std::span<const RaycastCommand> commands, std::span<RaycastHit> results,
                                   int minCommandsPerJob = 1, int maxHits = 1);
};

}  // namespace eng
