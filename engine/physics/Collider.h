// Base of the collider components: a shape on the object's layer, solid or a trigger.
// Colliders enter the collision world while enabled in an active object.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/physics/bullet/CollisionWorld.h"
#include "engine/scene/Component.h"

class btCollisionShape;

namespace eng {

class Rigidbody;
struct Ray;
struct RaycastHit;

class Collider : public Component {
    ZEL_COMPONENT(Collider, Component)
public:
    Collider();
    ~Collider() override;

    /// Triggers report overlaps (OnTriggerEnter/Stay/Exit) and are not hit by casts by default.
    bool isTrigger = false;
    void SetTrigger(bool on);

    /// The collider's box in world space (zero-sized at the object when not in the world).
    Bounds bounds() const;
    /// The rigid body of the collider's object, if it has an enabled one.
    Rigidbody* attachedRigidbody() const;
    /// A ray against this collider alone.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// Call after changing shape fields directly; setters do it themselves. Direct changes are
    /// otherwise picked up at the next frame.
    void MarkChanged();

protected:
    /// The shape at the given world scale, about the collider's centre; nullptr when it has none.
    virtual std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) = 0;
    /// The centre of the shape in the object's frame.
    virtual Vector3 shapeCenter() const { return Vector3::zero; }
    /// Whether a shape field changed since the last build (and remembers the new values).
    virtual bool TakeShapeChange() = 0;

private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    uint64_t id_ = 0;
    bool registered_ = false;
    Rigidbody* body_ = nullptr;  // the body whose compound holds this shape
    phys::Entry entry_;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;
    uint64_t seenVersion_ = 0;
    Vector3 builtScale_;
    bool builtTrigger_ = false;
};

}  // namespace eng
