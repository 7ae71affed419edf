// The Bullet side of the physics service: one dynamics world, the collision objects of colliders and
// bodies, and ray/sphere casts that several threads may run at once while nobody changes the world.
#pragma once
#include <btBulletDynamicsCommon.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace eng {
class GameObject;
}

namespace eng::phys {

/// Collision filter groups: colliders without a body never pair with each other.
constexpr int kGroupStatic = 1;
constexpr int kGroupBody = 2;

/// Our bookkeeping for one Bullet collision object (set as its user pointer).
/// A plain collider has one shape; a body has a compound whose child i belongs to colliderIds[i].
struct Entry {
    btCollisionObject* object = nullptr;
    /// Layer read live from the object when set (the object outlives the entry), else `layer`.
    const GameObject* go = nullptr;
    int layer = 0;
    bool trigger = false;
    /// Shape of a plain collider (its centre baked into the object's transform).
    btCollisionShape* shape = nullptr;
    /// Collider ids: one for a plain collider, one per compound child for a body.
    std::vector<uint64_t> colliderIds;
    /// Opaque owner (the component glue that created the entry).
    void* owner = nullptr;
    bool added = false;
};

/// One closest hit as the Bullet side reports it; the collider is named by id.
struct CastHit {
    uint64_t colliderId = 0;  // 0: no hit
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 0, 0};
    float distance = 0;
    int triangleIndex = -1;
};

/// Filters of a cast.
struct CastFilter {
    uint32_t layerMask = 0xFFFFFFFFu;
    bool hitTriggers = false;
};

class CollisionWorld {
public:
    CollisionWorld();
    ~CollisionWorld();
    CollisionWorld(const CollisionWorld&) = delete;
    CollisionWorld& operator=(const CollisionWorld&) = delete;

    btDiscreteDynamicsWorld& dynamics() { return *world_; }

    /// Adds a plain (body-less) collision object for the entry; its shape and transform must be set.
    void AddStatic(Entry& e);
    /// Adds a rigid body (dynamic or kinematic) for the entry.
    void AddBody(Entry& e, btRigidBody* body);
    /// Adds a collision object that follows a body (a trigger collider of a body's object).
    void AddFollower(Entry& e);
    void Remove(Entry& e);
    /// After moving an object by code: refresh its broadphase bounds.
    void UpdateBounds(Entry& e);

    /// Closest hit of a ray from origin along unit dir up to maxDistance. Thread-safe while the world
    /// does not change. A ray starting inside a convex shape does not hit that shape; triangle meshes
    /// are hit from their front side only (clockwise seen from the front).
    bool Raycast(const btVector3& origin, const btVector3& dir, float maxDistance, const CastFilter& f,
                 CastHit& out) const;
    /// Closest hit of a sphere swept along unit dir. Shapes the sphere overlaps at its start are not hit.
    bool SphereCast(const btVector3& origin, float radius, const btVector3& dir, float maxDistance,
                    const CastFilter& f, CastHit& out) const;
    /// Every entry whose shape overlaps the sphere (main thread; uses the contact machinery).
    void OverlapSphere(const btVector3& center, float radius, const CastFilter& f,
                       std::vector<uint64_t>& colliderIds);

    /// Advances the bodies by dt (one internal step).
    void Step(float dt);

    /// Counts a batch that is reading the world; mutations wait until none runs.
    std::atomic<int>& readers() { return readers_; }

private:
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::atomic<int> readers_{0};
};

/// Shape helpers shared by the colliders.
bool PointInsideConvex(const btCollisionShape* shape, const btTransform& xf, const btVector3& p);
bool SphereOverlapsConvex(const btCollisionShape* shape, const btTransform& xf, const btVector3& c, float r);

}  // namespace eng::phys
