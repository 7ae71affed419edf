// A fixture for the tests of the bases: the game's own resources, outside a mission, and a nation's
// base location placed in the scene.
#pragma once
#include <string>

#include "SceneTestSupport.h"
#include "career/Player.h"
#include "engine/io/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "forces/AIPilot.h"
#include "missions/Mission.h"
#include "world/terrain/TerrainGen4.h"

class BaseContentTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        eng::Resources::SetRoot(ZEL_RESOURCE_DIR);
        Mission::on = false;
    }
    void TearDown() override {
        Mission::on = false;
        Player::nation = eNation::num;
        AIPilot::groundLayerMask = 0;
        SceneTest::TearDown();
    }

    static eng::GameObject* Base(int nation) {
        Player::nation = static_cast<eNation>(nation);
        return eng::Template::Instantiate("MISSIONS/BASE_LOCATION_" + std::to_string(nation));
    }

    // Runs check(base, terrain) on every nation's base in turn, each removed again afterwards.
    template <class Check>
    static void ForEachBase(Check check) {
        for (int n = 0; n < static_cast<int>(eNation::num); ++n) {
            SCOPED_TRACE("BASE_LOCATION_" + std::to_string(n));
            eng::GameObject* base = Base(n);
            ASSERT_NE(base, nullptr);
            const TerrainGen4* terrain = base->GetComponentInChildren<TerrainGen4>(true);
            ASSERT_NE(terrain, nullptr);
            check(base, *terrain);
            eng::Object::DestroyImmediate(base);
        }
    }
};
