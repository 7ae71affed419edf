// The AI sandbox scene: every unit it lists resolves to an aircraft flown by the right pilot, and a
// headless, seeded run over the first location starts dogfights, ground attacks and helicopter attacks
// on both sides without an error, with the camera following a flying aircraft.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "SceneTestSupport.h"
#include "career/Player.h"
#include "combat/damage/Hull.h"
#include "combat/damage/HullManager.h"
#include "engine/base/Log.h"
#include "engine/io/Resources.h"
#include "engine/physics/bullet/PhysicsWorld.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "flight/PlaneCamera.h"
#include "flight/aircraft/PlaneBody.h"
#include "forces/pilots/AIPilotAirplane.h"
#include "forces/pilots/AIPilotHelicopter.h"
#include "forces/naval/Ship.h"
#include "forces/naval/ShipFormation.h"
#include "forces/naval/TrackBoat.h"
#include "forces/naval/TrackVehicleBoat.h"
#include "forces/pilots/AISandbox.h"
#include "forces/vehicles/RoadVehicle.h"
#include "forces/vehicles/Train.h"
#include "forces/vehicles/TrainSetup.h"
#include "missions/Mission.h"

using namespace eng;

namespace {

// Checks the ai_sandbox scene in two ways. One test reads the scene's JSON and instantiates its
// aircraft templates one by one without running a frame. The other two load the scene and step it
// frame by frame, waiting for the physics jobs after each step, and read the results from live
// objects and the captured log. HullManager and Mission::on are static state that outlives a
// scene, so the fixture resets them around the tests.
class AISandboxTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Resources::SetRoot(ZEL_RESOURCE_DIR);
        HullManager::ResetForTests();
    }
    void TearDown() override {
        // The base teardown runs first, so whatever the scene's objects still do to HullManager
        // while they go is wiped by the reset after it. Mission::on is cleared because loading the
        // sandbox leaves it true.
        SceneTest::TearDown();
        HullManager::ResetForTests();
        Mission::on = false;
    }
    static nlohmann::json Scene() {
        // A failed load gives a null JSON value, for which contains() is false, so the caller's
        // ASSERT reports it instead of an empty result being dereferenced.
        auto j = Resources::LoadJson("scenes/ai_sandbox");
        return j ? *j : nlohmann::json();
    }
};

}  // namespace

TEST_F(AISandboxTest, EveryUnitIsAnAircraftWithItsPilot) {
    const nlohmann::json scene = Scene();
    ASSERT_TRUE(scene.contains("objects"));
    const std::map<std::string, std::string> pilotOf = {{"lightFighter", "AIPilotAirplane"},
                                                        {"attackPlane", "AIPilotAirplane"},
                                                        {"bomber", "AIPilotAirplane"},
                                                        {"attackHeli", "AIPilotHelicopter"},
                                                        {"attackDrone", "AIPilotAirplaneAttackDrone"},
                                                        {"observerDrone", "AIPilotAirplaneCircle"}};
    std::set<int> parties;
    int units = 0;
    for (const auto& o : scene["objects"]) {
        // Other root objects of the scene are skipped; the units are the direct children of the
        // one named Sandbox.
        if (o.value("name", "") != "Sandbox") continue;
        for (const auto& u : o["children"]) {
            // The unit component has to be the first in its child's list. The type check comes
            // before the path filter, so it covers the skipped convoy and ships as well.
            const auto& c = u["components"][0];
            ASSERT_EQ(c["type"], "AISandboxUnit");
            const std::string path = c["template"];
            // The convoy, train, ships and boats are checked by the vehicles and naval tests.
            if (path.rfind("PLANES/", 0) != 0) continue;
            auto tpl = Template::Load(path);
            ASSERT_NE(tpl, nullptr) << path;
            GameObject* go = tpl->Instantiate();
            ASSERT_NE(go->GetComponent<PlaneBody>(), nullptr) << path;
            AIPilot* pilot = go->GetComponent<AIPilot>();
            ASSERT_NE(pilot, nullptr) << path;
            // A path that contains none of the kinds leaves this empty and fails the comparison
            // below, so a new kind of aircraft needs an entry in pilotOf.
            std::string want;
            for (const auto& [kind, cls] : pilotOf)
                if (path.find(kind) != std::string::npos) want = cls;
            // GetComponent also accepts derived pilots, so the exact class is compared by name: a
            // drone flown by a plain AIPilotAirplane fails here.
            EXPECT_EQ(pilot->GetType().name, want) << path;
            parties.insert(c["party"].get<int>());
            ++units;
            // No frame runs in this test, so the removal cannot be left to the end of one.
            Object::DestroyImmediate(go);
        }
    }
    EXPECT_GE(units, 8);
    EXPECT_EQ(parties, (std::set<int>{1, 2})) << "both sides fly";
}

TEST_F(AISandboxTest, AHeadlessRunFightsOnBothSides) {
    LogCapture log;
    SceneManager::LoadScene("ai_sandbox");
    std::set<std::string> airAttackers, groundAttackers, heliAttackers;
    bool followedFlying = true;
    for (int frame = 0; frame < 40 * 60; ++frame) {
        Engine::RunFrame();
        // Waiting here ties job results to a fixed frame; otherwise worker timing could change the
        // course of the seeded run.
        PhysicsWorld::Instance().WaitForJobs();
        AISandbox* box = AISandbox::instance.get();
        ASSERT_NE(box, nullptr);
        for (PlaneBody* p : box->FlyingAircraft()) {
            AIPilot* ai = p->GetAIPilot();
            Hull* t = ai ? ai->target.get() : nullptr;
            // The state name is tested for null because the std::string built from it below must
            // not get a null pointer.
            if (!t || !ai->state.name) continue;
            const std::string side = std::to_string(static_cast<int>(p->GetHull()->party));
            const std::string state = ai->state.name;
            // Air and ground attack states match by prefix, so their variants count too, while the
            // helicopter state must match exactly. The sets hold party numbers, so a size of 2
            // means that both sides attacked at some time in the run, not at the same moment.
            if (state.rfind("State_AttackAir", 0) == 0) airAttackers.insert(side);
            if (state.rfind("State_AttackGround", 0) == 0) groundAttackers.insert(side);
            if (state == "State_AttackTarget") heliAttackers.insert(side);
        }
        // Frames 0 to 60 are allowed for the start. From frame 61 a single frame without a
        // followed aircraft or a camera target turns the flag false for good.
        if (frame > 60 && (!box->followed || !PlaneCamera::t)) followedFlying = false;
    }
    EXPECT_EQ(airAttackers.size(), 2u) << "dogfights on both sides";
    EXPECT_FALSE(groundAttackers.empty());
    EXPECT_EQ(heliAttackers.size(), 2u);
    EXPECT_TRUE(followedFlying) << "the camera always follows an aircraft";
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_TRUE(Mission::on);
    // No bomb drop is observed here. The career count stands in for it, since bombs are loaded
    // only once a first mission is done.
    EXPECT_GE(Player::finishedMissions, 1) << "bombers carry their bombs";
}

// The ground and sea forces: trucks and a train drive the roads, the enemy warships form their
// formation on the river track and sail it, and the friendly boats circle the common track.
TEST_F(AISandboxTest, AConvoyATrainAndAShipFormationSetOut) {
    LogCapture log;
    SceneManager::LoadScene("ai_sandbox");
    const auto seconds = [](float s) {
        for (int i = 0; i < static_cast<int>(s * 60); ++i) {
            Engine::RunFrame();
            PhysicsWorld::Instance().WaitForJobs();
        }
    };
    seconds(1);
    EXPECT_EQ(TrainSetup::maxCars, 5);
    const ShipFormation* f = ShipFormation::instanceEnemy.get();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->track);
    EXPECT_TRUE(f->track->enemyShip) << "the river track, not the ring";
    EXPECT_EQ(f->shipsNum, 3);
    for (TrackVehicleBoat* b : GameObject::FindObjectsOfType<TrackVehicleBoat>()) EXPECT_TRUE(b->node.valid);

    // Handles are kept instead of raw pointers because units may be destroyed during the run; the
    // last loop skips a handle that has become empty. The zero positions are placeholders until
    // the baseline is taken.
    std::vector<std::pair<Handle<Transform>, Vector3>> start;
    for (RoadVehicle* v : GameObject::FindObjectsOfType<RoadVehicle>()) start.emplace_back(v->transform(), Vector3());
    for (Train* t : GameObject::FindObjectsOfType<Train>())
        if (t->locomotive) start.emplace_back(t->transform(), Vector3());
    for (Ship* s : GameObject::FindObjectsOfType<Ship>()) start.emplace_back(s->transform(), Vector3());
    // Eleven in all: 5 road vehicles, 1 train entry and 5 ships. Only the sum is checked, so one
    // kind too many could hide one too few of another.
    ASSERT_EQ(start.size(), 5u + 1u + 3u + 2u);
    seconds(1);
    for (auto& [t, p] : start) p = t->position();
    seconds(10);
    // Units the aircraft destroy meanwhile are left out; every other one is under way.
    int moved = 0, alive = 0;
    for (auto& [t, p] : start) {
        if (!t) continue;
        ++alive;
        // This is the straight distance from the baseline, not the path sailed or driven. Over 30
        // m in 10 s means an average above 3 m/s.
        if (Vector3::Distance(t->position(), p) > 30) ++moved;
    }
    // Of the eleven units at most three may be lost, so the movement check cannot pass on an
    // almost empty list.
    EXPECT_GE(alive, 8);
    EXPECT_EQ(moved, alive);
    EXPECT_EQ(log.ErrorCount(), 0);
}
