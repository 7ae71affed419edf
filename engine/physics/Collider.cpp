/*
 * Ties a collider to the physics world. Enabling registers it, disabling or destroying unregisters
 * it, and a changed shape or trigger flag makes the world refresh it. bounds and Raycast call Sync
 * before they read from Bullet.
 */
#include "engine/physics/Collider.h"

#include "engine/math/Ray.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/bullet/PhysicsWorld.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"

namespace eng {

ZEL_REGISTER(Collider) { r.Field("isTrigger", &Collider::isTrigger); }

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::OnEnable() { PhysicsWorld::Instance().Register(this); }
void Collider::OnDisable() { PhysicsWorld::Instance().Unregister(this); }
void Collider::OnDestroy() { PhysicsWorld::Instance().Unregister(this); }

void Collider::SetTrigger(bool on) {
    if (isTrigger == on) return;
    isTrigger = on;
    PhysicsWorld::Instance().Refresh(this);
}

void Collider::MarkChanged() {
    // Tested in this order so that an unregistered collider records nothing and its change stays
    // pending.
    if (registered_ && TakeShapeChange()) {
        // TakeShapeChange recorded the new values; Refresh rebuilds from them.
        PhysicsWorld::Instance().Refresh(this);
    }
}

Rigidbody* Collider::attachedRigidbody() const { return body_; }

Bounds Collider::bounds() const {
    // The answer for a collider without a registered shape: a box of no size at its position.
    Bounds b(transform() ? transform()->position() : Vector3::zero, Vector3::zero);
    if (!registered_ || !shape_) return b;
    PhysicsWorld::Instance().Sync();
    btTransform xf;
    if (object_) {
        xf = object_->getWorldTransform();
    } else if (body_ && body_->body_) {
        btTransform local;
        local.setIdentity();
        Vector3 c = shapeCenter() * builtScale_;
        local.setOrigin(btVector3(c.x, c.y, c.z));
        xf = body_->body_->getWorldTransform() * local;
    } else {
        return b;
    }
    btVector3 lo, hi;
    shape_->getAabb(xf, lo, hi);
    // Bullet pads convex shapes by their collision margin; boxes keep it inside their extents.
    b.SetMinMax(Vector3(lo.x(), lo.y(), lo.z()), Vector3(hi.x(), hi.y(), hi.z()));
    return b;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    hit = RaycastHit{};
    if (!registered_ || !shape_ || !gameObject()) return false;
    // Cast against every layer and trigger, then keep only this collider's answer.
    PhysicsWorld& w = PhysicsWorld::Instance();
    w.Sync();
    phys::CastFilter f{0xFFFFFFFFu, true};
    btVector3 o(ray.origin.x, ray.origin.y, ray.origin.z), d(ray.direction.x, ray.direction.y, ray.direction.z);
    if (d.isZero()) return false;
    // Step past closer colliders until this one is hit or nothing is.
    float travelled = 0;
    // Bounds the search to 64 casts.
    for (int guard = 0; guard < 64; ++guard) {
        phys::CastHit ch;
        if (!w.core().Raycast(o + d * travelled, d, maxDistance - travelled, f, ch)) return false;
        if (ch.colliderId == id_) {
            // The cast began `travelled` along the ray, so a hit 2 further on after 3 becomes 5
            // from the origin.
            ch.distance += travelled;
            w.Fill(ch, hit);
            return hit.hit();
        }
        // The small extra step starts the next cast beyond the surface just hit, not on it.
        travelled += ch.distance + 1e-4f;
        if (travelled >= maxDistance) return false;
    }
    return false;
}

}  // namespace eng
