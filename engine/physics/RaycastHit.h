// The record of one cast hit: where, which way the surface faces, how far, and what was hit.
#pragma once
#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    /// Distance along the cast (for sphere casts: how far the sphere's centre travelled).
    float distance = 0;
    /// Triangle of a mesh collider that was hit, else -1.
    int triangleIndex = -1;
    /// The collider hit; none for a miss, and none once that collider is destroyed.
    Handle<Collider> collider;

    /// Whether the record names a (live) collider.
    bool hit() const;
    /// The rigid body the collider belongs to, if any.
    Rigidbody* rigidbody() const;
    /// The body's transform when the collider belongs to one, else the collider's own.
    Transform* transform() const;
    GameObject* gameObject() const;

    /// Filled by batch workers; resolved into `collider` on the main thread.
    uint64_t colliderId = 0;
};

}  // namespace eng
