// Rigid bodies: falling, resting, contacts and trigger contacts reaching components, impulses.
#include <gtest/gtest.h>

#include "PhysicsScenes.h"
#include "SceneTestSupport.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Reflect.h"

using namespace eng;
using namespace phystest;

namespace {

// Counts the contact callbacks its object receives and keeps the first collision and the latest
// trigger partner. The tests put one on either side of a contact, run frames and then read the
// counters, which keep solid and trigger events apart.
struct ContactLog : public Component {
    ZEL_COMPONENT(ContactLog, Component)
public:
    int enter = 0, stay = 0, exit = 0, triggerEnter = 0, triggerStay = 0, triggerExit = 0;
    Collision first;
    Handle<Collider> triggerOther;
    void OnCollisionEnter(const Collision& c) override {
        // The post-increment tests the old count: it reads 0 on the first contact, so c is stored,
        // and 1 on the second, so first keeps the data of the landing.
        if (!enter++) first = c;
    }
    void OnCollisionStay(const Collision&) override { ++stay; }
    void OnCollisionExit(const Collision&) override { ++exit; }
    void OnTriggerEnter(Collider* other) override {
        ++triggerEnter;
        triggerOther = Handle<Collider>(other);
    }
    void OnTriggerStay(Collider*) override { ++triggerStay; }
    void OnTriggerExit(Collider*) override { ++triggerExit; }
};
ZEL_REGISTER(ContactLog) {}

class RigidbodyTest : public SceneTest {};

}  // namespace

TEST_F(RigidbodyTest, BodyDroppedOnAMeshComesToRestWithItsContact) {
    GameObject* ground = MeshObject("ground", FlatMesh(50, 0));
    GameObject* crate = Box("crate", {0, 5, 0}, {1, 1, 1}, Layers::Hull);
    auto* rb = crate->AddComponent<Rigidbody>();
    rb->SetMass(10);
    auto* log = crate->AddComponent<ContactLog>();
    auto* groundLog = ground->AddComponent<ContactLog>();
    RunFrames(60);  // 1 s: a 4.5 m fall takes about 0.96 s
    EXPECT_EQ(log->enter, 1);
    RunFrames(180);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.05f);
    EXPECT_LT(rb->velocity().magnitude(), 0.05f);
    // A crate that bounced clear or lost its contact while resting would enter again. One enter, a
    // growing stay and no exit mean the contact held throughout.
    EXPECT_EQ(log->enter, 1);
    EXPECT_GT(log->stay, 10);
    EXPECT_EQ(log->exit, 0);
    ASSERT_TRUE(log->first.collider);
    EXPECT_EQ(log->first.gameObject(), ground);
    ASSERT_GT(log->first.contactCount(), 0);
    EXPECT_GT(log->first.GetContact(0).normal.y, 0.9f);  // from the ground toward the crate
    EXPECT_GT(log->first.relativeVelocity.y, 5.0f);      // the ground "rises" into the falling crate
    // The ground has no Rigidbody of its own, yet it is told of the same contact, with the crate
    // as the other object and the normal reversed.
    EXPECT_EQ(groundLog->enter, 1);
    EXPECT_EQ(groundLog->first.gameObject(), crate);
    EXPECT_LT(groundLog->first.GetContact(0).normal.y, -0.9f);
    // A ray finds the body where it rests.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit, 20, LayerMask::GetMask({"Hull"})));
    EXPECT_EQ(hit.rigidbody(), rb);
    EXPECT_NEAR(hit.point.y, 1.0f, 0.06f);
    // Lifted away by code: the contact ends.
    crate->transform()->SetPosition({0, 20, 0});
    // Five frames from y = 20 are about 0.08 s of falling, a few centimetres, so the crate cannot
    // reach the ground again and start a second contact.
    rb->SetVelocity({0, 0, 0});
    RunFrames(5);
    EXPECT_EQ(log->exit, 1);
}

TEST_F(RigidbodyTest, NoStepAtTimeScaleZero) {
    GameObject* crate = Box("crate", {0, 5, 0}, {1, 1, 1});
    crate->AddComponent<Rigidbody>();
    Time::SetTimeScale(0);
    RunFrames(30);
    // No tolerance here: even one step of gravity would change the height.
    EXPECT_EQ(crate->transform()->position().y, 5.0f);
    Time::SetTimeScale(1);
    RunFrames(30);
    // Half a second of falling covers about 1.2 m, from 5 to roughly 3.8.
    EXPECT_LT(crate->transform()->position().y, 4.0f);
}

TEST_F(RigidbodyTest, KinematicTriggerReportsEnterStayExit) {
    GameObject* wall = Box("wall", {0, 0, 5}, {4, 4, 1}, Layers::Building);
    auto* wallLog = wall->AddComponent<ContactLog>();
    GameObject* part = GameObject::Create("part");
    part->SetLayer(Layers::Hull);
    auto* sphere = part->AddComponent<SphereCollider>();
    sphere->SetRadius(1);
    sphere->SetTrigger(true);
    auto* rb = part->AddComponent<Rigidbody>();
    rb->SetKinematic(true);
    rb->SetUseGravity(false);
    auto* log = part->AddComponent<ContactLog>();
    for (int i = 0; i < 60; ++i) {  // 0.2 m a frame through the wall
        part->transform()->SetPosition({0, 0, i * 0.2f});
        // A frame after each move lets physics see that position. The wall fills z 4.5 to 5.5 and
        // the sphere's radius is 1, so they overlap for centres between 3.5 and 6.5, about 15
        // frames; one jump to the end would miss the wall.
        RunFrames(1);
    }
    EXPECT_EQ(log->triggerEnter, 1);
    EXPECT_GT(log->triggerStay, 3);
    EXPECT_EQ(log->triggerExit, 1);
    EXPECT_EQ(log->enter, 0);
    EXPECT_EQ(log->triggerOther.get(), wall->GetComponent<Collider>());
    EXPECT_EQ(wallLog->triggerEnter, 1);
    EXPECT_EQ(wallLog->triggerOther.get(), sphere);
    // The kinematic body stays where code put it.
    EXPECT_NEAR(part->transform()->position().z, 59 * 0.2f, 1e-4);
}

TEST_F(RigidbodyTest, ImpulsesAndKinematicToggle) {
    Physics::SetGravity({0, 0, 0});
    GameObject* wreck = Box("wreck", {0, 0, 0}, {2, 1, 4});
    auto* rb = wreck->AddComponent<Rigidbody>();
    rb->SetMass(2);
    rb->AddForce({0, 0, 10}, ForceMode::Impulse);
    // The impulse changes the velocity at once by impulse / mass, 10 / 2 = 5, before any frame
    // runs.
    EXPECT_NEAR(rb->velocity().z, 5, 1e-4);
    // Off-centre: spins as well.
    rb->AddForceAtPosition({0, 10, 0}, {0, 0, 2}, ForceMode::Impulse);
    EXPECT_NEAR(rb->velocity().y, 5, 1e-4);
    EXPECT_GT(rb->angularVelocity().magnitude(), 0.1f);
    RunFrames(30);
    EXPECT_GT(wreck->transform()->position().z, 1.5f);
    // Kinematic: ignores impulses and keeps its pose.
    rb->SetKinematic(true);
    Vector3 at = wreck->transform()->position();
    rb->AddForce({0, 0, 100}, ForceMode::Impulse);
    RunFrames(10);
    EXPECT_EQ(wreck->transform()->position(), at);
    // Back to dynamic: falls once gravity returns.
    Physics::SetGravity({0, -9.81f, 0});
    rb->SetKinematic(false);
    // Upward speed left from the second impulse would work against the fall. From rest, half a
    // second gives about 1.2 m, a little over the 1 m asked for below.
    rb->SetVelocity({0, 0, 0});
    RunFrames(30);
    EXPECT_LT(wreck->transform()->position().y, at.y - 1);
}
