// Guided rockets: which targets each kind accepts, the air-to-air rocket against a moving aircraft, and
// the approach paths of the rockets against vehicles and ships.
#include <cmath>

#include "MissileTestSupport.h"
#include "combat/projectiles/MissileGlideBomb.h"
#include "combat/projectiles/MissileGuidedAA.h"
#include "combat/projectiles/MissileGuidedGround.h"
#include "combat/projectiles/MissileGuidedShip.h"
#include "engine/base/Time.h"
#include "engine/scene/Reflect.h"

using namespace eng;

namespace {
// Moves its object at a constant velocity, like an aircraft crossing the rocket's path.
class Mover : public Component {
    ZEL_COMPONENT(Mover, Component)
public:
    Vector3 velocity;
    void Update() override { transform()->SetPosition(transform()->position() + velocity * Time::deltaTime()); }
};
}  // namespace
// Nothing is registered by name, since the test sets the velocity directly on the component.
ZEL_REGISTER(Mover) {}

namespace {
class MissileGuidedTest : public MissileTest {
protected:
    template <class T>
    T* Launch(eMissileModel model, Vector3 from, Vector3 dir, Transform* target) {
        auto* m = dynamic_cast<T*>(MissileManager::Get(model));
        // An EXPECT, because gtest's ASSERT macros return without a value and cannot be used in a
        // function that returns a pointer. The failure is recorded here and callers get null.
        EXPECT_NE(m, nullptr) << eMissileModelName(model);
        if (!m) return nullptr;
        m->Setup(from, Quaternion::LookRotation(dir), Vector3::zero, eParty::friend_, nullptr, -1);
        // The target is offered after Setup, and this is where a rocket takes or refuses it;
        // callers read the outcome from GetTarget and targetHull.
        m->SetTarget(target);
        return m;
    }
    static float PathAngle(const Vector3& v) { return MissileGlideBomb::DirAngleY(v); }
};
}  // namespace

TEST_F(MissileGuidedTest, EachKindAcceptsOnlyItsTargetsAndARefusedOneFliesStraight) {
    struct Case {
        eMissileModel model;
        eHull hull;
        bool accepted;
    };
    const Case cases[] = {
        {eMissileModel::rocket_guided_air_AIM_9_Sidewinder, eHull::plane, true},
        {eMissileModel::rocket_guided_air_AIM_9_Sidewinder, eHull::helicopter, true},
        {eMissileModel::rocket_guided_air_AIM_9_Sidewinder, eHull::vehicle, false},
        {eMissileModel::rocket_guided_ground_AGM_114_Hellfire, eHull::vehicle, true},
        {eMissileModel::rocket_guided_ground_AGM_114_Hellfire, eHull::groundedPlane, true},
        {eMissileModel::rocket_guided_ground_AGM_114_Hellfire, eHull::ship, false},
        {eMissileModel::rocket_guided_ship_RGM_84_Harpoon, eHull::ship, true},
        {eMissileModel::rocket_guided_ship_RGM_84_Harpoon, eHull::plane, false},
    };
    float x = 0;
    for (const Case& c : cases) {
        // Each row gets its own lane 100 m further along, so a hull left from an earlier row is
        // not in front of the next rocket.
        x += 100;
        Hull* h = BoxHull("t", {x, 0, 500}, {4, 4, 4}, eParty::enemy, c.hull);
        auto* m = Launch<MissileGuided>(c.model, {x, 0, 0}, Vector3::right, h->transform());
        ASSERT_NE(m, nullptr);
        // Comparing the equality with the flag covers both outcomes: a refused hull must show up
        // neither as the target nor as targetHull.
        EXPECT_EQ(m->GetTarget() == h->transform(), c.accepted) << eMissileModelName(c.model);
        EXPECT_EQ(m->targetHull.get() == h, c.accepted);
        m->Hide();
    }
    // A refused target leaves the rocket on its launch heading.
    Hull* truck = BoxHull("truck", {0, 0, 800}, {4, 4, 4}, eParty::enemy, eHull::vehicle);
    auto* aa = Launch<MissileGuidedAA>(eMissileModel::rocket_guided_air_AIM_9_Sidewinder, {0, 500, 0},
                                       Vector3::forward, truck->transform());
    Frame(20);
    // The truck lies 500 m below and 800 m ahead, so a rocket steering at it would dip its nose. A
    // dot product within 1e-5 of 1 allows only about a quarter of a degree.
    EXPECT_NEAR(Vector3::Dot(aa->transform()->forward(), Vector3::forward), 1, 1e-5f);
}

TEST_F(MissileGuidedTest, AnAirToAirRocketHitsAMovingPlane) {
    Hull* plane = BoxHull("plane", {300, 800, 1200}, {10, 3, 8}, eParty::enemy, eHull::plane);
    // About 126 m/s, mostly across the rocket's path, so flying at the place where the plane was
    // at launch would miss it.
    plane->gameObject()->AddComponent<Mover>()->velocity = Vector3(-120, 0, 40);
    Frame();
    auto* m = Launch<MissileGuidedAA>(eMissileModel::rocket_guided_air_AIM_9_Sidewinder, {0, 780, 0},
                                      Vector3::forward, plane->transform());
    ASSERT_NE(m, nullptr);
    for (int i = 0; i < 60 * 6 && !m->Hidden(); ++i) Frame();
    EXPECT_TRUE(m->Hidden());
    EXPECT_LT(plane->HP, 1000);
    // A rocket can also be hidden without having hit anything; ending within 12 m of the plane
    // ties the end of this flight to the target.
    EXPECT_LT(Vector3::Distance(m->transform()->position(), plane->transform()->position()), 12);
}

TEST_F(MissileGuidedTest, AGroundRocketComesDownOntoItsTargetFromAbove) {
    Hull* tank = BoxHull("tank", {0, 2, 1500}, {4, 3, 6}, eParty::enemy, eHull::vehicle);
    Frame();
    // Launched low: a rocket that aimed straight at the tank would stay below 5 m.
    auto* m = Launch<MissileGuidedGround>(eMissileModel::rocket_guided_ground_AGM_65_Maverick, {0, 5, 0},
                                          Vector3::forward, tank->transform());
    ASSERT_NE(m, nullptr);
    // Below 0 means not reached yet. The height is stored once, at the first frame within 350 m,
    // and if the rocket does not get that near, the -1 fails the last check.
    float heightAt350 = -1;
    for (int i = 0; i < 60 * 10 && !m->Hidden(); ++i) {
        // Measured before the frame is run, so the values belong to a rocket still in flight and
        // not to one that has just hit.
        const float d = Vector3::Distance(m->transform()->position(), tank->GetTargetPosition());
        if (heightAt350 < 0 && d <= 350) heightAt350 = m->transform()->position().y;
        Frame();
    }
    EXPECT_TRUE(m->Hidden());
    EXPECT_LT(tank->HP, 1000);
    // It climbs toward the point 40 m above the tank and comes down onto it in the last 350 m.
    EXPECT_GT(heightAt350, 25);
}

TEST_F(MissileGuidedTest, AShipRocketDivesAt45DegreesAbove50MetresThenFliesAtTheShip) {
    Hull* ship = BoxHull("ship", {0, 3, 5000}, {20, 8, 80}, eParty::enemy, eHull::ship);
    Frame();
    auto* m = Launch<MissileGuidedShip>(eMissileModel::rocket_guided_ship_RGM_84_Harpoon, {0, 3000, 0},
                                        Vector3::forward, ship->transform());
    ASSERT_NE(m, nullptr);
    bool sawDive = false;
    for (int i = 0; i < 60 * 40 && !m->Hidden(); ++i) {
        Frame();
        const float y = m->transform()->position().y;
        // The first 420 frames, 7 s at 60 a second, leave time to settle into the dive, and 120 m
        // keeps well clear of the change of path at 50 m.
        if (i > 420 && y > 120) {
            EXPECT_NEAR(PathAngle(m->vSpeed), -45, 2) << "frame " << i;
            sawDive = true;
        }
    }
    // The angle is checked only inside the condition above, so without this a rocket that did not
    // meet it even once would pass unnoticed.
    EXPECT_TRUE(sawDive);
    EXPECT_TRUE(m->Hidden());
    EXPECT_LT(ship->HP, 1000);
}

TEST_F(MissileGuidedTest, CloseToTheTargetTheRocketsTurnFaster) {
    // Degrees turned in one frame toward a target off to the side, at 100 m and at 250 m.
    auto turned = [&](eMissileModel model, float dist, eHull kind) {
        // The offsets 0.6 and 0.8 put the target exactly dist away, as 0.36 + 0.64 = 1, with the
        // same bearing at both distances.
        Hull* h = BoxHull("t", {dist * 0.6f, 0, dist * 0.8f}, {2, 2, 2}, eParty::enemy, kind);
        auto* m = Launch<MissileGuided>(model, {0, 0, 0}, Vector3::forward, h->transform());
        const Vector3 before = m->transform()->forward();
        Frame();
        const float a = Vector3::Angle(before, m->transform()->forward());
        m->Hide();
        // The target is destroyed and one more frame is run, so it is gone before the next call
        // places its own.
        Object::Destroy(h->gameObject());
        Frame();
        // The result is a multiple of the rocket's basic turn per frame, so rockets with different
        // turn speeds can be compared.
        return a / (m->turnSpeed * Time::deltaTime());
    };
    const auto aa = eMissileModel::rocket_guided_air_AIM_9_Sidewinder;
    const auto ground = eMissileModel::rocket_guided_ground_AGM_114_Hellfire;
    // The turn in the rocket's own frame is the pitch and yaw shares of the turn amount.
    const float share = std::hypot(0.6f, 0.0f);
    // The share is 0.6, so the air-to-air rocket gives 4 * 0.6 = 2.4 at both distances. The ground
    // rocket gives 4.5 * 0.6 = 2.7 at 100 m but only 0.6 at 250 m, so its faster turn has ended by
    // then.
    EXPECT_NEAR(turned(aa, 100, eHull::plane), 4 * share, 0.1f);
    EXPECT_NEAR(turned(aa, 250, eHull::plane), 4 * share, 0.1f);
    EXPECT_NEAR(turned(ground, 100, eHull::vehicle), 4.5f * share, 0.1f);
    EXPECT_NEAR(turned(ground, 250, eHull::vehicle), share, 0.1f);
}

TEST_F(MissileGuidedTest, AnAirToAirRocketLosesAnAircraftPitchingAbove25DegreesAfterHalfASecond) {
    TestPlane* target = Plane("target", {0, 500, 3000}, eParty::enemy, 100);
    // Five degrees above the limit of 25, and held there, so the time above the limit runs on
    // without a break.
    target->pitch = 30;
    Frame();
    auto* m = Launch<MissileGuidedAA>(eMissileModel::rocket_guided_air_AIM_9_Sidewinder, {0, 500, 0},
                                      Vector3::forward, target->transform());
    ASSERT_EQ(m->planeBody.get(), target);
    // At 60 frames a second this is about 0.42 s, with the target still held; the ten frames below
    // bring it to about 0.58 s, past the half second.
    Frame(25);
    EXPECT_EQ(m->GetTarget(), target->transform());
    Frame(10);
    EXPECT_EQ(m->GetTarget(), nullptr);
    EXPECT_EQ(m->targetHull.get(), nullptr);
    // A flare offered afterwards is followed; the pitch test still reads the aircraft accepted before.
    GameObject* flare = GameObject::Create("flare");
    flare->transform()->SetPosition({0, 400, 2000});
    // The flare has no hull, yet it is accepted where a hull of the wrong kind would be refused.
    m->SetTarget(flare->transform());
    EXPECT_EQ(m->GetTarget(), flare->transform());
    EXPECT_EQ(m->planeBody.get(), target);
}
