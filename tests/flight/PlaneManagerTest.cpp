// The registry of 32 aircraft and the query for one close ahead.
#include "FlightTestSupport.h"

using namespace eng;

namespace {

// Fills a registry with bare aircraft and asks it for one ahead. Body places the aircraft in the
// scene, and RunFrames must follow before slots or queries are compared. Slots fill in creation
// order, so both tests use that order to predict who is found.
class PlaneManagerTest : public FlightTest {
protected:
    static PlaneBody* Body(Vector3 pos) {
        GameObject* go = GameObject::Create("body");
        go->transform()->SetPosition(pos);
        return go->AddComponent<PlaneBody>();
    }
};

TEST_F(PlaneManagerTest, ThirtyTwoSlotsAndARemovedAircraftFreesItsSlot) {
    std::vector<PlaneBody*> bodies;
    // One body more than there are slots, at z 10 to 42, all within the 150 asked for below.
    for (int i = 0; i < 33; ++i) bodies.push_back(Body({0, 500, 10.0f + i}));
    RunFrames(1);
    ASSERT_EQ(PlaneManager::planes.size(), 32u);
    for (int i = 0; i < 32; ++i) EXPECT_EQ(PlaneManager::planes[i].get(), bodies[i]);
    PlaneBody* me = Body({0, 500, 0});
    RunFrames(1);
    // The 33rd is not registered, so it is never found, not even when it is the only one ahead.
    for (int i = 0; i < 32; ++i) Object::DestroyImmediate(bodies[i]->gameObject());
    EXPECT_EQ(PlaneManager::GetPlaneInFront(me, 150), nullptr);
    PlaneBody* late = Body({0, 500, 30});
    RunFrames(1);
    EXPECT_EQ(PlaneManager::planes[0].get(), late) << "a removed aircraft's slot counts as empty";
    EXPECT_EQ(PlaneManager::GetPlaneInFront(me, 150), late);
}

TEST_F(PlaneManagerTest, PlaneInFrontIsTheFirstInSlotOrderWithinTheCone) {
    PlaneBody* me = Body({0, 500, 0});
    PlaneBody* far = Body({0, 500, 140});
    PlaneBody* near = Body({0, 500, 50});
    PlaneBody* same = Body({0, 500, 0});
    PlaneBody* wide = Body({30, 500, 50});    // 31° off the nose
    PlaneBody* behind = Body({0, 500, -20});
    RunFrames(1);
    (void)near;
    EXPECT_EQ(PlaneManager::GetPlaneInFront(me, 150), far) << "the lower slot wins even when farther";
    EXPECT_EQ(PlaneManager::GetPlaneInFront(me, 100), near);
    // At 40 the near one at 50 is out of reach. The bodies at the same point and 20 behind are
    // close enough, yet neither may match.
    EXPECT_EQ(PlaneManager::GetPlaneInFront(me, 40), nullptr);
    EXPECT_EQ(PlaneManager::GetPlaneInFront(nullptr, 150), nullptr);
    (void)same;
    (void)wide;
    (void)behind;
}

}  // namespace
