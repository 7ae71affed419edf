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
#include "forces/pilots/AISandbox.h"
#include "missions/Mission.h"

using namespace eng;

namespace {

class AISandboxTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Resources::SetRoot(ZEL_RESOURCE_DIR);
        HullManager::ResetForTests();
    }
    void TearDown() override {
        SceneTest::TearDown();
        HullManager::ResetForTests();
        Mission::on = false;
    }
    static nlohmann::json Scene() {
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
        if (o.value("name", "") != "Sandbox") continue;
        for (const auto& u : o["children"]) {
            const auto& c = u["components"][0];
            ASSERT_EQ(c["type"], "AISandboxUnit");
            const std::string path = c["template"];
            auto tpl = Template::Load(path);
            ASSERT_NE(tpl, nullptr) << path;
            GameObject* go = tpl->Instantiate();
            ASSERT_NE(go->GetComponent<PlaneBody>(), nullptr) << path;
            AIPilot* pilot = go->GetComponent<AIPilot>();
            ASSERT_NE(pilot, nullptr) << path;
            std::string want;
            for (const auto& [kind, cls] : pilotOf)
                if (path.find(kind) != std::string::npos) want = cls;
            EXPECT_EQ(pilot->GetType().name, want) << path;
            parties.insert(c["party"].get<int>());
            ++units;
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
        PhysicsWorld::Instance().WaitForJobs();
        AISandbox* box = AISandbox::instance.get();
        ASSERT_NE(box, nullptr);
        for (PlaneBody* p : box->FlyingAircraft()) {
            AIPilot* ai = p->GetAIPilot();
            Hull* t = ai ? ai->target.get() : nullptr;
            if (!t || !ai->state.name) continue;
            const std::string side = std::to_string(static_cast<int>(p->GetHull()->party));
            const std::string state = ai->state.name;
            if (state.rfind("State_AttackAir", 0) == 0) airAttackers.insert(side);
            if (state.rfind("State_AttackGround", 0) == 0) groundAttackers.insert(side);
            if (state == "State_AttackTarget") heliAttackers.insert(side);
        }
        if (frame > 60 && (!box->followed || !PlaneCamera::t)) followedFlying = false;
    }
    EXPECT_EQ(airAttackers.size(), 2u) << "dogfights on both sides";
    EXPECT_FALSE(groundAttackers.empty());
    EXPECT_EQ(heliAttackers.size(), 2u);
    EXPECT_TRUE(followedFlying) << "the camera always follows an aircraft";
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_TRUE(Mission::on);
    EXPECT_GE(Player::finishedMissions, 1) << "bombers carry their bombs";
}
