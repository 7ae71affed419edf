/*
 * Owns the Bullet world and answers closest-hit casts and overlap queries in terms of collider
 * ids. A cast first shortens its length to the world's bounds, then walks the broadphase trees;
 * each leaf reached goes to a policy, which filters the entry, skips convex shapes reported as
 * touching the start, and runs Bullet's single-object test. A collector shared by the whole cast
 * keeps the nearest fraction, which is scaled back to a distance at the end. Casts keep their
 * working state on the calling thread, so they can overlap each other but not a change to the
 * world.
 */
#include "engine/physics/bullet/CollisionWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace eng::phys {

namespace {

// Each thread walks the broadphase trees with its own stack: the broadphase's shared stack is what
// makes Bullet's own rayTest unsafe on several threads.
btAlignedObjectArray<const btDbvtNode*>& ThreadStack() {
    // The array stays with its thread between casts, so later walks can reuse its storage. A cast
    // must not start another one from inside its callbacks, as both would use this stack.
    thread_local btAlignedObjectArray<const btDbvtNode*> stack;
    return stack;
}

// Hits closer than this fraction of a sweep count as overlapping at the start.
constexpr btScalar kStartFraction = btScalar(1e-6);

// The part of [0, maxDistance] along the ray that lies inside the world's bounds (plus a margin),
// so an "infinite" cast keeps float precision.
bool ClipToBounds(const btDbvtBroadphase& bp, const btVector3& o, const btVector3& d, float pad, float& len) {
    // The box starts inside out, so the first tree's volume replaces it. With no tree filled there
    // is nothing to hit and the cast ends here.
    btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
    bool any = false;
    for (const btDbvt& set : bp.m_sets) {
        if (!set.m_root) continue;
        lo.setMin(set.m_root->volume.Mins());
        hi.setMax(set.m_root->volume.Maxs());
        any = true;
    }
    if (!any) return false;
    // A sweep can hit a box its centre never enters, so the bounds grow by the sphere's radius
    // plus one unit: radius 0.5 gives a margin of 1.5.
    btVector3 m(pad + 1, pad + 1, pad + 1);
    lo -= m;
    hi += m;
    float t0 = 0, t1 = len;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of planes, the ray is either between them all the way or never,
        // and dividing by d[i] would be meaningless.
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return false;
            continue;
        }
        float a = (lo[i] - o[i]) / d[i], b = (hi[i] - o[i]) / d[i];
        // A negative direction meets the high plane first; the swap keeps a as the entry and b as
        // the exit.
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    // Only the far end is cut; t0 serves to reject misses. With x bounds -6 to 6, origin x -10 and
    // direction +x, a is 4 and b is 16, so an endless ray becomes 16 long, still measured from its
    // origin.
    len = t1;
    return len > 0;
}

// Keeps the nearest ray hit across all shapes of a cast. The policy must set current and shapeXf
// before each test, because Bullet's callback does not carry the collider id.
struct RayCollector : btCollisionWorld::RayResultCallback {
    uint64_t current = 0;
    btTransform shapeXf;
    CastHit hit;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // The id check lets a first hit at exactly the end of the ray, fraction 1, through. Once
        // something is hit, an equal fraction loses, so ties keep the earlier shape.
        if (r.m_hitFraction >= m_closestHitFraction && hit.colliderId) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        hit.colliderId = current;
        // A normal is a direction, so only the rotation part of the shape's transform applies.
        hit.normal = normalInWorldSpace ? r.m_hitNormalLocal : shapeXf.getBasis() * r.m_hitNormalLocal;
        hit.triangleIndex = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return m_closestHitFraction;
    }
};

// The sweep counterpart of RayCollector; currentConcave must also be set for each shape before it
// is tested.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    uint64_t current = 0;
    bool currentConcave = false;
    btTransform shapeXf;
    CastHit hit;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // SphereOverlapsConvex cannot judge meshes, so a start overlap shows up here as a fraction
        // near zero: up to 0.00001 units on a 10 unit sweep. The unchanged return value leaves
        // farther triangles free to hit.
        if (currentConcave && r.m_hitFraction <= kStartFraction) return m_closestHitFraction;
        if (r.m_hitFraction >= m_closestHitFraction && hit.colliderId) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        hit.colliderId = current;
        hit.normal = normalInWorldSpace ? r.m_hitNormalLocal : shapeXf.getBasis() * r.m_hitNormalLocal;
        // Stored without a transform: Bullet's own closest-sweep callback also reads this field as
        // a world point, despite its name.
        hit.point = r.m_hitPointLocal;
        hit.triangleIndex = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return m_closestHitFraction;
    }
};

// Decides whether a cast may see an entry. The range check comes before the shift, which is
// undefined for a negative or too large layer. Layer 3 tests bit value 8, so mask 8 passes and
// mask 4 does not.
bool Passes(const Entry* e, const CastFilter& f) {
    if (!e || !e->added) return false;
    int layer = e->go ? e->go->layer() : e->layer;
    if (layer < 0 || layer > 31 || !(f.layerMask & (1u << layer))) return false;
    return f.hitTriggers || !e->trigger;
}

// Calls fn(shape, worldTransform, colliderId) for each collider shape of an object.
template <class Fn>
void ForEachShape(const Entry& e, btCollisionObject* obj, Fn&& fn) {
    const btCollisionShape* shape = obj->getCollisionShape();
    if (shape->isCompound()) {
        auto* c = static_cast<const btCompoundShape*>(shape);
        // Child i belongs to colliderIds[i]; taking the smaller count keeps the index inside both
        // lists.
        int n = std::min<int>(c->getNumChildShapes(), (int)e.colliderIds.size());
        for (int i = 0; i < n; ++i)
            fn(c->getChildShape(i), obj->getWorldTransform() * c->getChildTransform(i), e.colliderIds[i]);
    } else if (!e.colliderIds.empty()) {
        fn(shape, obj->getWorldTransform(), e.colliderIds[0]);
    }
}

struct RayPolicy : btDbvt::ICollide {
    btTransform from, to;
    const CastFilter* filter;
    RayCollector* cb;
    // Runs for each leaf whose box the ray crosses. The collector carries its closest fraction
    // from leaf to leaf, so the visiting order does not decide which hit wins, except in a tie.
    void Process(const btDbvtNode* leaf) override {
        auto* proxy = static_cast<btBroadphaseProxy*>(leaf->data);
        auto* obj = static_cast<btCollisionObject*>(proxy->m_clientObject);
        auto* e = static_cast<const Entry*>(obj->getUserPointer());
        if (!Passes(e, *filter)) return;
        ForEachShape(*e, obj, [&](const btCollisionShape* s, const btTransform& xf, uint64_t id) {
            if (s->isConvex() && PointInsideConvex(s, xf, from.getOrigin())) return;
            cb->current = id;
            cb->shapeXf = xf;
            btCollisionWorld::rayTestSingle(from, to, obj, s, xf, *cb);
        });
    }
};

struct SweepPolicy : btDbvt::ICollide {
    btTransform from, to;
    const btConvexShape* sphere;
    float radius;
    const CastFilter* filter;
    SweepCollector* cb;
    void Process(const btDbvtNode* leaf) override {
        auto* proxy = static_cast<btBroadphaseProxy*>(leaf->data);
        auto* obj = static_cast<btCollisionObject*>(proxy->m_clientObject);
        auto* e = static_cast<const Entry*>(obj->getUserPointer());
        if (!Passes(e, *filter)) return;
        // The overlap test runs before the sweep, so a skipped shape never lowers the closest
        // fraction and cannot hide one behind it.
        ForEachShape(*e, obj, [&](const btCollisionShape* s, const btTransform& xf, uint64_t id) {
            if (s->isConvex() && SphereOverlapsConvex(s, xf, from.getOrigin(), radius)) return;
            cb->current = id;
            cb->currentConcave = s->isConcave();
            cb->shapeXf = xf;
            btCollisionWorld::objectQuerySingle(sphere, from, to, obj, s, xf, *cb, 0);
        });
    }
};

// Prepares the per-axis values for the tree's box test. A zero component gets a huge number in
// place of a division by zero. Direction (0, -0.5, 1) gives (BT_LARGE_FLOAT, -2, 1) and signs 0,
// 1, 0.
void RayInverse(const btVector3& dir, btVector3& inv, unsigned signs[3]) {
    for (int i = 0; i < 3; ++i) {
        inv[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
        signs[i] = inv[i] < 0;
    }
}

}  // namespace

// The world keeps plain pointers to the other four parts, so they are built first. Members are
// destroyed in reverse order of declaration, which takes the world down before them.
CollisionWorld::CollisionWorld() {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                        config_.get());
    world_->setGravity(btVector3(0, -9.81f, 0));
}

CollisionWorld::~CollisionWorld() {
    // Goes backwards because each removal shrinks the array. Clearing added makes a later Remove
    // on the same entry return early.
    for (int i = world_->getNumCollisionObjects() - 1; i >= 0; --i) {
        btCollisionObject* o = world_->getCollisionObjectArray()[i];
        if (auto* e = static_cast<Entry*>(o->getUserPointer())) e->added = false;
        world_->removeCollisionObject(o);
    }
}

void CollisionWorld::AddStatic(Entry& e) {
    // Bullet now holds the entry's address, so the entry must stay at that address while it is
    // added.
    e.object->setUserPointer(&e);
    e.object->setCollisionFlags(e.object->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
    if (e.trigger)
        e.object->setCollisionFlags(e.object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    // Bullet pairs two objects only if each one's group is in the other's mask. Static against
    // static is 1 & 2, which is 0, so no pair; body against static gives 2 & 2 and 1 & 3, so they
    // meet.
    world_->addCollisionObject(e.object, kGroupStatic, kGroupBody);
    e.added = true;
}

void CollisionWorld::AddBody(Entry& e, btRigidBody* body) {
    e.object = body;
    body->setUserPointer(&e);
    world_->addRigidBody(body, kGroupBody, kGroupStatic | kGroupBody);
    e.added = true;
}

// Joins the body group so that it also meets static colliders. It is moved by setting its
// transform, hence the kinematic flag, and it is kept from falling asleep.
void CollisionWorld::AddFollower(Entry& e) {
    e.object->setUserPointer(&e);
    int flags = e.object->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT;
    if (e.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    e.object->setCollisionFlags(flags);
    e.object->setActivationState(DISABLE_DEACTIVATION);
    world_->addCollisionObject(e.object, kGroupBody, kGroupStatic | kGroupBody);
    e.added = true;
}

void CollisionWorld::Remove(Entry& e) {
    // Repeated calls are harmless. The object must be removed before it is freed, because Bullet
    // stores only a pointer to it.
    if (!e.added || !e.object) return;
    if (auto* body = btRigidBody::upcast(e.object))
        world_->removeRigidBody(body);
    else
        world_->removeCollisionObject(e.object);
    e.added = false;
}

void CollisionWorld::UpdateBounds(Entry& e) {
    // Casts search the broadphase boxes first, so an object with an old box could be missed at its
    // new place.
    if (e.added && e.object) world_->updateSingleAabb(e.object);
}

bool CollisionWorld::Raycast(const btVector3& origin, const btVector3& dir, float maxDistance,
                             const CastFilter& f, CastHit& out) const {
    out = CastHit{};
    // Written as a negation so that a NaN distance fails too. One NaN or infinite coordinate makes
    // the whole sum non-finite, so a single check covers all three.
    if (!(maxDistance > 0) || !std::isfinite(origin.x() + origin.y() + origin.z())) return false;
    float len = std::isfinite(maxDistance) ? maxDistance : 3.0e38f;
    if (!ClipToBounds(*broadphase_, origin, dir, 0, len)) return false;
    btVector3 to = origin + dir * len;
    RayCollector cb;
    cb.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    RayPolicy pol;
    pol.from.setIdentity();
    pol.from.setOrigin(origin);
    pol.to.setIdentity();
    pol.to.setOrigin(to);
    pol.filter = &f;
    pol.cb = &cb;
    btVector3 inv;
    unsigned signs[3];
    RayInverse(dir, inv, signs);
    btVector3 zero(0, 0, 0);
    auto& stack = ThreadStack();
    // not used
    for (const btDbvt& set : broadphase_->m_sets)
        set.rayTestInternal(set.m_root, origin, to, inv, signs, len, zero, zero, stack, pol);
    if (!cb.hit.colliderId) return false;
    out = cb.hit;
    // The fraction refers to the clipped length: if an endless ray was cut to 16, a fraction of
    // 0.25 means distance 4.
    out.distance = cb.m_closestHitFraction * len;
    out.point = origin + dir * out.distance;
    if (out.normal.length2() > 0) out.normal.normalize();
    return true;
}

bool CollisionWorld::SphereCast(const btVector3& origin, float radius, const btVector3& dir, float maxDistance,
                                const CastFilter& f, CastHit& out) const {
    out = CastHit{};
    if (!(maxDistance > 0) || !(radius >= 0) || !std::isfinite(origin.x() + origin.y() + origin.z()))
        return false;
    // A sphere without size follows the ray rules instead, including the one that ignores the back
    // of triangles.
    if (radius == 0) return Raycast(origin, dir, maxDistance, f, out);
    float len = std::isfinite(maxDistance) ? maxDistance : 3.0e38f;
    if (!ClipToBounds(*broadphase_, origin, dir, radius, len)) return false;
    btVector3 to = origin + dir * len;
    btSphereShape sphere(radius);
    SweepCollector cb;
    SweepPolicy pol;
    pol.from.setIdentity();
    pol.from.setOrigin(origin);
    pol.to.setIdentity();
    pol.to.setOrigin(to);
    pol.sphere = &sphere;
    pol.radius = radius;
    pol.filter = &f;
    pol.cb = &cb;
    btVector3 inv;
    unsigned signs[3];
    RayInverse(dir, inv, signs);
    // The tree test widens each box by these corners, so leaves the sphere merely brushes are
    // visited as well.
    btVector3 r(radius, radius, radius);
    btVector3 mr = -r;
    auto& stack = ThreadStack();
    for (const btDbvt& set : broadphase_->m_sets)
        set.rayTestInternal(set.m_root, origin, to, inv, signs, len, mr, r, stack, pol);
    if (!cb.hit.colliderId) return false;
    out = cb.hit;
    // This is how far the centre travelled, not the distance from the origin to the contact point.
    out.distance = cb.m_closestHitFraction * len;
    if (out.normal.length2() > 0) out.normal.normalize();
    // The normal must oppose the motion: for a sweep along (0, 0, 1), a normal of (0, 0, 1)
    // becomes (0, 0, -1).
    if (out.normal.dot(dir) > 0) out.normal = -out.normal;
    return true;
}

namespace {
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    std::vector<uint64_t>* ids;
    const CastFilter* filter;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // A positive distance means the shapes are near but apart.
        if (cp.getDistance() > 0) return 0;
        auto* e = static_cast<const Entry*>(w1->getCollisionObject()->getUserPointer());
        if (!Passes(e, *filter)) return 0;
        uint64_t id = 0;
        if (w1->getCollisionObject()->getCollisionShape()->isCompound()) {
            if (index1 >= 0 && index1 < (int)e->colliderIds.size()) id = e->colliderIds[index1];
        } else if (!e->colliderIds.empty()) {
            id = e->colliderIds[0];
        }
        // One shape can report several contact points, so an id is added only once; id 0 means no
        // collider was found.
        if (id && std::find(ids->begin(), ids->end(), id) == ids->end()) ids->push_back(id);
        return 0;
    }
};
}  // namespace

void CollisionWorld::OverlapSphere(const btVector3& center, float radius, const CastFilter& f,
                                   std::vector<uint64_t>& colliderIds) {
    colliderIds.clear();
    if (!(radius > 0)) return;
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    btTransform xf;
    xf.setIdentity();
    xf.setOrigin(center);
    probe.setWorldTransform(xf);
    OverlapCollector cb;
    cb.ids = &colliderIds;
    cb.filter = &f;
    // The probe acts as a body. In the static group it would miss plain colliders, whose mask
    // accepts bodies only.
    cb.m_collisionFilterGroup = kGroupBody;
    cb.m_collisionFilterMask = kGroupStatic | kGroupBody;
    world_->contactTest(&probe, cb);
}

// With zero substeps allowed, Bullet takes one variable step of exactly dt and carries no leftover
// time into the next call.
void CollisionWorld::Step(float dt) { world_->stepSimulation(dt, 0, dt); }

bool PointInsideConvex(const btCollisionShape* shape, const btTransform& xf, const btVector3& p) {
    btVector3 l = xf.invXform(p);
    switch (shape->getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            // Bullet keeps the box's half extents reduced by its collision margin; this call
            // returns the full size. The strict comparison leaves a point on the surface outside.
            btVector3 h = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
            return std::fabs(l.x()) < h.x() && std::fabs(l.y()) < h.y() && std::fabs(l.z()) < h.z();
        }
        case SPHERE_SHAPE_PROXYTYPE:
            return l.length() < static_cast<const btSphereShape*>(shape)->getRadius();
        case CAPSULE_SHAPE_PROXYTYPE: {
            auto* c = static_cast<const btCapsuleShape*>(shape);
            int up = c->getUpAxis();
            btVector3 q = l;
            q[up] = std::max(-c->getHalfHeight(), std::min(c->getHalfHeight(), l[up]));
            return (l - q).length() < c->getRadius();
        }
        default:
            return false;
    }
}

bool SphereOverlapsConvex(const btCollisionShape* shape, const btTransform& xf, const btVector3& c, float r) {
    btVector3 l = xf.invXform(c);
    switch (shape->getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            btVector3 h = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
            // Clamping gives the nearest point of the box. For half extents of 1, centre (2, 0, 0)
            // clamps to (1, 0, 0), a distance of 1, which overlaps for r = 1.5 but not for r = 1.
            btVector3 q(std::clamp(l.x(), -h.x(), h.x()), std::clamp(l.y(), -h.y(), h.y()),
                        std::clamp(l.z(), -h.z(), h.z()));
            return (l - q).length() < r;
        }
        case SPHERE_SHAPE_PROXYTYPE:
            return l.length() < static_cast<const btSphereShape*>(shape)->getRadius() + r;
        case CAPSULE_SHAPE_PROXYTYPE: {
            auto* cap = static_cast<const btCapsuleShape*>(shape);
            int up = cap->getUpAxis();
            btVector3 q = l;
            q[up] = std::clamp(l[up], -cap->getHalfHeight(), cap->getHalfHeight());
            return (l - q).length() < cap->getRadius() + r;
        }
        default:
            return false;
    }
}

}  // namespace eng::phys
