// What a contact callback receives: the other collider and the contact points.
#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vector3 point;
    /// Points away from the other collider, toward this one.
    Vector3 normal;
    /// Negative while the shapes overlap.
    float separation = 0;
    Handle<Collider> thisCollider;
    Handle<Collider> otherCollider;
};

struct Collision {
    /// The other collider.
    Handle<Collider> collider;
    /// The other's velocity minus this one's, before the step resolved the contact.
    Vector3 relativeVelocity;
    std::vector<ContactPoint> contacts;
    /// Sum of the impulses the solver applied in the step.
    float impulse = 0;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int i) const { return contacts.at(static_cast<size_t>(i)); }
    GameObject* gameObject() const;
    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

}  // namespace eng
