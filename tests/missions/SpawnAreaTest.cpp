// The spawn-area registry: 16 slots, kinds, random draws and slots freed by destroyed areas.
#include <gtest/gtest.h>

#include <set>

#include "SceneTestSupport.h"
#include "engine/scene/GameObject.h"
#include "missions/SpawnArea.h"

using namespace eng;

namespace {

// Fills the static registry through Make and reads it back with Get, which draws one area of a
// kind, and GetAll, which lists them. The queries follow Make without a frame in between, so an
// area must be registered as soon as its component is added, while its kind is read only when
// asked for.
class SpawnAreaTest : public SceneTest {
protected:
    static SpawnArea* Make(eSpawnArea kind) {
        GameObject* g = GameObject::Create("area");
        // The kind is set after creation, as a template's fields would be read before steps run.
        auto* a = g->AddComponent<SpawnArea>();
        a->type = kind;
        return a;
    }
};

TEST_F(SpawnAreaTest, GetFindsOnlyTheAskedKind) {
    EXPECT_EQ(SpawnArea::Get(eSpawnArea::road), nullptr);
    EXPECT_TRUE(SpawnArea::GetAll(eSpawnArea::road).empty());
    SpawnArea* g1 = Make(eSpawnArea::ground);
    SpawnArea* r1 = Make(eSpawnArea::road);
    SpawnArea* g2 = Make(eSpawnArea::ground);
    EXPECT_EQ(SpawnArea::GetAll(eSpawnArea::ground), (std::vector<SpawnArea*>{g1, g2}));
    EXPECT_EQ(SpawnArea::Get(eSpawnArea::road), r1);
    EXPECT_EQ(SpawnArea::Get(eSpawnArea::water), nullptr);
    std::set<SpawnArea*> drawn;
    // With two areas and even draws, 200 tries practically cannot miss one of them.
    for (int i = 0; i < 200; ++i) drawn.insert(SpawnArea::Get(eSpawnArea::ground));
    EXPECT_EQ(drawn, (std::set<SpawnArea*>{g1, g2}));
}

TEST_F(SpawnAreaTest, TheSeventeenthAreaIsNeverReturned) {
    std::vector<SpawnArea*> made;
    for (int i = 0; i < 17; ++i) made.push_back(Make(eSpawnArea::water));
    const auto all = SpawnArea::GetAll(eSpawnArea::water);
    ASSERT_EQ(all.size(), 16u);
    EXPECT_EQ(all, std::vector<SpawnArea*>(made.begin(), made.begin() + 16));
    // All 17 areas share one kind, so the last is left out for want of a slot and not because of
    // its type.
    for (int i = 0; i < 300; ++i) EXPECT_NE(SpawnArea::Get(eSpawnArea::water), made[16]);
}

TEST_F(SpawnAreaTest, DestroyedAreasFreeTheirSlotsForTheNextLocation) {
    std::vector<GameObject*> old;
    // Sixteen areas, eight of each kind, take up every slot. The two made later can be found only
    // if slots were given back.
    for (int i = 0; i < 16; ++i) old.push_back(Make(i % 2 ? eSpawnArea::road : eSpawnArea::ground)->gameObject());
    for (GameObject* g : old) Object::Destroy(g);
    // Destruction takes effect with the frame, so the slots are not counted as free before it has
    // run.
    RunFrames(1);
    SpawnArea* r = Make(eSpawnArea::road);
    SpawnArea* w = Make(eSpawnArea::waterEnemy);
    EXPECT_EQ(SpawnArea::GetAll(eSpawnArea::road), std::vector<SpawnArea*>{r});
    EXPECT_EQ(SpawnArea::GetAll(eSpawnArea::waterEnemy), std::vector<SpawnArea*>{w});
    EXPECT_TRUE(SpawnArea::GetAll(eSpawnArea::ground).empty());
}

}  // namespace
