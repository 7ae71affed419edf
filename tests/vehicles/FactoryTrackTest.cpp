/*
 * Runs factories and track vehicles in a test scene, frame by frame. Factories enter static
 * counters a few frames after they are created, so the counting tests reset the counters first and
 * let four frames pass before reading them. The driving test builds a loop from child transforms
 * and follows the vehicle's target node after each frame.
 */
#include <cmath>

#include "VehiclesTestSupport.h"
#include "forces/vehicles/Factory.h"
#include "forces/vehicles/MissionCounters.h"
#include "forces/vehicles/Track.h"
#include "forces/vehicles/TrackVehicle.h"
#include "missions/MissionGenerator.h"

using eng::GameObject;
using eng::Vector3;

namespace {

class FactoryTrackTest : public VehiclesTest {
protected:
    // The town settings are static and would otherwise carry over into the next test.
    void TearDown() override {
        MissionGenerator::townType = 0;
        MissionGenerator::townParty = eParty::none;
        VehiclesTest::TearDown();
    }
    static GameObject* Building(const char* name) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<Hull>()->party = eParty::none;
        go->AddComponent<Factory>();
        return go;
    }
};

TEST_F(FactoryTrackTest, LateFactoriesAddThemselvesWithoutResettingTheOthers) {
    MissionCounters::ResetForMission();
    Building("a");
    Building("b");
    RunFrames(4);
    EXPECT_EQ(Factory::count, 2);
    EXPECT_EQ(Factory::max, 2);
    // A town placeholder adds a third a few frames later.
    GameObject* late = Building("c");
    // One frame is too early for the new factory to be counted; after three more it is, and the
    // first two have kept their places in the count.
    RunFrames(1);
    EXPECT_EQ(Factory::count, 2);
    RunFrames(3);
    EXPECT_EQ(Factory::count, 3);
    EXPECT_EQ(Factory::max, 3);
    eng::Object::Destroy(late);
    RunFrames(1);
    EXPECT_EQ(Factory::count, 2);
    // Destroying a factory lowers count but not max, so the two together tell how many have been
    // lost: 3 - 2 = 1.
    EXPECT_EQ(Factory::max, 3);
}

TEST_F(FactoryTrackTest, ANewMissionStartsFromZeroAndTheOldOnesRemovalDoesNotCount) {
    MissionCounters::ResetForMission();
    GameObject* old = Building("old");
    RunFrames(4);
    EXPECT_EQ(Factory::count, 1);
    // The reset happens while the old building still exists. Its later removal must not be taken
    // from the new mission's count, which would fall to -1.
    MissionCounters::ResetForMission();
    EXPECT_EQ(Factory::count, 0);
    eng::Object::Destroy(old);
    RunFrames(1);
    EXPECT_EQ(Factory::count, 0);
    EXPECT_EQ(Factory::max, 0);
}

// The hall starts with no party, so the enemy party found at the end can only come from the town
// settings.
TEST_F(FactoryTrackTest, InATownMissionAFactoryBecomesAnObjectiveOfTheTownsSide) {
    MissionGenerator::townType = 105;
    MissionGenerator::townParty = eParty::enemy;
    Hull* h = Building("hall")->GetComponent<Hull>();
    RunFrames(4);
    EXPECT_TRUE(h->isObjective);
    EXPECT_EQ(h->party, eParty::enemy);
}

TEST_F(FactoryTrackTest, ATrackVehicleCirclesASquareLoopPointByPoint) {
    GameObject* loop = GameObject::Create("track");
    auto* track = loop->AddComponent<Track>();
    const Vector3 corners[4] = {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}};
    for (const Vector3& c : corners) {
        GameObject* p = GameObject::Create("p", loop->transform());
        p->transform()->SetPosition(c);
        track->point.emplace_back(p->transform());
    }
    GameObject* car = GameObject::Create("car");
    car->transform()->SetPosition(Vector3(-5, 0, 0));
    car->transform()->LookAt(Vector3(100, 0, 0));
    auto* tv = car->AddComponent<TrackVehicle>();
    RunFrames(1);
    // The vehicle is given no track here and has to find it in the scene. Although it starts 5
    // units before corner 0, it heads for corner 1.
    ASSERT_EQ(tv->track.get(), track);
    EXPECT_EQ(tv->node.get(), track->point[1].get());
    // Two laps: the points come up in order, and the vehicle never strays far from the loop.
    std::vector<eng::Transform*> visited;
    for (int f = 0; f < 60 * 90; ++f) {
        RunFrames(1);
        // Only changes of target are recorded, so the list holds one entry for each leg and not
        // one for each frame.
        if (visited.empty() || visited.back() != tv->node.get()) visited.push_back(tv->node.get());
        const Vector3 p = car->transform()->position();
        // This is the distance from the loop's centre (50, 50) along the larger axis. The sides
        // lie at 50, so the vehicle may swing out by up to 30.
        ASSERT_LT(std::max(std::fabs(p.x - 50), std::fabs(p.z - 50)), 80.0f) << f;
    }
    // Nine entries are the first target and eight changes, which is two laps of four corners.
    ASSERT_GE(visited.size(), 9u);
    for (size_t i = 1; i < visited.size(); ++i) EXPECT_EQ(visited[i], track->GetNextNode(visited[i - 1]));
}

TEST_F(FactoryTrackTest, ATrackVehicleWithoutAnyTrackDropsItsDrive) {
    GameObject* car = GameObject::Create("car");
    car->AddComponent<TrackVehicle>();
    RunFrames(2);
    // The component removes itself while the car stays in the scene.
    EXPECT_EQ(car->GetComponent<TrackVehicle>(), nullptr);
}

}  // namespace
