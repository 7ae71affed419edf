/*
 * Answers ray, sphere and overlap queries at once against the collision world. A query first
 * pushes moved transforms into the world, then asks the core, and last turns the ids it gets back
 * into live colliders. The convenience overloads all end in one Raycast and one SphereCast, which
 * hold the argument checks. The hit and contact records look up their objects through a collider
 * handle when asked, so a destroyed collider reads as null.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng {

namespace {
btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }

// The cast keeps the bit pattern, so Everything (-1) becomes all 32 bits set. UseGlobal is settled
// here, so a later change of queriesHitTriggers does not touch a filter already made.
phys::CastFilter Filter(int mask, QueryTriggerInteraction q) {
    return phys::CastFilter{static_cast<uint32_t>(mask), Physics::HitsTriggers(q)};
}
}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction q) {
    // Cleared before the first return, so a miss cannot leave an earlier hit in the caller's
    // record.
    hit = RaycastHit{};
    Vector3 d = direction.normalized();
    // Written as a negation so that a NaN distance fails too; infinity passes.
    if (d == Vector3::zero || !(maxDistance > 0)) return false;
    PhysicsWorld& w = PhysicsWorld::Instance();
    // Without this the ray would test the old poses of objects that code has moved.
    w.Sync();
    phys::CastHit ch;
    if (!w.core().Raycast(ToBt(origin), ToBt(d), maxDistance, Filter(layerMask, q), ch)) return false;
    w.Fill(ch, hit);
    // Success means a live collider, not just a core hit: an id that does not resolve counts as a
    // miss.
    return hit.hit();
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, q);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction q) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, q);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, int layerMask,
                       QueryTriggerInteraction q) {
    // Raycast normalizes d, and its length becomes the limit: from (0,0,0) to (3,0,4) the ray runs
    // along (0.6,0,0.8) for 5. Two equal points give a zero direction and so no hit.
    Vector3 d = end - start;
    return Raycast(start, d, hit, d.magnitude(), layerMask, q);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction q) {
    hit = RaycastHit{};
    Vector3 d = direction.normalized();
    // A zero radius is allowed; a negative or NaN one hits nothing.
    if (d == Vector3::zero || !(maxDistance > 0) || !(radius >= 0)) return false;
    PhysicsWorld& w = PhysicsWorld::Instance();
    w.Sync();
    phys::CastHit ch;
    if (!w.core().SphereCast(ToBt(origin), radius, ToBt(d), maxDistance, Filter(layerMask, q), ch)) return false;
    w.Fill(ch, hit);
    return hit.hit();
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction q) {
    return SphereCast(ray.origin, radius, ray.direction, hit, maxDistance, layerMask, q);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask,
                                              QueryTriggerInteraction q) {
    PhysicsWorld& w = PhysicsWorld::Instance();
    w.Sync();
    w.WaitForJobs();  // the contact machinery is not safe beside running batches
    std::vector<uint64_t> ids;
    w.core().OverlapSphere(ToBt(position), radius, Filter(layerMask, q), ids);
    // Ids that no longer resolve are left out, so callers get no null entries.
    std::vector<Collider*> out;
    for (uint64_t id : ids)
        if (Collider* c = w.Resolve(id)) out.push_back(c);
    return out;
}

void Physics::SyncTransforms() { PhysicsWorld::Instance().Sync(); }

void Physics::Simulate(float step) { PhysicsWorld::Instance().Step(step); }

Vector3 Physics::gravity() {
    btVector3 g = PhysicsWorld::Instance().core().dynamics().getGravity();
    return Vector3(g.x(), g.y(), g.z());
}

void Physics::SetGravity(const Vector3& g) {
    PhysicsWorld& w = PhysicsWorld::Instance();
    // The world must not change under a running cast batch, so the setter waits while the getter
    // does not.
    w.WaitForJobs();
    w.core().dynamics().setGravity(ToBt(g));
}

// ---- hit and contact records ----

bool RaycastHit::hit() const { return collider.get() != nullptr; }

// The body is looked up at the time of the call and not stored with the hit, so the answer can
// change after the cast.
Rigidbody* RaycastHit::rigidbody() const {
    Collider* c = collider.get();
    return c ? c->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
    if (Rigidbody* rb = rigidbody()) return rb->transform();
    Collider* c = collider.get();
    return c ? c->transform() : nullptr;
}

GameObject* RaycastHit::gameObject() const {
    Collider* c = collider.get();
    return c ? c->gameObject() : nullptr;
}

GameObject* Collision::gameObject() const {
    Collider* c = collider.get();
    return c ? c->gameObject() : nullptr;
}

// Takes the collider's own transform without asking for a body first, unlike
// RaycastHit::transform().
Transform* Collision::transform() const {
    Collider* c = collider.get();
    return c ? c->transform() : nullptr;
}

Rigidbody* Collision::rigidbody() const {
    Collider* c = collider.get();
    return c ? c->attachedRigidbody() : nullptr;
}

}  // namespace eng
