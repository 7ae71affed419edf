/*
 * Passes a component's settings, velocities and forces on to its Bullet body. Enabling and
 * disabling go through PhysicsWorld, as do parameter changes, which rebuild the body. While there
 * is no body, velocities read as zero, the pose comes from the transform and pushes are dropped.
 * The velocity setters and the Add calls share one order: skip kinematic bodies, wait for running
 * cast batches, make the change, then wake the body.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/bullet/PhysicsWorld.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"

namespace eng {

ZEL_REGISTER(Rigidbody) {
    r.Field("mass", &Rigidbody::mass);
    r.Field("drag", &Rigidbody::drag);
    r.Field("angularDrag", &Rigidbody::angularDrag);
    r.Field("useGravity", &Rigidbody::useGravity);
    r.Field("isKinematic", &Rigidbody::isKinematic);
}

namespace {
btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
Vector3 FromBt(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
}  // namespace

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() { PhysicsWorld::Instance().RegisterBody(this); }
void Rigidbody::OnDisable() { PhysicsWorld::Instance().UnregisterBody(this); }
void Rigidbody::OnDestroy() { PhysicsWorld::Instance().UnregisterBody(this); }

// The setters store their field before calling this, because the rebuild is given only the
// component and has no other source for the new value.
void Rigidbody::ApplyParams() { PhysicsWorld::Instance().RebuildBody(this); }

void Rigidbody::SetMass(float m) {
    mass = m;
    ApplyParams();
}
void Rigidbody::SetDrag(float d) {
    drag = d;
    ApplyParams();
}
void Rigidbody::SetAngularDrag(float d) {
    angularDrag = d;
    ApplyParams();
}
void Rigidbody::SetUseGravity(bool on) {
    // An unchanged flag returns early and spares the rebuild.
    if (useGravity == on) return;
    useGravity = on;
    ApplyParams();
}
void Rigidbody::SetKinematic(bool on) {
    if (isKinematic == on) return;
    // Must be set before the body is registered again, so that registration sees the new kind. An
    // unregistered body only keeps the flag for its next OnEnable.
    isKinematic = on;
    // Colliders that only a kinematic body may hold (meshes) are placed again.
    if (registered_) {
        PhysicsWorld& w = PhysicsWorld::Instance();
        w.UnregisterBody(this);
        w.RegisterBody(this);
    }
}

Vector3 Rigidbody::velocity() const { return body_ ? FromBt(body_->getLinearVelocity()) : Vector3::zero; }

void Rigidbody::SetVelocity(const Vector3& v) {
    if (!body_ || isKinematic) return;
    PhysicsWorld::Instance().WaitForJobs();
    body_->setLinearVelocity(ToBt(v));
    // Bullet does not wake a sleeping body when its velocity is set, and a sleeping body does not
    // move.
    body_->activate(true);
}

Vector3 Rigidbody::angularVelocity() const { return body_ ? FromBt(body_->getAngularVelocity()) : Vector3::zero; }

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    if (!body_ || isKinematic) return;
    PhysicsWorld::Instance().WaitForJobs();
    body_->setAngularVelocity(ToBt(w));
    body_->activate(true);
}

// Reads the pose Bullet holds, which can differ from a transform that code has just moved.
Vector3 Rigidbody::position() const {
    return body_ ? FromBt(body_->getWorldTransform().getOrigin()) : transform()->position();
}

Quaternion Rigidbody::rotation() const {
    if (!body_) return transform()->rotation();
    btQuaternion q = body_->getWorldTransform().getRotation();
    return Quaternion(q.x(), q.y(), q.z(), q.w());
}

void Rigidbody::AddForce(const Vector3& f, ForceMode mode) {
    if (!body_ || isKinematic) return;
    PhysicsWorld::Instance().WaitForJobs();
    btVector3 v = ToBt(f);
    // Bullet stores the inverse mass: 0.5 gives a mass of 2. The floor avoids a division by zero
    // when the inverse is 0.
    float m = 1.0f / std::max(body_->getInvMass(), 1e-12f);
    // Forces add up until the next step integrates them, while the last two modes change the
    // velocity at once. For mass 2 and a vector of length 10, Impulse adds 5 to the speed along it
    // and VelocityChange adds 10. Acceleration applies a force of 20, which Bullet divides by the
    // mass to get 10 again.
    switch (mode) {
        case ForceMode::Force: body_->applyCentralForce(v); break;
        case ForceMode::Acceleration: body_->applyCentralForce(v * m); break;
        case ForceMode::Impulse: body_->applyCentralImpulse(v); break;
        case ForceMode::VelocityChange: body_->setLinearVelocity(body_->getLinearVelocity() + v); break;
    }
    body_->activate(true);
}

void Rigidbody::AddTorque(const Vector3& t, ForceMode mode) {
    if (!body_ || isKinematic) return;
    PhysicsWorld::Instance().WaitForJobs();
    btVector3 v = ToBt(t);
    switch (mode) {
        case ForceMode::Force: body_->applyTorque(v); break;
        case ForceMode::Impulse: body_->applyTorqueImpulse(v); break;
        case ForceMode::Acceleration:
        case ForceMode::VelocityChange: {
            // Independent of the inertia: scale by it.
            btVector3 scaled = body_->getInvInertiaTensorWorld().inverse() * v;
            // Bullet multiplies what it is given by the inverse inertia, which cancels the scaling
            // and leaves v. The torque acts over the next step, the impulse at once.
            if (mode == ForceMode::Acceleration)
                body_->applyTorque(scaled);
            else
                body_->applyTorqueImpulse(scaled);
            break;
        }
    }
    body_->activate(true);
}

void Rigidbody::AddForceAtPosition(const Vector3& f, const Vector3& pos, ForceMode mode) {
    if (!body_ || isKinematic) return;
    PhysicsWorld::Instance().WaitForJobs();
    btVector3 v = ToBt(f);
    // Bullet takes the offset from the body's origin in world axes, not a world point: a push at
    // (3,0,0) on a body at (1,0,0) has the offset (2,0,0).
    btVector3 rel = ToBt(pos) - body_->getWorldTransform().getOrigin();
    float m = 1.0f / std::max(body_->getInvMass(), 1e-12f);
    // Scaling by the mass makes only the linear part independent of it; the spin gained still
    // depends on the inertia and the offset.
    switch (mode) {
        case ForceMode::Force: body_->applyForce(v, rel); break;
        case ForceMode::Acceleration: body_->applyForce(v * m, rel); break;
        case ForceMode::Impulse: body_->applyImpulse(v, rel); break;
        case ForceMode::VelocityChange: body_->applyImpulse(v * m, rel); break;
    }
    body_->activate(true);
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& p) const {
    if (!body_) return Vector3::zero;
    // Adds the spin's share to the linear velocity: turning at 2 radians per second about y, a
    // point 3 along x gains (0,0,-6).
    return FromBt(body_->getVelocityInLocalPoint(ToBt(p) - body_->getWorldTransform().getOrigin()));
}

// Without a body, or with a kinematic one, the answer is false.
bool Rigidbody::IsSleeping() const { return body_ && !isKinematic && !body_->isActive(); }

void Rigidbody::WakeUp() {
    // The true forces activation, which Bullet otherwise skips for static and kinematic bodies.
    if (body_) body_->activate(true);
}

void Rigidbody::Sleep() {
    if (!body_ || isKinematic) return;
    // Cleared first, so that a later wake-up does not resume the old motion.
    body_->setLinearVelocity(btVector3(0, 0, 0));
    body_->setAngularVelocity(btVector3(0, 0, 0));
    body_->setActivationState(ISLAND_SLEEPING);
}

}  // namespace eng
