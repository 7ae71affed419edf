// The asynchronous cast service: callers queue ray and sphere casts with their component and a
// callback; late in the frame each kind becomes one batch job on the physics workers, and early in a
// later frame the finished batch is delivered on the main thread to every caller that still exists.
// Mission and BaseMenu start it at their creation and stop it when they go.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/casts/HitCallback.h"
#include "core/casts/PhysicsRaycastAsync.h"
#include "core/casts/PhysicsSphereAsync.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"

namespace eng {
class Component;
}
class PhysicsAsyncEarlyMono;
class PhysicsAsyncLateMono;

class PhysicsAsync {
public:
    /// Size of every fixed array of a batcher: each kind holds up to kMaxQuery - 1 waiting casts.
    static constexpr int kMaxQuery = kPhysicsAsyncMaxQuery;

    static inline std::shared_ptr<PhysicsSphereAsync> sphere;
    static inline std::shared_ptr<PhysicsRaycastAsync> raycast;
    static inline eng::Handle<PhysicsAsyncEarlyMono> monoEarly;
    static inline eng::Handle<PhysicsAsyncLateMono> monoLate;

    /// Starts the service: the two driver objects (kept across scene loads) and fresh batchers.
    /// On a running service the old batchers are disposed first (their batch waited for, dropped).
    static void Initialize();
    /// Stops the service: drivers removed, a batch in flight waited for, every answer dropped.
    static void Dispose();
    static bool running() { return sphere != nullptr; }

    /// Queue a cast. True when queued; false when the service is stopped or the kind already holds
    /// kMaxQuery - 1 waiting casts (an error in the log). The token comes back with the answer.
    /// A cast without a caller is never answered.
    static bool SphereCast(const eng::Vector3& origin, float radius, const eng::Vector3& direction,
                           float maxDistance, int layerMask, eng::Component* caller, const HitCallback& callback,
                           uint32_t token = 0);
    static bool Raycast(const eng::Vector3& origin, const eng::Vector3& direction, float maxDistance,
                        int layerMask, eng::Component* caller, const HitCallback& callback, uint32_t token = 0);
    /// Answered with one hit whatever maxHits asks.
    static bool Raycast(const eng::Vector3& origin, const eng::Vector3& direction, float maxDistance,
                        int layerMask, int maxHits, eng::Component* caller, const HitCallback& callback,
                        uint32_t token = 0);

    /// Delivers finished batches, spheres first (the early driver, each frame).
    static void Step();
    /// Schedules the waiting casts, spheres first (the late driver, late in each frame).
    static void LateStep();

private:
    static void DisposeBatchers();
};
