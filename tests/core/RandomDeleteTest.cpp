// Random deletion: the keep chance from the career's townAADeleteMul, and deleting all children.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/conditions/DeleteRandomChildren.h"
#include "core/conditions/RandomDelete.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "missions/MissionGenerator.h"
#include "support/SceneTestSupport.h"

using namespace eng;

namespace {

class RandomDeleteTest : public SceneTest {
protected:
    // The multiplier is static, so it is put back to 0 for the tests that follow.
    void TearDown() override {
        MissionGenerator::townAADeleteMul = 0;
        SceneTest::TearDown();
    }
    // A generator state whose next Range(0, 100) is `draw`.
    static RandomState StateDrawing(int draw) {
        // Tries seeds from 0 upwards and saves the state before drawing, so restoring it repeats
        // that draw. The wanted value must be one that Range(0, 100) can return, or the search
        // never ends.
        for (int seed = 0;; ++seed) {
            Random::InitState(seed);
            const RandomState s = Random::state();
            if (Random::Range(0, 100) == draw) return s;
        }
    }
};

// The object stays when draw < mul x (100 - percent). For mul 1.5 and percent 50 the limit is 75:
// a draw of 74 keeps it, 75 deletes it.
TEST_F(RandomDeleteTest, KeepsWhenTheDrawIsBelowTheCareerShare) {
    struct Case {
        float mul;
        int percent;
        int draw;
        bool kept;
    };
    const Case cases[] = {
        {1, 50, 0, true},  {1, 50, 49, true},  {1, 50, 50, false}, {1, 50, 99, false},
        {2, 50, 99, true},  // 2 x 50: always kept
        {0, 50, 0, false},  // no finished-mission share yet: always deleted
        {1, 90, 9, true},   {1, 90, 10, false},
        {1.5f, 50, 74, true}, {1.5f, 50, 75, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "mul " << k.mul << " percent " << k.percent << " draw " << k.draw);
        MissionGenerator::townAADeleteMul = k.mul;
        // Set right before Build because the component draws while the object is being built;
        // another draw in between would use up the prepared one.
        Random::SetState(StateDrawing(k.draw));
        GameObject* go = TemplateLoader::Build(
            {{"name", "aa"}, {"components", {{{"type", "RandomDelete"}, {"deleteChancePercent", k.percent}}}}}, nullptr,
            "test");
        Handle<GameObject> alive(go);
        // The decision is visible at once, but the object itself goes only with the next frame.
        EXPECT_EQ(go->IsDestroyPending(), !k.kept);
        RunFrames(1);
        EXPECT_EQ(static_cast<bool>(alive), k.kept);
    }
}

TEST_F(RandomDeleteTest, DeleteRandomChildrenDeletesAllOfTwoOrMoreAndKeepsALoneChild) {
    for (int n : {0, 1, 2, 3}) {
        SCOPED_TRACE(n);
        nlohmann::json node = {{"name", "parent"}, {"components", {{{"type", "DeleteRandomChildren"}}}}};
        for (int i = 0; i < n; ++i) node["children"].push_back({{"name", "kid" + std::to_string(i)}});
        GameObject* parent = TemplateLoader::Build(node, nullptr, "test");
        std::vector<Handle<GameObject>> kids;
        // Children marked for deletion remain attached until the frame runs, so all n can still be
        // collected here.
        for (int i = 0; i < parent->transform()->childCount(); ++i)
            kids.emplace_back(parent->transform()->GetChild(i)->gameObject());
        ASSERT_EQ(static_cast<int>(kids.size()), n);
        for (auto& k : kids) EXPECT_EQ(k->IsDestroyPending(), n >= 2);
        RunFrames(1);
        for (auto& k : kids) EXPECT_EQ(!k, n >= 2);
        // The parent outlives its children in every case.
        EXPECT_FALSE(parent->IsRemoved());
    }
}

}  // namespace
