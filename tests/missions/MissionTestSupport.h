// Builds mission templates in the scene for the generator's tests and puts its statics back.
#pragma once
#include <tuple>
#include <vector>

#include "SceneTestSupport.h"
#include "career/Player.h"
#include "engine/scene/GameObject.h"
#include "missions/Campaigns.h"
#include "missions/MissionGenerator.h"
#include "missions/MissionTemplate.h"
#include "missions/TaskTemplate.h"

// Drives the mission generator from short task lists. Generate builds a scene template out of the
// specs with MakeMission, stores it in the generator's static missionT and runs GenerateSquadrons
// on it. Player and MissionGenerator keep their state in statics that outlive a test, so SetUp
// gives them a known start and TearDown writes them all back before the scene goes down.
class MissionTest : public SceneTest {
protected:
    using TaskSpec = std::tuple<eTask, eqType, int, int>;

    void SetUp() override {
        SceneTest::SetUp();
        Player::nation = eNation::us;
        Player::finishedMissions = 0;
        // The fixture locations are 0-5; 3 is missing on purpose.
        MissionGenerator::maxLocation = 5;
    }
    void TearDown() override {
        Player::nation = eNation::num;
        Player::finishedMissions = 0;
        Player::communityMode = Player::basicMode = false;
        Player::advancedMode = true;
        Player::skills.fill(0);
        MissionGenerator::maxLocation = 7;
        MissionGenerator::missionData = {};
        SceneTest::TearDown();
    }

    // Each spec reads as kind, equipment type, number, waves: {destroyEnemy, tank, 4, 1} becomes
    // one child object with num 4 and waves 1. The tasks list keeps the order of the specs.
    static MissionTemplate* MakeMission(const std::vector<TaskSpec>& specs) {
        eng::GameObject* root = eng::GameObject::Create("mission");
        auto* m = root->AddComponent<MissionTemplate>();
        for (const auto& [kind, e, num, waves] : specs) {
            eng::GameObject* g = eng::GameObject::Create("task", root->transform());
            auto* t = g->AddComponent<TaskTemplate>();
            t->type = kind;
            t->eType = e;
            t->num = num;
            t->waves = waves;
            m->tasks.emplace_back(g);
        }
        return m;
    }
    static void Generate(const std::vector<TaskSpec>& specs) {
        // GenerateSquadrons takes no argument, so the template has to be in missionT before the
        // call.
        MissionGenerator::missionT = eng::Handle<MissionTemplate>(MakeMission(specs));
        MissionGenerator::GenerateSquadrons();
    }
};
