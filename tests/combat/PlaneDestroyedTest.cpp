// Wrecks: an aircraft's wreck is found below it, falls and explodes once; a helicopter wreck answered by
// its ground cast and reaching height 0 in the same frame explodes once; a ship wreck sinks with its fires;
// a rigid-body wreck is thrown by the killing projectile; the friendly floor and the flown aircraft.
#include <gtest/gtest.h>

#include "HullTestSupport.h"
#include "PhysicsScenes.h"
#include "engine/physics/Layers.h"
#include "combat/damage/ControlDestroyedRigidbodies.h"
#include "combat/damage/HelicopterDestroyed.h"
#include "combat/damage/PlaneDestroyed.h"
#include "combat/damage/SinkingShip.h"
#include "combat/projectiles/Missile.h"
#include "core/casts/PhysicsAsync.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "flight/PlaneSteering.h"
#include "flight/aircraft/PlaneBody.h"

using namespace eng;

namespace {

class PlaneDestroyedTest : public HullTest {
protected:
    static GameObject* Wreck(Transform* parent, const char* name = "wreck") {
        GameObject* w = GameObject::Create(name, parent);
        // Kept inactive so that the wreck does not start falling before the test has placed it;
        // SetupWreck() or the test switches it on.
        w->SetActive(false);
        w->AddComponent<PlaneDestroyed>();
        return w;
    }
    static Hull* Aircraft(eParty party, Vector3 pos = {0, 500, 0}) {
        // The PlaneBody component is what gives the hull a plane; without it GetPlane() would have
        // nothing to hand to SetupWreck().
        return MakeHull(pos, party, eHull::plane, {}, "plane", nlohmann::json::object(), nlohmann::json::array(),
                        {{{"type", "PlaneBody"}}});
    }
};

TEST_F(PlaneDestroyedTest, TheWreckIsFoundAmongChildrenAndGrandchildrenOnly) {
    Hull* two = Aircraft(eParty::enemy);
    GameObject* model = GameObject::Create("Model", two->transform());
    GameObject* w = Wreck(model->transform());
    EXPECT_TRUE(PlaneDestroyed::SetupWreck(two->GetPlane()));
    EXPECT_TRUE(w->activeSelf());
    EXPECT_EQ(w->transform()->parent(), nullptr) << "detached, keeping its place";
    EXPECT_EQ(w->layer(), 8);
    EXPECT_NE(w->GetComponent<SphereCollider>(), nullptr);

    Hull* three = Aircraft(eParty::enemy);
    GameObject* a = GameObject::Create("A", three->transform());
    GameObject* b = GameObject::Create("B", a->transform());
    // One level deeper than the wreck above: A is the child, B the grandchild and the wreck sits
    // below that, out of reach of the search.
    Wreck(b->transform());
    EXPECT_FALSE(PlaneDestroyed::SetupWreck(three->GetPlane()));
}

TEST_F(PlaneDestroyedTest, AFallingWreckExplodesOnceAtSeaLevel) {
    GameObject* w = Wreck(nullptr);
    w->transform()->SetPosition({0, 60, 0});
    w->SetActive(true);
    auto* pd = w->GetComponent<PlaneDestroyed>();
    // Sets a ground effect on purpose: the test then shows that near sea level the height decides,
    // and this field is not used.
    pd->explGround = eFX::planeGroundExplosion;
    pd->speed = 80;
    pd->pitch = 30;
    // The handle turns false once the wreck is destroyed, while the raw pointer would dangle, so
    // everything after a frame goes through the handle.
    Handle<GameObject> alive(w);
    float lastY = 60;
    int frames = 0;
    while (alive && frames < 600) {
        RunFrames(1);
        ++frames;
        if (alive) {
            EXPECT_LE(alive->transform()->position().y, lastY + 1e-3f) << "it never climbs";
            lastY = alive->transform()->position().y;
        }
    }
    EXPECT_FALSE(alive);
    EXPECT_EQ(Shown(eFX::waterBigExplosion), 1) << "below 15: the water explosion at sea level";
    EXPECT_EQ(Shown(eFX::planeGroundExplosion), 0);
}

TEST_F(PlaneDestroyedTest, AWreckExplodesOnTouchingTheGroundButNotOtherWrecks) {
    // The hill's top is at y = 40, high enough for the wreck's own ground effect instead of the
    // water one.
    phystest::Box("hill", {0, 30, 40}, {200, 20, 200}, Layers::Ground);
    // Lies in the wreck's path: falling at 45 degrees from y = 60, it is at y = 56 when z = 4,
    // where this box begins. An explosion set off here would be above 50, one on the hill near 40,
    // and the last check tells them apart.
    phystest::Box("other wreck", {0, 56, 6}, {4, 4, 4}, Layers::Hull);
    Hull* plane = Aircraft(eParty::enemy, {0, 60, 0});
    GameObject* w = Wreck(plane->transform());
    ASSERT_TRUE(PlaneDestroyed::SetupWreck(plane->GetPlane()));
    auto* pd = w->GetComponent<PlaneDestroyed>();
    pd->speed = 40;
    pd->pitch = 45;
    Handle<GameObject> alive(w);
    for (int i = 0; i < 300 && alive; ++i) RunFrames(1);
    EXPECT_FALSE(alive);
    EXPECT_EQ(Shown(eFX::planeGroundExplosion), 1) << "above 15: its ground explosion";
    EXPECT_EQ(Shown(eFX::waterBigExplosion), 0);
    for (FX_Effect* e : GameObject::FindObjectsOfType<FX_Effect>())
        if (!e->Hidden()) { EXPECT_LT(e->transform()->position().y, 50) << "the wreck it passed did not set it off"; }
}

TEST_F(PlaneDestroyedTest, ContactAndHeightInOneFrameExplodeOnce) {
    GameObject* w = Wreck(nullptr);
    w->transform()->SetPosition({0, 200, 0});
    w->SetActive(true);
    auto* pd = w->GetComponent<PlaneDestroyed>();
    pd->Bum();
    // No frame runs between the two calls, so the object still exists for the second one; the
    // wreck itself has to remember that it has exploded.
    pd->Bum();
    EXPECT_EQ(Shown(eFX::planeGroundExplosion), 1);
}

TEST_F(PlaneDestroyedTest, AHelicopterWreckHitByItsCastAndBelowZeroExplodesOnce) {
    GameObject* w = GameObject::Create("heli wreck");
    w->transform()->SetPosition({0, 0.5f, 0});
    auto* hd = w->AddComponent<HelicopterDestroyed>();
    hd->currentPosition = Vector3(0, 0.5f, 0);
    // At 60 frames a second this is one unit a step, which takes the wreck from 0.5 to −0.5, so
    // both reasons to explode occur in the same frame.
    hd->vSpeed = Vector3(0, -60, 0);
    RaycastHit hit;
    hd->CallbackHit(true, hit);  // the ground answer early in the frame
    hd->Step();                  // and its own step finds it below 0
    EXPECT_EQ(Shown(eFX::waterBigExplosion), 1);
}

TEST_F(PlaneDestroyedTest, ARefusedCastLeavesNoPendingMark) {
    PhysicsAsync::Dispose();  // the service is not running: every cast is refused
    GameObject* w = GameObject::Create("heli wreck");
    w->transform()->SetPosition({0, 300, 0});
    auto* hd = w->AddComponent<HelicopterDestroyed>();
    hd->currentPosition = Vector3(0, 300, 0);
    hd->vSpeed = Vector3(10, -5, 0);
    RunFrames(1);
    // A mark left set would have the wreck wait for an answer that never comes, and it would never
    // cast for the ground again. The fall itself must go on without the cast.
    EXPECT_FALSE(hd->awaitRaycast);
    EXPECT_LT(hd->currentPosition.y, 300);
}

TEST_F(PlaneDestroyedTest, AShipWreckCarriesItsFiresDownAndGoesAtMinus50) {
    GameObject* fire = GameObject::Create("fire");
    fire->transform()->SetPosition({3, 2, 0});
    SinkingShip::RegisterFire(fire);
    GameObject* wreck = GameObject::Create("ship wreck");
    wreck->AddComponent<SinkingShip>();
    Handle<GameObject> alive(wreck);
    RunFrames(2);
    EXPECT_EQ(fire->transform()->parent(), wreck->transform());
    // The fires are handed over to the wreck and the shared list is emptied, so the next ship to
    // sink does not take them as well.
    EXPECT_TRUE(SinkingShip::fires.empty());
    RunFrames(600);
    ASSERT_TRUE(alive);
    const float y10 = wreck->transform()->position().y;
    EXPECT_LT(y10, 0);
    EXPECT_GT(y10, -50);
    EXPECT_GT(wreck->transform()->eulerAngles().z, 1) << "it lists as it sinks";
    // Speed 0.1 t: depth 0.05 t², so 50 units take about 32 s.
    RunFrames(60 * 20);
    // About 30 s have passed: 0.05 × 30² is 45 units, not yet 50. Three seconds later it is about
    // 54, and the wreck is gone.
    EXPECT_TRUE(alive);
    RunFrames(60 * 3);
    EXPECT_FALSE(alive);
}

TEST_F(PlaneDestroyedTest, ARigidWreckIsThrownByTheKillingProjectile) {
    struct Case {
        const char* what;
        bool withMissile;
        float damage;
        float impulse;
    };
    // The clamped damage itself is the factor: 1 + 4 × clamp(damage, 5, 50).
    const Case cases[] = {{"damage 100", true, 100, 201}, {"damage 1", true, 1, 21}, {"no projectile", false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* shot = GameObject::Create("shot");
        shot->SetActive(false);
        Missile* m = shot->AddComponent<Missile>();
        m->damage = c.damage;
        // Stands behind the wreck facing +z, so the throw is expected along z.
        shot->transform()->SetPositionAndRotation({0, 0, -5}, Quaternion::identity);

        GameObject* wreck = GameObject::Create("wreck");
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < 2; ++i) {
            GameObject* piece = GameObject::Create("piece", wreck->transform());
            piece->AddComponent<SphereCollider>();
            auto* rb = piece->AddComponent<Rigidbody>();
            rb->SetUseGravity(false);
            bodies.push_back(rb);
        }
        auto* cdr = wreck->AddComponent<ControlDestroyedRigidbodies>();
        cdr->setNonKinematicLayer = 9;
        cdr->SetupDestroyedObject(c.withMissile ? m : nullptr);
        for (Rigidbody* rb : bodies) {
            // Each piece gets the full impulse, not a share of it, and a heavier one leaves more
            // slowly. Damage 100 is clamped to 50 and gives 1 + 4 × 50 = 201; damage 1 is raised
            // to 5 and gives 21.
            EXPECT_NEAR(rb->velocity().z, c.impulse / rb->mass, 1e-3);
            // The pieces change layer only when a projectile throws them; without one they keep
            // layer 0 and stay at rest.
            EXPECT_EQ(rb->gameObject()->layer(), c.withMissile ? 9 : 0);
        }
        Object::Destroy(wreck);
        RunFrames(1);
    }
}

TEST_F(PlaneDestroyedTest, HalfTheCandidatesStayFixedWhenTheirChanceHolds) {
    GameObject* shot = GameObject::Create("shot");
    shot->SetActive(false);
    Missile* m = shot->AddComponent<Missile>();
    GameObject* wreck = GameObject::Create("wreck");
    std::vector<ControlDestroyedRigidbodies::KinematicRigidbody> candidates;
    for (int i = 0; i < 4; ++i) {
        GameObject* piece = GameObject::Create("piece", wreck->transform());
        piece->AddComponent<SphereCollider>();
        auto* rb = piece->AddComponent<Rigidbody>();
        rb->SetUseGravity(false);
        // With a chance of 1 every candidate would qualify, so only the limit of half the list,
        // two of four, can leave some of them free.
        candidates.push_back({rb, 1.0f});
    }
    auto* cdr = wreck->AddComponent<ControlDestroyedRigidbodies>();
    cdr->initKinematicRigidbodies = candidates;
    cdr->SetupDestroyedObject(m);
    int fixed = 0;
    // The component received a copy of the list, but both copies point to the same bodies, so
    // their state can be read here.
    for (auto& k : candidates) fixed += k.rb->isKinematic ? 1 : 0;
    EXPECT_EQ(fixed, 2);
}

TEST_F(PlaneDestroyedTest, FriendlyAIAircraftKeepAQuarterTheFlownOneIsDestroyed) {
    Hull* wingman = Aircraft(eParty::friend_);
    Hull* flown = Aircraft(eParty::friend_);
    GameObject* steering = GameObject::Create("steering");
    steering->AddComponent<PlaneSteering>()->SetPlane(flown->GetPlane());
    ASSERT_NE(wingman->GetPlane(), nullptr);
    RunFrames(1);
    wingman->Hit(1000);
    // Far more damage than the hull has, yet it stops at a quarter. The floor depends on not being
    // the flown aircraft: the other hull is of the same party, takes the same hit and is
    // destroyed.
    EXPECT_EQ(wingman->HP, 25);
    EXPECT_FALSE(wingman->IsDestroyed());
    flown->Hit(1000);
    EXPECT_TRUE(flown->IsDestroyed());
    EXPECT_EQ(PlaneSteering::GetHull(), flown);
}

}  // namespace
