/*
 * Fronts the cast service with static state: a cast goes to the batcher of its kind, LateStep
 * turns the waiting casts into jobs, and Step hands out the finished answers. Both batchers are
 * created and dropped together, and without them a cast is refused and logged. Callbacks run
 * inside Step and may call back into this class, so the stepping code must not rely on the static
 * pointers staying put.
 */
#include "core/casts/PhysicsAsync.h"

#include "core/casts/PhysicsAsyncEarlyMono.h"
#include "core/casts/PhysicsAsyncLateMono.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

using namespace eng;

namespace {
bool Refused() {
    Log::Error("PhysicsAsync: Cast while the service is stopped; nothing queued");
    return false;
}
}  // namespace

void PhysicsAsync::Initialize() {
    // A driver that still exists is kept, so a repeated start doesn't leave two objects stepping
    // the service.
    if (!monoEarly) {
        GameObject* go = GameObject::Create("Physics.Mono.Early");
        monoEarly = Handle<PhysicsAsyncEarlyMono>(go->AddComponent<PhysicsAsyncEarlyMono>());
        GameObject::DontDestroyOnLoad(go);
    }
    if (!monoLate) {
        GameObject* go = GameObject::Create("Physics.Mono.Late");
        monoLate = Handle<PhysicsAsyncLateMono>(go->AddComponent<PhysicsAsyncLateMono>());
        GameObject::DontDestroyOnLoad(go);
    }
    // A second start without a stop: the old batchers' job must finish before their buffers go.
    DisposeBatchers();
    sphere = std::make_shared<PhysicsSphereAsync>();
    raycast = std::make_shared<PhysicsRaycastAsync>();
}

void PhysicsAsync::Dispose() {
    if (PhysicsAsyncEarlyMono* m = monoEarly.get()) Object::Destroy(m->gameObject());
    // Cleared at once, so a start right after a stop creates a new driver rather than keeping one
    // already marked for removal.
    monoEarly = nullptr;
    if (PhysicsAsyncLateMono* m = monoLate.get()) Object::Destroy(m->gameObject());
    monoLate = nullptr;
    DisposeBatchers();
}

// Disposes explicitly before letting go: Step may still hold a batcher through its local pointer,
// so the reset alone would not stop the delivery loop.
void PhysicsAsync::DisposeBatchers() {
    if (sphere) sphere->Dispose();
    if (raycast) raycast->Dispose();
    sphere.reset();
    raycast.reset();
}

bool PhysicsAsync::SphereCast(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                              int layerMask, Component* caller, const HitCallback& callback, uint32_t token) {
    if (!sphere) return Refused();
    return sphere->SphereCast(origin, radius, direction, maxDistance, layerMask, caller, callback, token);
}

bool PhysicsAsync::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                           Component* caller, const HitCallback& callback, uint32_t token) {
    if (!raycast) return Refused();
    return raycast->Raycast(origin, direction, maxDistance, layerMask, caller, callback, token);
}

bool PhysicsAsync::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                           int maxHits, Component* caller, const HitCallback& callback, uint32_t token) {
    if (!raycast) return Refused();
    return raycast->Raycast(origin, direction, maxDistance, layerMask, caller, callback, token);
}

void PhysicsAsync::Step() {
    // Held locally: a callback may stop or restart the service.
    auto s = sphere;
    auto r = raycast;
    if (s) s->TryComplete();
    // If a sphere callback stopped or restarted the service, this is the old, disposed batcher;
    // TryComplete returns false and no ray answer goes out.
    if (r) r->TryComplete();
}

// A kind whose batch is still in flight schedules nothing here. Its casts keep waiting, and count
// against the limit, until Step has delivered that batch and a later LateStep picks them up.
void PhysicsAsync::LateStep() {
    auto s = sphere;
    auto r = raycast;
    if (s) s->TrySchedule();
    if (r) r->TrySchedule();
}
