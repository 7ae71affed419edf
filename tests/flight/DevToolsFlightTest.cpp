// The developer tools that act on a flight: killing enemies by kind and switching planes in place.
#include <string>

#include "SteeringTestSupport.h"
#include "combat/damage/HullManager.h"
#include "core/devtools/TestingHelper.h"

namespace {

using eng::Vector3;

// Tests the developer tools against hulls and aircraft placed in a scene. The kill test builds
// four hulls and a dead one for each row of a table, lets their start run, calls the tool and
// compares who is still alive. The switch test puts two aircraft into the player's group and steps
// through them. The hull helper counts up n_ so that no two hulls share a position, even across
// rows.
class DevToolsFlightTest : public SteeringTest {
protected:
    Hull* Target(const std::string& name, eParty party, bool objective, eHull type) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform()->SetPosition({0, 10, float(++n_) * 50});
        Hull* h = go->AddComponent<Hull>();
        h->party = party;
        h->isObjective = objective;
        h->type = type;
        return h;
    }
    int n_ = 0;
};

TEST_F(DevToolsFlightTest, KillEnemiesHitsTheChosenKindsFromTheLastSlotDown) {
    // With `all` false only one hull dies: row three walks down from the end, passes the dead hull
    // and the friend, kills the task plane and stops before the task vehicle. With `onlyPlane` the
    // vehicles are spared, and with neither kind chosen nothing is hit.
    struct Case {
        bool objectives, nonObjectives, all, onlyPlane;
        // hit: task vehicle, other vehicle, task plane (the last registered), friend
        bool hit[4];
    } cases[] = {
        {true, true, true, false, {true, true, true, false}},
        {true, false, true, false, {true, false, true, false}},
        {true, false, false, false, {false, false, true, false}},
        {false, true, true, false, {false, true, false, false}},
        {true, true, true, true, {false, false, true, false}},
        {false, false, true, false, {false, false, false, false}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(&k - cases));
        // Hulls spared in the previous row are not destroyed by this loop, so the manager is reset
        // to keep them out of the next one.
        HullManager::ResetForTests();
        // Braced initialisers run from left to right, so the hulls are created in the order of the
        // hit columns.
        Hull* hulls[4] = {Target("taskVehicle", eParty::enemy, true, eHull::vehicle),
                          Target("vehicle", eParty::enemy, false, eHull::vehicle),
                          Target("taskPlane", eParty::enemy, true, eHull::plane),
                          Target("friend", eParty::friend_, true, eHull::vehicle)};
        Hull* dead = Target("dead", eParty::enemy, true, eHull::vehicle);
        RunFrames(2);
        dead->SetHP(0);  // after its start, which fills the hit points
        TestingHelper::KillEnemies(k.objectives, k.nonObjectives, k.all, k.onlyPlane);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(!hulls[i]->IsAlive(), k.hit[i]) << hulls[i]->gameObject()->name();
        RunFrames(2);
    }
}

TEST_F(DevToolsFlightTest, SwitchingPlanesInPlaceKeepsTheFlownPosition) {
    eng::GameObject* go = eng::GameObject::Create("helper");
    TestingHelper* th = go->AddComponent<TestingHelper>();
    StickPlane* a = Flown({0, 500, 0});
    StickPlane* b = GroupPlane({800, 300, 0});
    th->SwitchToNextPlaneWithCurrentPlanePos();
    EXPECT_EQ(PlaneSteering::GetPlane(), b);
    // Not fixed-wing aircraft: only the flown plane changes.
    EXPECT_EQ(b->transform()->position(), Vector3(800, 300, 0));
    // With two aircraft in the group the second switch wraps round to the first.
    th->SwitchToNextPlaneWithCurrentPlanePos();
    EXPECT_EQ(PlaneSteering::GetPlane(), a);
}

}  // namespace
