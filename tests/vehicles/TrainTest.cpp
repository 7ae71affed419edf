/*
 * Checks how a train set-up spawns, lines up and counts its wagons, what the loss of the
 * locomotive changes, and where the train stops. The set-up spawns from its templates in the
 * frames after MakeTrain, so a test has to run frames before it reads spawnedWagons. The
 * locomotive's template is pushed first, which makes entry 0 the locomotive throughout. The
 * counters are static and shared by all set-ups, so tests that compare them call
 * MissionCounters::ResetForMission before MakeTrain.
 */
#include "VehiclesTestSupport.h"
#include "forces/vehicles/MissionCounters.h"
#include "forces/vehicles/RoadVehicle.h"
#include "forces/vehicles/Train.h"
#include "forces/vehicles/TrainSetup.h"

using eng::GameObject;
using eng::Vector3;

namespace {

class TrainTest : public VehiclesTest {
protected:
    static std::shared_ptr<eng::Template> Wagon(bool loco, bool radar, float length = 14) {
        return UnitTemplate(loco ? "loco" : "wagon",
                            nlohmann::json::array({{{"type", "Train"},
                                                    {"locomotive", loco},
                                                    {"showOnRadar", radar},
                                                    {"length", length}}}));
    }
    // With wagons = 0 the list stays empty, without even a locomotive; with 1 the train is the
    // locomotive alone.
    static TrainSetup* MakeTrain(const Vector3& p, int wagons, eParty party = eParty::enemy) {
        GameObject* go = GameObject::Create("train");
        go->transform()->SetPosition(p);
        auto* t = go->AddComponent<TrainSetup>();
        t->party = party;
        if (wagons > 0) t->wagons.push_back(Wagon(true, true));
        for (int i = 1; i < wagons; ++i) t->wagons.push_back(Wagon(false, false));
        return t;
    }
    static Train* Loco(TrainSetup* t) { return t->spawnedWagons[0]->GetComponent<Train>(); }
    static void UntilLinedUp(TrainSetup* t) {
        // The test for an empty list has to come first, because Loco reads entry 0.
        for (int i = 0; i < 40 && (t->spawnedWagons.empty() || !Loco(t)->ready); ++i) RunFrames(1);
        RunFrames(1);
    }
};

TEST_F(TrainTest, WagonsStartInALineBehindTheLocomotiveAndAreCounted) {
    MakeRoad(100);
    MissionCounters::ResetForMission();
    TrainSetup* setup = MakeTrain(Vector3(0, 0, 200), 4);
    UntilLinedUp(setup);
    ASSERT_EQ(setup->spawnedWagons.size(), 4u);
    Train* loco = Loco(setup);
    EXPECT_EQ(TrainSetup::maxCars, 4);
    EXPECT_EQ(TrainSetup::currentCars, 4);
    const Vector3 head = loco->transform()->position();
    EXPECT_NEAR(head.x, 0, 0.01f);  // the centre line
    for (int i = 1; i < 4; ++i) {
        const Vector3 p = setup->spawnedWagons[i]->transform()->position();
        // Each wagon is 14 m long, so they stand 14, 28 and 42 m behind the head. The road is
        // straight, so the direct distance equals the distance along it.
        EXPECT_NEAR(Vector3::Distance(p, head), 14.0f * i, 0.2f) << i;
    }
    // Driving on, the wagons keep their spacing.
    RunFrames(300);
    const Vector3 later = loco->transform()->position();
    EXPECT_GT(later.z, head.z + 40);
    for (int i = 1; i < 4; ++i)
        EXPECT_NEAR(Vector3::Distance(setup->spawnedWagons[i]->transform()->position(), later), 14.0f * i, 0.5f);
    setup->spawnedWagons[1]->GetComponent<Hull>()->Bum(nullptr);
    setup->spawnedWagons[2]->GetComponent<Hull>()->Bum(nullptr);
    // Two of the four are lost. Each wagon's hull reports to the set-up, so the count drops
    // without another frame.
    EXPECT_EQ(TrainSetup::currentCars, 2);
}

TEST_F(TrainTest, WagonsTakeTheTrainsSideOnceTheLocomotiveIsGone) {
    MakeRoad(100);
    TrainSetup* setup = MakeTrain(Vector3(0, 0, 200), 3, eParty::enemy);
    UntilLinedUp(setup);
    Hull* locoHull = setup->spawnedWagons[0]->GetComponent<Hull>();
    Hull* wagon = setup->spawnedWagons[1]->GetComponent<Hull>();
    EXPECT_EQ(locoHull->party, eParty::enemy);
    // While the locomotive stands it carries the train's side and the wagon behind it has none.
    EXPECT_EQ(wagon->party, eParty::none);
    locoHull->Bum(nullptr);
    // The set-up watches the locomotive from frame to frame, so the change needs frames to reach
    // the wagons. Once it has passed the side on, the watch (check) is switched off.
    RunFrames(2);
    EXPECT_FALSE(setup->check);
    EXPECT_EQ(wagon->party, eParty::enemy);
    EXPECT_EQ(setup->spawnedWagons[2]->GetComponent<Hull>()->party, eParty::enemy);
}

TEST_F(TrainTest, AHull50MetresAheadStopsATrainButNotARoadVehicle) {
    Road* road = MakeRoad(100);
    struct Case { bool train; bool held; };
    for (const Case& c : {Case{true, true}, Case{false, false}}) {
        GameObject* go = GameObject::Create("v");
        go->transform()->SetPosition(Vector3(0, 0, 100));
        // The near face of the truck is 48 m ahead, outside a road vehicle's 15 m probe but within
        // a train's.
        Hull* truck = Obstacle(Vector3(0, 0, 150));
        float moved = 0;
        if (c.train) {
            auto* t = go->AddComponent<Train>();
            t->vertices = road->vertices;
            t->dist = 100;
            // The train's step returns the distance it moved, while the road vehicle's movement is
            // read from its position.
            moved = t->FollowTheRoad(0.1f);
        } else {
            auto* v = go->AddComponent<RoadVehicle>();
            v->vertices = road->vertices;
            v->dist = 100;
            v->FollowTheRoad(0.1f);
            moved = go->transform()->position().z - 100;
        }
        EXPECT_EQ(moved > 0, !c.held) << c.train;
        // No frame runs between the cases, so both objects must go at once; the next case puts its
        // own vehicle and truck on the same spots.
        eng::Object::DestroyImmediate(truck->gameObject());
        eng::Object::DestroyImmediate(go);
    }
}

TEST_F(TrainTest, TheLocomotiveStopsAtTheLastRowAndNeverReverses) {
    MakeRoad(30);
    TrainSetup* setup = MakeTrain(Vector3(0, 0, 120), 2);
    UntilLinedUp(setup);
    Train* loco = Loco(setup);
    EXPECT_EQ(loco->state, 1);
    // Thirty rows end at z = 290, 170 m from the start, and half a minute is enough to reach the
    // end.
    RunFrames(60 * 30);
    EXPECT_EQ(loco->state, 0);
    const Vector3 end = loco->transform()->position();
    // Beyond z = 280 the locomotive has passed the last row but one, so it did not stop short.
    EXPECT_GT(end.z, 280);
    RunFrames(120);
    EXPECT_EQ(loco->transform()->position(), end);
}

TEST_F(TrainTest, ASetUpWithoutWagonsSpawnsNothingAndWatchesNothing) {
    MakeRoad(100);
    MissionCounters::ResetForMission();
    TrainSetup* setup = MakeTrain(Vector3(0, 0, 200), 0);
    RunFrames(5);
    EXPECT_FALSE(setup->check);
    EXPECT_TRUE(setup->spawnedWagons.empty());
    // 1 is the value a reset leaves, so an empty set-up does not touch the counters.
    EXPECT_EQ(TrainSetup::currentCars, 1);
}

TEST_F(TrainTest, TrainCountersStartAfreshEachMissionAndAddUpOverTrains) {
    MakeRoad(100);
    MissionCounters::ResetForMission();
    TrainSetup* first = MakeTrain(Vector3(0, 0, 100), 3);
    RunFrames(2);
    EXPECT_EQ(TrainSetup::maxCars, 3);
    MissionCounters::ResetForMission();
    EXPECT_EQ(TrainSetup::currentCars, 1);
    // This set-up belongs to the mission before the reset, so its loss must not lower the new
    // count.
    first->Destroyed();
    EXPECT_EQ(TrainSetup::currentCars, 1);
    MakeTrain(Vector3(0, 0, 100), 2);
    MakeTrain(Vector3(0, 0, 700), 4);
    RunFrames(2);
    // 2 + 4 wagons: the three from before the reset are gone from the total, though their objects
    // are still in the scene.
    EXPECT_EQ(TrainSetup::maxCars, 6);
    EXPECT_EQ(TrainSetup::currentCars, 6);
}

}  // namespace
