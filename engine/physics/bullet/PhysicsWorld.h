// The one collision world of the game and the glue between it and the scene: colliders and bodies
// register here, moved transforms are pushed in before queries, the fixed step runs bodies and
// delivers contacts, and batched cast jobs are tracked so that changes wait for them.
// Internal to engine/physics.
#pragma once
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/physics/RaycastHit.h"
#include "engine/physics/bullet/CollisionWorld.h"

namespace eng {

class Collider;
class MeshCollider;
class Rigidbody;

namespace phys {
class CastBatch;
}

class PhysicsWorld {
public:
    /// Created on first use; never destroyed (components may unregister during static teardown).
    static PhysicsWorld& Instance();

    phys::CollisionWorld& core() { return core_; }

    void Register(Collider* c);
    void Unregister(Collider* c);
    void RegisterBody(Rigidbody* rb);
    void UnregisterBody(Rigidbody* rb);
    /// Rebuilds a body after its colliders or settings changed.
    void RebuildBody(Rigidbody* rb);
    /// Re-registers a collider whose settings changed.
    void Refresh(Collider* c);

    /// Pushes moved transforms and changed shapes into the world.
    void Sync();
    /// One physics step: bodies advance, poses are written back, contacts are delivered.
    void Step(float dt);
    /// Next Sync looks at every collider (shape fields written directly).
    void MarkDirty() { dirty_ = true; }

    /// Waits until no batch job reads the world (before any change to it).
    void WaitForJobs();
    void AddBatch(const std::shared_ptr<phys::CastBatch>& b);
    void RemoveBatch(const phys::CastBatch* b);

    /// The live collider registered under an id, or nullptr.
    Collider* Resolve(uint64_t id) const;
    /// Turns a Bullet-side hit into a hit record (a miss when its collider is gone).
    void Fill(const phys::CastHit& in, RaycastHit& out) const;

private:
    PhysicsWorld();
    struct PairState {
        uint64_t a = 0, b = 0;
        bool trigger = false;
    };
    void ProcessContacts();
    void DropPairs(uint64_t id);
    void MoveObject(Collider* c);

    phys::CollisionWorld core_;
    std::unordered_map<uint64_t, Collider*> colliders_;
    std::vector<MeshCollider*> meshColliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<std::shared_ptr<phys::CastBatch>> batches_;  // held until their work is done
    std::map<std::pair<uint64_t, uint64_t>, PairState> pairs_;
    // Sync's lists, kept so that a sync (one before every query) allocates nothing.
    std::vector<Collider*> syncRebuild_, syncMoved_;
    std::vector<Rigidbody*> syncMovedBodies_;
    uint64_t nextId_ = 0;
    uint64_t seenGlobal_ = 0;
    bool dirty_ = true;
    bool stepping_ = false;
};

}  // namespace eng
