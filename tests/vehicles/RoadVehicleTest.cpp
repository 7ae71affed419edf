/*
 * Checks how a vehicle finds a road, drives along it, waits behind hulls and gives up the drive,
 * and how a convoy lays and counts its cars. Tests that use Spawn run whole frames, so the
 * component itself looks up the road and picks its start row. Others attach a bare component, fill
 * in its road data by hand and call MoveIndex or FollowTheRoad directly, which keeps the number of
 * steps exact. RoadVehicle::startTime and the ConvoySetup counters are static, so the tests that
 * compare them reset them first.
 */
#include <cmath>

#include "VehiclesTestSupport.h"
#include "forces/vehicles/ConvoySetup.h"
#include "forces/vehicles/MissionCounters.h"
#include "forces/vehicles/RoadVehicle.h"

using eng::GameObject;
using eng::Vector3;

namespace {

class RoadVehicleTest : public VehiclesTest {
protected:
    static std::shared_ptr<eng::Template> Car(bool repeat = false) {
        return UnitTemplate("car", nlohmann::json::array({{{"type", "RoadVehicle"}, {"repeat", repeat}}}));
    }
    static RoadVehicle* Spawn(const Vector3& p, bool repeat = false) {
        return Car(repeat)->Instantiate(p, eng::Quaternion::identity)->GetComponent<RoadVehicle>();
    }
    // Gives the vehicle up to 30 frames to find its road. ASSERT_TRUE returns from the function it
    // stands in, so this helper has to return void.
    static void UntilReady(RoadVehicle* v) {
        for (int i = 0; i < 30 && !v->ready; ++i) RunFrames(1);
        ASSERT_TRUE(v->ready);
    }
    // The cars can be listed after AddComponent because the convoy lays them only in a later
    // frame.
    static ConvoySetup* Convoy(const Vector3& p, int cars) {
        GameObject* go = GameObject::Create("convoy");
        go->transform()->SetPosition(p);
        auto* c = go->AddComponent<ConvoySetup>();
        for (int i = 0; i < cars; ++i) c->cars.push_back(Car());
        return c;
    }
};

TEST_F(RoadVehicleTest, StartsAtTheNearestRowTowardTheFarEndAndKeepsRight) {
    MakeRoad(100);
    // Each row has four vertices and the edge at x = 5 is the second, so row r is entered at 4r +
    // 1: 41 for row 10, 321 for row 80. State 1 drives toward higher rows, state 2 toward lower
    // ones.
    struct Case { int row; int vIndex; int state; float rightX; };
    for (const Case& c : {Case{10, 41, 1, 3.0f}, Case{80, 321, 2, -3.0f}}) {
        SCOPED_TRACE(c.row);
        RoadVehicle* v = Spawn(Vector3(0, 0, 10.0f * c.row));
        UntilReady(v);
        EXPECT_EQ(v->state, c.state);
        EXPECT_EQ(v->vIndex, c.vIndex + (c.state == 1 ? 4 : -4));  // the start step moved on one row
        RunFrames(120);
        // A fifth of the carriageway in from the right edge, seen in the driving direction.
        EXPECT_NEAR(v->transform()->position().x, c.rightX, 0.3f);
        eng::Object::Destroy(v->gameObject());
        RunFrames(1);
    }
}

TEST_F(RoadVehicleTest, VehiclesPlacedAfterResetAreSpreadBySpeedTimesTheirCount) {
    MakeRoad(100);
    RoadVehicle::Reset();
    std::vector<RoadVehicle*> cars;
    for (int i = 0; i < 3; ++i) cars.push_back(Spawn(Vector3(0, 0, 100 + 100.0f * i)));
    // Waits for the first car alone and then expects the third to be ready too. At 10 m/s one more
    // frame of driving would already exceed the 0.01 m tolerance below.
    for (int i = 0; i < 30 && !cars[0]->ready; ++i) RunFrames(1);
    ASSERT_TRUE(cars[2]->ready);
    // All in the first half, driving on: placed at the target point of their row plus 1 m in x, then moved straight toward the next row.
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(Vector3::Distance(cars[i]->transform()->position(), Vector3(4, 0, 100 + 100.0f * i)),
                    10.0f * (i + 1), 0.01f);
    EXPECT_EQ(RoadVehicle::startTime, 3);
}

TEST_F(RoadVehicleTest, RoadEndsReverseWithRepeatAndStopWithout) {
    Road* road = MakeRoad(100);
    for (bool repeat : {true, false}) {
        GameObject* go = GameObject::Create("v");
        auto* v = go->AddComponent<RoadVehicle>();
        v->repeat = repeat;
        v->vertices = road->vertices;
        v->state = 1;
        // 397 is the entry of the last row, 99 (4 * 99 + 1). One more row would be 401, past the
        // 400 vertices, so a repeating vehicle turns and goes back to row 98, at 393.
        v->vIndex = 397;
        v->MoveIndex();
        if (repeat) {
            EXPECT_EQ(v->vIndex, 393);
            EXPECT_EQ(v->state, 2);
            EXPECT_EQ(v->obstacle, -600);
        } else {
            EXPECT_EQ(v->state, 0);
        }
        v->state = 2;
        // The same at the near end: from row 0 the next index down would be -3, so the vehicle
        // turns to row 1, at 5.
        v->vIndex = 1;
        v->MoveIndex();
        EXPECT_EQ(v->state, repeat ? 1 : 0);
        if (repeat) { EXPECT_EQ(v->vIndex, 5); }
    }
}

TEST_F(RoadVehicleTest, AHullAheadHoldsTheVehicleFor59StepsThenItProbesAgain) {
    Road* road = MakeRoad(100);
    GameObject* go = GameObject::Create("v");
    auto* v = go->AddComponent<RoadVehicle>();
    v->vertices = road->vertices;
    v->vIndex = 41;
    v->dist = 100;
    go->transform()->SetPosition(Vector3(3, 0, 100));
    // The truck's box is 4 m long, so its near face is at z = 108, 8 m ahead.
    Hull* truck = Obstacle(Vector3(3, 0, 110));
    const float dt = 1.0f / 60;
    v->FollowTheRoad(dt);
    EXPECT_EQ(v->obstacle, 60);
    EXPECT_FLOAT_EQ(go->transform()->position().z, 100);
    // No frame runs here, so the truck is removed at once and the physics scene synchronised by
    // hand; otherwise the next probe could still meet it.
    eng::Object::DestroyImmediate(truck->gameObject());
    eng::Physics::SyncTransforms();
    // The first call held the vehicle and these 58 hold it too, 59 in all. The call after them
    // probes again, finds the road clear and drives on.
    for (int i = 0; i < 58; ++i) v->FollowTheRoad(dt);
    EXPECT_FLOAT_EQ(go->transform()->position().z, 100);
    v->FollowTheRoad(dt);
    EXPECT_EQ(v->obstacle, -30);
    EXPECT_GT(go->transform()->position().z, 100);
}

TEST_F(RoadVehicleTest, AHullBeyond15MetresDoesNotHoldAVehicle) {
    Road* road = MakeRoad(100);
    GameObject* go = GameObject::Create("v");
    auto* v = go->AddComponent<RoadVehicle>();
    v->vertices = road->vertices;
    v->dist = 100;
    go->transform()->SetPosition(Vector3(3, 0, 100));
    Obstacle(Vector3(3, 0, 150));
    v->FollowTheRoad(0.1f);
    EXPECT_EQ(v->obstacle, -30);
    // A clear probe costs no step: the same call moves the vehicle 0.1 s * 10 m/s = 1 m.
    EXPECT_NEAR(go->transform()->position().z, 101, 0.001f);
}

TEST_F(RoadVehicleTest, StopsForGoodBeyond2900MetresFromTheOrigin) {
    MakeRoad(100, 2800);
    RoadVehicle* v = Spawn(Vector3(0, 0, 2850));
    UntilReady(v);
    // The 50 m to the limit take about 5 s at 10 m/s, so 8 s is ample. The limit is noticed within
    // a step or so of crossing it, hence less than 1 m of overshoot.
    RunFrames(60 * 8);
    EXPECT_EQ(v->state, 0);
    const Vector3 stopped = v->transform()->position();
    EXPECT_GT(stopped.z, 2900);
    EXPECT_LT(stopped.z, 2901);
    RunFrames(60);
    EXPECT_EQ(v->transform()->position(), stopped);
}

TEST_F(RoadVehicleTest, DestroyRoadVechicleLeavesTheVehicleStanding) {
    MakeRoad(100);
    RoadVehicle* v = Spawn(Vector3(0, 0, 100));
    GameObject* go = v->gameObject();
    // Sent before any frame has run, so the vehicle has not yet been moved to the road and must
    // still be where it was spawned.
    go->SendMessage("DestroyRoadVechicle");
    RunFrames(40);
    EXPECT_EQ(go->GetComponent<RoadVehicle>(), nullptr);
    EXPECT_EQ(go->transform()->position(), Vector3(0, 0, 100));
}

TEST_F(RoadVehicleTest, NoRoadNearbyRemovesTheDriveSilently) {
    // No road is made in this test. Only the component goes; the object itself stays and can still
    // be queried.
    RoadVehicle* v = Spawn(Vector3(0, 0, 100));
    GameObject* go = v->gameObject();
    RunFrames(20);
    EXPECT_EQ(go->GetComponent<RoadVehicle>(), nullptr);
}

TEST_F(RoadVehicleTest, ConvoyLaysItsCarsFromNearOneEndTowardTheMiddle) {
    Road* road = MakeRoad(100);
    struct Case { int coin; std::vector<int> at; };
    // Successive cars are four indices, one 10 m row, apart. Coin 1 lays rows 22 to 25 (z = 220 to
    // 250) upward, coin 0 rows 78 to 75 (z = 780 to 750) downward.
    for (const Case& c : {Case{1, {89, 93, 97, 101}}, Case{0, {313, 309, 305, 301}}}) {
        SCOPED_TRACE(c.coin);
        MissionCounters::ResetForMission();
        NextCoin(c.coin);
        ConvoySetup* convoy = Convoy(Vector3(0, 0, 50), 4);
        RunFrames(1);
        std::vector<RoadVehicle*> cars = GameObject::FindObjectsOfType<RoadVehicle>();
        ASSERT_EQ(cars.size(), 4u);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(cars[i]->transform()->position(), road->vertices[c.at[i]]);
        EXPECT_EQ(ConvoySetup::maxCars, 4);
        EXPECT_EQ(ConvoySetup::currentCars, 4);
        cars[0]->GetComponent<Hull>()->Bum(nullptr);
        cars[2]->GetComponent<Hull>()->Bum(nullptr);
        EXPECT_EQ(ConvoySetup::currentCars, 2);
        EXPECT_EQ(ConvoySetup::maxCars, 4);
        // Clears the road for the second coin, whose search must again find exactly four vehicles.
        for (RoadVehicle* car : cars) eng::Object::Destroy(car->gameObject());
        eng::Object::Destroy(convoy->gameObject());
        RunFrames(1);
    }
}

TEST_F(RoadVehicleTest, ConvoyCountersStartAfreshEachMissionAndAddUpOverConvoys) {
    MakeRoad(100);
    MissionCounters::ResetForMission();
    ConvoySetup* first = Convoy(Vector3(0, 0, 50), 4);
    RunFrames(1);
    EXPECT_EQ(ConvoySetup::currentCars, 4);

    // The next mission: nothing left over, and the earlier convoy's late losses do not count.
    MissionCounters::ResetForMission();
    EXPECT_EQ(ConvoySetup::maxCars, 1);
    EXPECT_EQ(ConvoySetup::currentCars, 1);
    first->Destroyed();
    EXPECT_EQ(ConvoySetup::currentCars, 1);

    ConvoySetup* a = Convoy(Vector3(0, 0, 50), 2);
    ConvoySetup* b = Convoy(Vector3(0, 0, 900), 3);
    RunFrames(1);
    // A reset leaves both counters at 1, yet 2 + 3 cars give 5 and not 6: the first set-up
    // replaces that 1 and later ones add to it.
    EXPECT_EQ(ConvoySetup::maxCars, 5);
    EXPECT_EQ(ConvoySetup::currentCars, 5);
    a->Destroyed();
    b->Destroyed();
    EXPECT_EQ(ConvoySetup::currentCars, 3);
    // A set-up never counts down more cars than it laid.
    for (int i = 0; i < 5; ++i) a->Destroyed();
    // The first of the two laid two cars and has already lost one, so five more calls take off
    // just one: 3 becomes 2, both from the other convoy.
    EXPECT_EQ(ConvoySetup::currentCars, 2);
}

TEST_F(RoadVehicleTest, ConvoyWithoutARoadSpawnsNothing) {
    MissionCounters::ResetForMission();
    Convoy(Vector3(0, 0, 50), 3);
    RunFrames(2);
    EXPECT_TRUE(GameObject::FindObjectsOfType<RoadVehicle>().empty());
    EXPECT_EQ(ConvoySetup::currentCars, 1);
}

}  // namespace
