/*
 * Mirrors the engine's colliders and rigid bodies into the Bullet world, steps it, and turns its
 * contacts into enter, stay and exit messages. Sync compares versions recorded at the last build
 * or write with the current ones, then rebuilds or moves what differs. Step syncs, simulates,
 * writes the poses of active dynamic bodies back and delivers messages last. Worker threads read
 * the Bullet world without a lock, so code that changes it must call WaitForJobs first. Hits and
 * contact pairs refer to colliders by id, which Resolve turns into a pointer when needed.
 */
#include "engine/physics/bullet/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/CastBatch.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng {

namespace {

// Resting contacts sit within this of touching; triggers need a real overlap.
constexpr float kContactSlop = 0.01f;

btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }

// Scale is left out because shapes are built with it already applied.
btTransform PoseOf(const Transform* t) {
    Quaternion q = t->rotation();
    btTransform xf(btQuaternion(q.x, q.y, q.z, q.w), ToBt(t->position()));
    return xf;
}

Vector3 AbsScale(const Transform* t) {
    Vector3 s = t->lossyScale();
    return Vector3(std::fabs(s.x), std::fabs(s.y), std::fabs(s.z));
}

// The tolerance keeps float noise in a computed scale from forcing a shape rebuild.
bool SameScale(const Vector3& a, const Vector3& b) {
    return std::fabs(a.x - b.x) < 1e-6f && std::fabs(a.y - b.y) < 1e-6f && std::fabs(a.z - b.z) < 1e-6f;
}

// Looks at the collider's own object only, not at its parents, and takes the first enabled body.
Rigidbody* BodyOn(const Collider* c) {
    GameObject* go = c->gameObject();
    if (!go) return nullptr;
    for (Rigidbody* rb : go->GetComponents<Rigidbody>())
        if (rb->enabled()) return rb;
    return nullptr;
}

}  // namespace

PhysicsWorld& PhysicsWorld::Instance() {
    // Created on first use and not destroyed at exit, so the this pointer held by the frame hooks
    // stays valid.
    static PhysicsWorld* world = new PhysicsWorld();
    return *world;
}

PhysicsWorld::PhysicsWorld() {
    Engine::AddHook(FramePhase::PhysicsStepEnd, [this] { Step(Time::fixedDeltaTime()); });
    // Shape fields written directly (scene data, game code) are looked at once per frame.
    Engine::AddHook(FramePhase::EarlyUpdate, [this] { dirty_ = true; });
}

// Finishes the workers' reading but does not fill the callers' results; that still happens in
// Complete. Handles hold their own references, so clearing the list does not end a batch someone
// is waiting for.
void PhysicsWorld::WaitForJobs() {
    for (auto& b : batches_) b->WaitWork();
    batches_.clear();
}

void PhysicsWorld::AddBatch(const std::shared_ptr<phys::CastBatch>& b) {
    // Finished batches are dropped here, so handles that are never completed do not make the list
    // grow. Running ones must stay, since their workers use a plain pointer to the batch.
    std::erase_if(batches_, [](const std::shared_ptr<phys::CastBatch>& w) { return w->workDone(); });
    batches_.push_back(b);
}

void PhysicsWorld::RemoveBatch(const phys::CastBatch* b) {
    std::erase_if(batches_, [b](const std::shared_ptr<phys::CastBatch>& w) { return w.get() == b; });
}

Collider* PhysicsWorld::Resolve(uint64_t id) const {
    if (!id) return nullptr;
    auto it = colliders_.find(id);
    // A cast can be completed after its collider has gone, so an unknown id is a normal case and
    // gives null.
    if (it == colliders_.end() || it->second->IsRemoved()) return nullptr;
    return it->second;
}

void PhysicsWorld::Fill(const phys::CastHit& in, RaycastHit& out) const {
    // Cleared first, so a miss or a vanished collider overwrites whatever the caller's buffer
    // held.
    out = RaycastHit{};
    Collider* c = Resolve(in.colliderId);
    if (!c) return;
    out.collider = Handle<Collider>(c);
    out.point = FromBt(in.point);
    out.normal = FromBt(in.normal);
    out.distance = in.distance;
    out.triangleIndex = in.triangleIndex;
    out.colliderId = in.colliderId;
}

// ---- colliders ----

void PhysicsWorld::Register(Collider* c) {
    if (c->registered_ || !c->gameObject() || !c->isActiveAndEnabled()) return;
    WaitForJobs();
    // The id survives Unregister, so hits still in flight resolve after a Refresh. Counting up
    // before use keeps 0 free to mean no collider, provided the counter starts at 0.
    if (!c->id_) c->id_ = ++nextId_;
    Transform* t = c->transform();
    // These record what the shape is built from; Sync compares against them to tell a rebuild from
    // a plain move.
    c->builtScale_ = AbsScale(t);
    c->builtTrigger_ = c->isTrigger;
    c->seenVersion_ = t->worldVersion();
    c->TakeShapeChange();
    c->shape_.reset();
    c->shape_ = c->CreateShape(c->builtScale_);
    c->registered_ = true;
    colliders_[c->id_] = c;
    if (auto* m = dynamic_cast<MeshCollider*>(c)) meshColliders_.push_back(m);
    if (!c->shape_) return;  // e.g. a mesh collider without triangles: tracked, not in the world

    Rigidbody* rb = BodyOn(c);
    bool concave = c->shape_->isConcave();
    // A solid collider becomes part of the body's compound, except a concave one on a dynamic
    // body. That one and triggers get an object of their own that follows the body, and without a
    // registered body the object is static.
    if (rb && rb->registered_ && !c->isTrigger && (rb->isKinematic || !concave)) {
        c->body_ = rb;
        rb->colliders_.push_back(c);
        RebuildBody(rb);
        return;
    }
    if (rb && rb->registered_ && !c->isTrigger && concave)
        Log::Error("MeshCollider on a dynamic Rigidbody is not supported; it follows the body instead: " +
                   c->gameObject()->name());
    c->object_ = std::make_unique<btCollisionObject>();
    c->object_->setCollisionShape(c->shape_.get());
    btTransform xf = PoseOf(t);
    // The scaled centre goes through the pose to become the object's origin. At position (10, 0,
    // 0) without rotation, centre (0, 1, 0) and scale 2 give (10, 2, 0).
    xf.setOrigin(xf * ToBt(c->shapeCenter() * c->builtScale_));
    c->object_->setWorldTransform(xf);
    c->entry_ = phys::Entry{};
    c->entry_.object = c->object_.get();
    c->entry_.go = c->gameObject();
    c->entry_.trigger = c->isTrigger;
    c->entry_.shape = c->shape_.get();
    c->entry_.colliderIds = {c->id_};
    c->entry_.owner = c;
    if (rb && rb->registered_)
        core_.AddFollower(c->entry_);
    else
        core_.AddStatic(c->entry_);
}

void PhysicsWorld::Unregister(Collider* c) {
    if (!c->registered_) return;
    WaitForJobs();
    c->registered_ = false;
    colliders_.erase(c->id_);
    if (auto* m = dynamic_cast<MeshCollider*>(c)) std::erase(meshColliders_, m);
    DropPairs(c->id_);
    // The compound or the world must let go of the shape before it is freed below, so the rebuild
    // or removal comes first.
    if (Rigidbody* rb = c->body_) {
        c->body_ = nullptr;
        std::erase(rb->colliders_, c);
        RebuildBody(rb);
    } else if (c->object_) {
        core_.Remove(c->entry_);
    }
    c->object_.reset();
    c->shape_.reset();
    c->entry_ = phys::Entry{};
}

// Leaves the id alone but drops the collider's contact pairs without an exit message, so a touch
// that continues is reported as a new enter.
void PhysicsWorld::Refresh(Collider* c) {
    if (!c->registered_) return;
    Unregister(c);
    Register(c);
}

void PhysicsWorld::MoveObject(Collider* c) {
    Transform* t = c->transform();
    // Recorded even without an own object, or Sync would list this collider as moved on each full
    // pass.
    c->seenVersion_ = t->worldVersion();
    if (!c->object_) return;
    btTransform xf = PoseOf(t);
    xf.setOrigin(xf * ToBt(c->shapeCenter() * c->builtScale_));
    c->object_->setWorldTransform(xf);
    c->object_->setInterpolationWorldTransform(xf);
    core_.UpdateBounds(c->entry_);
}

// ---- bodies ----

void PhysicsWorld::RegisterBody(Rigidbody* rb) {
    if (rb->registered_ || !rb->isActiveAndEnabled()) return;
    WaitForJobs();
    // Set before the refreshes, because Register joins a collider only to a body that is already
    // registered.
    rb->registered_ = true;
    bodies_.push_back(rb);
    // Colliders already in the world join the body (solid ones) or follow it (triggers).
    for (Collider* c : rb->gameObject()->GetComponents<Collider>())
        if (c->registered_) Refresh(c);
    RebuildBody(rb);
}

void PhysicsWorld::UnregisterBody(Rigidbody* rb) {
    if (!rb->registered_) return;
    WaitForJobs();
    rb->registered_ = false;
    std::erase(bodies_, rb);
    if (rb->entry_.added) core_.Remove(rb->entry_);
    for (auto id : rb->entry_.colliderIds) DropPairs(id);
    rb->body_.reset();
    rb->compound_.reset();
    std::vector<Collider*> members = rb->colliders_;
    // The list is emptied and each body_ cleared first, so Unregister does not try to rebuild a
    // body that is being taken apart.
    rb->colliders_.clear();
    for (Collider* c : members) {
        c->body_ = nullptr;  // the compound is gone already
        Unregister(c);
        Register(c);
    }
    // Followers were never in the compound, so they are registered again here to become static
    // objects.
    for (Collider* c : rb->gameObject()->GetComponents<Collider>())
        if (c->registered_ && c->object_) Refresh(c);
}

// Makes the compound and body from scratch out of rb->colliders_. Child order matters: child i and
// colliderIds[i] are added together, and contacts and casts look ids up by that index.
void PhysicsWorld::RebuildBody(Rigidbody* rb) {
    if (!rb->registered_) return;
    WaitForJobs();
    btVector3 lin(0, 0, 0), ang(0, 0, 0);
    if (rb->body_) {
        // Velocity lives in the Bullet body, so it is saved here and put back at the end; adding a
        // collider would otherwise stop a moving body.
        lin = rb->body_->getLinearVelocity();
        ang = rb->body_->getAngularVelocity();
    }
    if (rb->entry_.added) core_.Remove(rb->entry_);
    // The body points at the compound, so it goes before the compound is replaced.
    rb->body_.reset();
    rb->compound_ = std::make_unique<btCompoundShape>();
    rb->entry_ = phys::Entry{};
    Transform* t = rb->transform();
    for (Collider* c : rb->colliders_) {
        btTransform local;
        local.setIdentity();
        local.setOrigin(ToBt(c->shapeCenter() * c->builtScale_));
        rb->compound_->addChildShape(local, c->shape_.get());
        rb->entry_.colliderIds.push_back(c->id_);
    }
    rb->writtenVersion_ = t->worldVersion();
    if (rb->colliders_.empty()) return;  // a body without solid colliders takes no part

    bool kinematic = rb->isKinematic;
    // Bullet treats mass 0 as immovable, so a dynamic body gets at least 0.0001.
    float mass = kinematic ? 0.0f : std::max(rb->mass, 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (!kinematic) rb->compound_->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, rb->compound_.get(), inertia);
    info.m_startWorldTransform = PoseOf(t);
    // Bullet multiplies velocity by (1 - damping) to the power dt, which with this value is
    // exp(-drag * dt). Drag 1 gives damping of about 0.632, leaving about 37% of the speed after
    // one second without other forces.
    info.m_linearDamping = std::clamp(1.0f - std::exp(-std::max(rb->drag, 0.0f)), 0.0f, 1.0f);
    info.m_angularDamping = std::clamp(1.0f - std::exp(-std::max(rb->angularDrag, 0.0f)), 0.0f, 1.0f);
    rb->body_ = std::make_unique<btRigidBody>(info);
    btRigidBody* body = rb->body_.get();
    if (kinematic) {
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        body->setActivationState(DISABLE_DEACTIVATION);
    }
    // The flag must be set before AddBody, because adding a body otherwise gives it the world's
    // gravity.
    if (!rb->useGravity || kinematic) body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rb->entry_.go = rb->gameObject();
    rb->entry_.owner = rb;
    core_.AddBody(rb->entry_, body);
    if (!rb->useGravity || kinematic) body->setGravity(btVector3(0, 0, 0));
    if (!kinematic) {
        body->setLinearVelocity(lin);
        body->setAngularVelocity(ang);
    }
}

// ---- sync and step ----

void PhysicsWorld::Sync() {
    uint64_t global = Transform::GlobalVersion();
    std::vector<Collider*>& rebuild = syncRebuild_;
    std::vector<Collider*>& moved = syncMoved_;
    std::vector<Rigidbody*>& movedBodies = syncMovedBodies_;
    rebuild.clear();
    moved.clear();
    movedBodies.clear();
    // Checked on each call, even when no transform has moved, because a mesh can change without
    // touching the global version.
    for (MeshCollider* m : meshColliders_)
        if (m->TakeShapeChange()) rebuild.push_back(m);
    bool full = dirty_ || global != seenGlobal_;
    if (!full && rebuild.empty()) return;
    if (full) {
        // Changes are only collected here. Refresh edits colliders_ and meshColliders_, which
        // would break these loops if called inside them.
        for (auto& [id, c] : colliders_) {
            Transform* t = c->transform();
            bool versionChanged = t->worldVersion() != c->seenVersion_;
            // A mesh collider's change was taken above: asked again, it answers no.
            bool changed = c->TakeShapeChange() ||
                           c->isTrigger != c->builtTrigger_ ||
                           (versionChanged && !SameScale(AbsScale(t), c->builtScale_));
            if (changed) {
                if (std::find(rebuild.begin(), rebuild.end(), c) == rebuild.end()) rebuild.push_back(c);
            } else if (versionChanged) {
                moved.push_back(c);
            }
        }
        for (Rigidbody* rb : bodies_)
            if (rb->body_ && rb->transform()->worldVersion() != rb->writtenVersion_) movedBodies.push_back(rb);
    }
    seenGlobal_ = global;
    dirty_ = false;
    if (rebuild.empty() && moved.empty() && movedBodies.empty()) return;
    // Reached only when something will change, so scheduling several batches over an unchanged
    // world does not make them wait for each other.
    WaitForJobs();
    for (Collider* c : rebuild) {
        Refresh(c);
    }
    for (Collider* c : moved) {
        // A member of a compound moves with its body, so only its version is noted.
        if (c->body_)
            c->seenVersion_ = c->transform()->worldVersion();
        else
            MoveObject(c);
    }
    for (Rigidbody* rb : movedBodies) {
        btTransform xf = PoseOf(rb->transform());
        btRigidBody* body = rb->body_.get();
        // not used
        body->setWorldTransform(xf);
        if (!rb->isKinematic) {
            // Moved by code: a teleport.
            body->setInterpolationWorldTransform(xf);
            body->activate(true);
        }
        // Marks the pose as known, so the next Sync does not move the body again.
        rb->writtenVersion_ = rb->transform()->worldVersion();
        core_.UpdateBounds(rb->entry_);
    }
}

void PhysicsWorld::Step(float dt) {
    // The negation also rejects a NaN dt, and stepping_ stops a nested call from stepping in the
    // middle of a step.
    if (!(dt > 0) || stepping_) return;
    stepping_ = true;
    Sync();
    // Sync returns without waiting when nothing changed, but the simulation itself alters the
    // world, so the wait is needed here too.
    WaitForJobs();
    // Solving contacts changes velocities, so the speed before impact is saved for the collision
    // messages.
    for (Rigidbody* rb : bodies_)
        rb->stepVelocity_ = rb->body_ ? FromBt(rb->body_->getLinearVelocity()) : Vector3::zero;
    core_.Step(dt);
    for (Rigidbody* rb : bodies_) {
        if (!rb->body_ || rb->isKinematic || !rb->body_->isActive()) continue;
        const btTransform& xf = rb->body_->getWorldTransform();
        btQuaternion q = xf.getRotation();
        rb->transform()->SetPositionAndRotation(FromBt(xf.getOrigin()), Quaternion(q.x(), q.y(), q.z(), q.w()));
        // Writing the pose raises the transform's version; storing it keeps Sync from taking the
        // simulation's own result for a move made by code.
        rb->writtenVersion_ = rb->transform()->worldVersion();
    }
    stepping_ = false;
    // Runs after stepping_ is cleared and the poses are written, so message handlers see the
    // finished step.
    ProcessContacts();
}

// Forgets the pairs silently; no exit message is produced for them.
void PhysicsWorld::DropPairs(uint64_t id) {
    for (auto it = pairs_.begin(); it != pairs_.end();)
        it = (it->first.first == id || it->first.second == id) ? pairs_.erase(it) : std::next(it);
}

namespace {

uint64_t ChildId(const phys::Entry* e, const btCollisionObject* o, int index) {
    if (!e || e->colliderIds.empty()) return 0;
    if (o->getCollisionShape()->isCompound()) {
        if (index >= 0 && index < (int)e->colliderIds.size()) return e->colliderIds[index];
        // An index outside the list can still be resolved when there is one child: ids {4} give 4,
        // while ids {4, 9} give 0 and the contact is skipped.
        return e->colliderIds.size() == 1 ? e->colliderIds[0] : 0;
    }
    return e->colliderIds[0];
}

struct PairContacts {
    uint64_t a = 0, b = 0;
    std::vector<ContactPoint> points;  // normals from b toward a
    float impulse = 0;
};

enum class EventKind { Enter, Stay, Exit };

struct Event {
    EventKind kind;
    bool trigger;
    Handle<Collider> a, b;
    Collision forA, forB;
};

void Deliver(GameObject* go, const Event& ev, bool toA) {
    if (!go || go->IsRemoved()) return;
    // A copy of the list, holding references, so a handler may add or remove components without
    // disturbing the loop.
    std::vector<std::shared_ptr<Component>> comps = go->components();
    Collider* other = toA ? ev.b.get() : ev.a.get();
    const Collision& rec = toA ? ev.forA : ev.forB;
    for (auto& c : comps) {
        if (c->IsRemoved()) continue;
        if (ev.trigger) {
            if (!other) continue;
            if (ev.kind == EventKind::Enter) c->OnTriggerEnter(other);
            else if (ev.kind == EventKind::Stay) c->OnTriggerStay(other);
            else c->OnTriggerExit(other);
        } else {
            if (ev.kind == EventKind::Enter) c->OnCollisionEnter(rec);
            else if (ev.kind == EventKind::Stay) c->OnCollisionStay(rec);
            else c->OnCollisionExit(rec);
        }
    }
}

}  // namespace

void PhysicsWorld::ProcessContacts() {
    btCollisionDispatcher* disp = static_cast<btCollisionDispatcher*>(core_.dynamics().getDispatcher());
    std::map<std::pair<uint64_t, uint64_t>, PairContacts> now;
    for (int i = 0; i < disp->getNumManifolds(); ++i) {
        btPersistentManifold* m = disp->getManifoldByIndexInternal(i);
        auto* e0 = static_cast<const phys::Entry*>(m->getBody0()->getUserPointer());
        auto* e1 = static_cast<const phys::Entry*>(m->getBody1()->getUserPointer());
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            // A gap of 0.005 still counts as touching for solid colliders, while the trigger check
            // below requires a gap of zero or less.
            if (p.getDistance() > kContactSlop) continue;
            uint64_t a = ChildId(e0, m->getBody0(), p.m_index0), b = ChildId(e1, m->getBody1(), p.m_index1);
            if (!a || !b || a == b) continue;
            Collider* ca = Resolve(a);
            Collider* cb = Resolve(b);
            if (!ca || !cb) continue;
            bool trigger = ca->isTrigger || cb->isTrigger;
            if (trigger && p.getDistance() > 0) continue;
            // Sorting the ids gives a pair one key whichever order Bullet reports it in, so its
            // contact points gather in one record.
            auto key = std::minmax(a, b);
            PairContacts& pc = now[key];
            pc.a = key.first;
            pc.b = key.second;
            ContactPoint cp;
            cp.point = FromBt(p.getPositionWorldOnB());
            cp.normal = FromBt(p.m_normalWorldOnB);
            // With a = 7 and b = 3 the key is (3, 7). Bullet's normal points from 3 toward 7, but
            // the record needs it from 7 toward 3.
            if (a != key.first) cp.normal = cp.normal * -1.0f;  // keep "from b toward a" for the sorted pair
            cp.separation = p.getDistance();
            pc.points.push_back(cp);
            pc.impulse += p.getAppliedImpulse();
        }
    }

    std::vector<Event> events;
    auto velocityOf = [](Collider* c) {
        return c && c->body_ && !c->body_->isKinematic ? c->body_->stepVelocity_ : Vector3::zero;
    };
    auto makeEvent = [&](EventKind kind, bool trigger, Collider* ca, Collider* cb, const PairContacts* pc) {
        Event ev{kind, trigger, Handle<Collider>(ca), Handle<Collider>(cb), {}, {}};
        ev.forA.collider = ev.b;
        ev.forB.collider = ev.a;
        // Each side sees the other's velocity minus its own. If A falls at (0, -3, 0) onto still
        // ground, A receives (0, 3, 0) and B receives (0, -3, 0).
        ev.forA.relativeVelocity = velocityOf(cb) - velocityOf(ca);
        ev.forB.relativeVelocity = velocityOf(ca) - velocityOf(cb);
        if (pc) {
            for (ContactPoint p : pc->points) {
                p.thisCollider = ev.a;
                p.otherCollider = ev.b;
                ev.forA.contacts.push_back(p);
                // B gets the same points seen from its side: colliders swapped and normal
                // reversed.
                std::swap(p.thisCollider, p.otherCollider);
                p.normal = p.normal * -1.0f;
                ev.forB.contacts.push_back(p);
            }
            ev.forA.impulse = ev.forB.impulse = pc->impulse;
        }
        events.push_back(std::move(ev));
    };

    std::map<std::pair<uint64_t, uint64_t>, PairState> next;
    for (auto& [key, pc] : now) {
        Collider* ca = Resolve(pc.a);
        Collider* cb = Resolve(pc.b);
        bool trigger = ca->isTrigger || cb->isTrigger;
        if (!trigger) {
            // Collision messages need a dynamic body on one side.
            bool dynA = ca->body_ && !ca->body_->isKinematic, dynB = cb->body_ && !cb->body_->isKinematic;
            // Skipped pairs are not stored either, so if one side later becomes dynamic while they
            // touch, that is an enter.
            if (!dynA && !dynB) continue;
        }
        next[key] = PairState{pc.a, pc.b, trigger};
        auto old = pairs_.find(key);
        // A stored pair of the other kind does not count as staying, so a change between trigger
        // and solid starts with an enter.
        bool stay = old != pairs_.end() && old->second.trigger == trigger;
        makeEvent(stay ? EventKind::Stay : EventKind::Enter, trigger, ca, cb, &pc);
    }
    for (auto& [key, st] : pairs_) {
        if (next.count(key)) continue;
        Collider* ca = Resolve(st.a);
        Collider* cb = Resolve(st.b);
        // There is no exit message once either collider is gone.
        if (ca && cb) makeEvent(EventKind::Exit, st.trigger, ca, cb, nullptr);
    }
    // Stored before any handler runs, because a handler that unregisters a collider edits pairs_
    // through DropPairs.
    pairs_ = std::move(next);

    // Events hold handles that are looked up at delivery, and B's only after A's handlers ran,
    // since a handler may remove either collider.
    for (const Event& ev : events) {
        if (Collider* ca = ev.a.get()) Deliver(ca->gameObject(), ev, true);
        if (Collider* cb = ev.b.get()) Deliver(cb->gameObject(), ev, false);
    }
}

}  // namespace eng
