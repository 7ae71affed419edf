// A rigid body: moves the object's colliders by physics (dynamic) or follows the transform
// (kinematic). The solid colliders of the same object form its shape; its pose is written back to the
// transform after every physics step.
#pragma once
#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/bullet/CollisionWorld.h"
#include "engine/scene/Component.h"

namespace eng {

class Collider;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody : public Component {
    ZEL_COMPONENT(Rigidbody, Component)
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass = 1;
    /// Linear damping per second.
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;

    void SetMass(float m);
    void SetDrag(float d);
    void SetAngularDrag(float d);
    void SetUseGravity(bool on);
    /// Kinematic bodies follow their transform and push dynamic ones; dynamic ones move by physics.
    void SetKinematic(bool on);

    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    /// Radians per second about each world axis.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& w);
    Vector3 position() const;
    Quaternion rotation() const;

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    /// Velocity of the body at a world point.
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;
    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    friend class Collider;
    void ApplyParams();
    phys::Entry entry_;
    std::unique_ptr<btRigidBody> body_;
    std::unique_ptr<btCompoundShape> compound_;
    std::vector<Collider*> colliders_;  // compound child i
    bool registered_ = false;
    uint64_t writtenVersion_ = 0;       // the transform's version after our last write-back
    Vector3 stepVelocity_;              // velocity before the last step (contact records)
};

}  // namespace eng
