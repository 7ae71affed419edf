// Towns: the loader's start-up, the town area, ready-made sites, the block grid with its target,
// turns and the merge, and the frames at which each step happens.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "SceneTestSupport.h"
#include "editor/MissionEditor.h"
#include "engine/math/Random.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "missions/MissionGenerator.h"
#include "missions/SpawnArea.h"
#include "world/merge/MergeMesh.h"
#include "world/town/TownGenerator.h"
#include "world/town/TownLoader.h"

using namespace eng;

namespace {

// Drives TownGenerator and TownLoader through a scene and checks where blocks land, how they turn
// and at which frame each step happens. Templates parsed from short JSON serve as prefabs, and
// their names identify the spawned objects afterwards. A test fixes the grid size first, then
// calls Generate or GenerateTown to place the blocks, and uses RunFrames to let the delayed
// turning and merging happen. Town type, party and area are static, so SetUp and TearDown set and
// restore them around each test.
std::shared_ptr<Template> Block(const std::string& name) {
    auto t = std::make_shared<Template>();
    t->SetData(nlohmann::json::parse(R"({"name": ")" + name + R"(", "children": [{"name": "house"}]})"));
    return t;
}

class TownGeneratorTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The town type selects what gets built: the tests expect a factory block under 105, a
        // single airfield under 106 and the sea wind farm under 112.
        MissionGenerator::townType = 105;
        MissionGenerator::townParty = eParty::enemy;
    }
    void TearDown() override {
        MissionGenerator::townType = 0;
        MissionGenerator::townParty = eParty::none;
        // The same far-off value appears when a generator is deactivated. A leftover area would
        // make GetH and InsideTown answer for the previous test's town.
        TownGenerator::area = Vector4(20000, 20000, 20000, 20000);
        SceneTest::TearDown();
    }
    static TownGenerator* Generator(Vector3 at = Vector3(1000, 20, 2000)) {
        GameObject* go = GameObject::Create("TownGenerator");
        go->transform()->SetPosition(at);
        go->AddComponent<MergeMesh>();
        auto* g = go->AddComponent<TownGenerator>();
        g->prefabHi = {Block("hi")};
        g->prefabLo = {Block("lo")};
        g->prefabSide = {Block("side0"), Block("side1")};
        g->prefabFactory = {Block("factory")};
        g->prefabAirfield = {Block("airfield")};
        return g;
    }
    static std::map<std::string, int> Count(const TownGenerator* g) {
        std::map<std::string, int> n;
        // Only the first four characters form the key, so "side0" and "side1" are counted together
        // as "side" and "factory" becomes "fact". Shorter names such as "lo" stay whole, and empty
        // handles are skipped.
        for (const auto& p : g->parts)
            if (p.get()) ++n[p->name().substr(0, 4)];
        return n;
    }
};

TEST_F(TownGeneratorTest, AreaAndInsideTownCountTheBounds) {
    TownGenerator* g = Generator();
    g->SetSize(Vector2(3, 3));
    // The order is x min, z min, x max, z max. Three blocks of 300 m reach 450 m either side of
    // the centre (1000, 2000), giving 550 to 1450 and 1550 to 2450.
    EXPECT_EQ(TownGenerator::area, Vector4(550, 1550, 1450, 2450));
    // A point exactly on the border counts as town and gets 19.5, half a metre under the
    // generator's height of 20. One metre further out, the height passed in comes back unchanged.
    EXPECT_EQ(TownGenerator::GetH(Vector3(550, 0, 2000), 77), 19.5f);
    EXPECT_EQ(TownGenerator::GetH(Vector3(549, 0, 2000), 77), 77);
    // InsideTown reaches 100 m beyond the area: 550 - 100 = 450 is still inside, 449 is not.
    EXPECT_TRUE(TownGenerator::InsideTown(Vector3(450, 0, 2000)));
    EXPECT_FALSE(TownGenerator::InsideTown(Vector3(449, 0, 2000)));
    g->gameObject()->SetActive(false);
    EXPECT_EQ(TownGenerator::area, Vector4(20000, 20000, 20000, 20000));
}

TEST_F(TownGeneratorTest, AFactoryTownHasFourBorderBlocksOneOfThemTheUnmergedTarget) {
    // The layout depends on the random sequence, so the counts are checked over many seeds.
    for (int seed = 0; seed < 40; ++seed) {
        Random::InitState(seed);
        TownGenerator* g = Generator();
        g->SetSize(Vector2(3, 3));
        g->Generate();
        const auto n = Count(g);
        // A 3 by 3 grid leaves its corners empty, so five cells remain: one "lo" block, the
        // factory and three side blocks.
        ASSERT_EQ(g->parts.size(), 5u) << seed;
        EXPECT_EQ(n.at("fact"), 1) << seed;
        EXPECT_EQ(n.at("lo"), 1) << seed;
        EXPECT_EQ(n.count("hi"), 0u);
        ASSERT_TRUE(g->target.get());
        EXPECT_EQ(g->target->name(), "factory");
        EXPECT_EQ(g->target->transform()->parent(), nullptr);
        // The target has no parent, so destroying the generator's object would not remove it. It
        // goes first because the handle is read through g.
        Object::DestroyImmediate(g->target.get());
        Object::DestroyImmediate(g->gameObject());
    }
}

TEST_F(TownGeneratorTest, BorderBlocksTurnBySideAtTheSecondFrame) {
    TownGenerator* g = Generator(Vector3(0, 20, 0));
    g->SetSize(Vector2(3, 3));
    g->Generate();
    // Visiting order (0, 1), (1, 0), (1, 1), (1, 2), (2, 1).
    ASSERT_EQ(g->rotation.size(), 5u);
    EXPECT_EQ(g->rotation[0], 180);
    EXPECT_EQ(g->rotation[1], 90);
    // The centre block faces no particular side, so only a quarter turn is required of it.
    EXPECT_EQ(g->rotation[2] % 90, 0);
    EXPECT_EQ(g->rotation[3], 270);
    EXPECT_EQ(g->rotation[4], 0);
    // Cell (0, 1) lies one 300 m step below the centre in x and level with it in z.
    EXPECT_EQ(g->parts[0]->transform()->position(), Vector3(-300, 20, 0));
    EXPECT_EQ(g->parts[1]->transform()->position(), Vector3(0, 20, -300));
    RunFrames(1);
    // The angles are already stored in rotation, but the transform takes them only at the second
    // frame.
    EXPECT_NEAR(g->parts[0]->transform()->eulerAngles().y, 0, 1e-3f);
    RunFrames(1);
    EXPECT_NEAR(g->parts[0]->transform()->eulerAngles().y, 180, 1e-3f);
}

TEST_F(TownGeneratorTest, SmallSizesAndTheOriginFromTheRequestedSize) {
    TownGenerator* g = Generator(Vector3(0, 20, 0));
    g->size = Vector2(1, 2);
    g->factory = true;
    g->GenerateTown();
    ASSERT_EQ(g->parts.size(), 2u);
    EXPECT_EQ(g->target.get(), g->parts[0].get());
    EXPECT_EQ(g->parts[0]->transform()->position(), Vector3(0, 20, -150));
    EXPECT_EQ(g->parts[1]->transform()->position(), Vector3(300, 20, -150));

    TownGenerator* w = Generator(Vector3(0, 20, 0));
    // Two columns are centred on the generator: the first starts half a step back at -150 and the
    // second follows 300 m later at 150.
    w->size = Vector2(2, 1);
    w->GenerateTown();
    ASSERT_EQ(w->parts.size(), 2u);
    EXPECT_EQ(w->parts[0]->transform()->position(), Vector3(-150, 20, 0));
    EXPECT_EQ(w->parts[1]->transform()->position(), Vector3(150, 20, 0));

    TownGenerator* t = Generator(Vector3(0, 20, 0));
    t->size = Vector2(2, 4);
    t->GenerateTown();
    EXPECT_EQ(t->size, Vector2(3, 4));
    // The first column stands where a two-wide grid would start, 150 m off a centred three-wide one.
    EXPECT_EQ(t->parts[0]->transform()->position().x, -150);
}

TEST_F(TownGeneratorTest, AnAirfieldIsOneTurnedSiteAndGenerateRunsOnce) {
    MissionGenerator::townType = 106;
    TownGenerator* g = Generator();
    g->SetSize(Vector2(3, 3));
    // The airfield reduces the requested depth to two rows, so the area spans only 300 m each way
    // in z, from 1700 to 2300.
    EXPECT_EQ(g->size, Vector2(3, 2));
    EXPECT_EQ(TownGenerator::area, Vector4(550, 1700, 1450, 2300));
    g->Generate();
    g->Generate();
    EXPECT_TRUE(g->parts.empty());
    int sites = 0;
    // The airfield is not listed in parts, so a second one could only be noticed by searching all
    // scene objects.
    for (GameObject* go : GameObject::All())
        if (go->name() == "airfield") ++sites;
    EXPECT_EQ(sites, 1);
}

TEST_F(TownGeneratorTest, BlocksAreMergedSixFramesAfterGenerate) {
    TownGenerator* g = Generator();
    // A block with a mesh, so the merge has something to draw.
    auto t = std::make_shared<Template>();
    t->SetData(nlohmann::json::parse(R"({"name": "side", "children": [{"name": "house",
        "components": [{"type": "MeshFilter"}, {"type": "MeshRenderer"}]}]})"));
    g->prefabSide = {t};
    g->SetSize(Vector2(3, 3));
    g->Generate();
    // Meshes are assigned after Generate because the template carries only an empty filter. The
    // "lo" and factory blocks have no MeshFilter and are passed over.
    for (const auto& p : g->parts)
        if (auto* f = p->GetComponentInChildren<MeshFilter>()) f->SetSharedMesh(Mesh::CreateCube());
    RunFrames(5);
    EXPECT_EQ(g->GetComponent<MeshFilter>(), nullptr);
    RunFrames(1);
    ASSERT_NE(g->GetComponent<MeshFilter>(), nullptr);
    // A cube has 24 vertices, four for each of its six faces, so the merge must hold 72.
    EXPECT_EQ(g->GetComponent<MeshFilter>()->sharedMesh()->vertexCount(), 3 * 24);  // three side blocks
}

TEST_F(TownGeneratorTest, LoaderPlacesTheTownAndAsksForItFourFramesLater) {
    auto tpl = std::make_shared<Template>();
    tpl->SetData(nlohmann::json::parse(R"({"name": "Town", "components": [{"type": "TownGenerator"}]})"));
    GameObject* go = GameObject::Create("TownLoader");
    go->transform()->SetPosition(Vector3(100, 0, 100));
    auto* loader = go->AddComponent<TownLoader>();
    loader->prefab = tpl;
    loader->size = Vector2(4, 3);
    RunFrames(1);
    auto* town = GameObject::FindObjectOfType<TownGenerator>();
    ASSERT_NE(town, nullptr);
    // The loader stands at height 0, yet the town is placed at 20.3.
    EXPECT_NEAR(town->transform()->position().y, 20.3f, 1e-4f);
    EXPECT_EQ(town->size, Vector2(4, 3));
    EXPECT_FALSE(town->ready);
    // By the fourth further frame the town has become ready and the loader has removed itself.
    RunFrames(4);
    EXPECT_TRUE(town->ready);
    EXPECT_EQ(GameObject::FindObjectOfType<TownLoader>(), nullptr);
}

// The sea wind farm stands on the location's spot for it, at sea level and turned as the spot is;
// without such a spot it stays at the loader.
TEST_F(TownGeneratorTest, LoaderPutsTheSeaWindFarmOnItsSpawnArea) {
    MissionGenerator::townType = 112;
    MissionGenerator::townParty = eParty::friend_;
    for (bool spot : {true, false}) {
        GameObject* area = nullptr;
        if (spot) {
            area = GameObject::Create("SpawnArea_seaWindFarm");
            area->transform()->SetPosition(Vector3(1800, 0, -2500));
            area->transform()->SetEulerAngles(Vector3(0, 30, 0));
            area->AddComponent<SpawnArea>()->type = eSpawnArea::seaWindFarm;
        }
        GameObject* go = GameObject::Create("TownLoader");
        go->transform()->SetPosition(Vector3(-400, 0, 500));
        go->AddComponent<TownLoader>()->prefab = Block("LandTown");
        RunFrames(1);
        auto* farm = GameObject::FindObjectOfType<TownGenerator>();
        ASSERT_NE(farm, nullptr) << spot;
        // Calling rfind with position 0 tests for a prefix. The name shows that the loader did not
        // use its own prefab, "LandTown", here.
        EXPECT_EQ(farm->gameObject()->name().rfind("TownGenrator_SeaWindFarm", 0), 0u) << farm->gameObject()->name();
        // The spot's position is taken whole, including its height of 0; without a spot, the
        // loader's x and z are kept and the height is 20.3.
        const Vector3 at = spot ? Vector3(1800, 0, -2500) : Vector3(-400, 20.3f, 500);
        EXPECT_LT((farm->transform()->position() - at).magnitude(), 1e-3f) << spot;
        EXPECT_NEAR(farm->transform()->eulerAngles().y, spot ? 30.0f : 0.0f, 1e-3f) << spot;
        EXPECT_EQ(farm->size, Vector2(0, 0));
        // These frames let the loader finish before the farm is destroyed, so the second pass
        // finds only its own objects.
        RunFrames(5);
        Object::DestroyImmediate(farm->gameObject());
        if (area) Object::DestroyImmediate(area);
    }
}

TEST_F(TownGeneratorTest, NoTownWithoutATownSideOrInTheEditor) {
    // Each pass has one reason to refuse: first no party and no editor, then a valid party with an
    // editor present.
    for (bool editor : {false, true}) {
        MissionGenerator::townParty = editor ? eParty::enemy : eParty::none;
        GameObject* ed = editor ? GameObject::Create("editor") : nullptr;
        if (ed) ed->AddComponent<MissionEditor>();
        auto* loader = GameObject::Create("TownLoader")->AddComponent<TownLoader>();
        loader->prefab = Block("Town");
        RunFrames(2);
        EXPECT_EQ(GameObject::FindObjectOfType<TownLoader>(), nullptr);
        EXPECT_EQ(GameObject::Find("Town"), nullptr);
        if (ed) Object::DestroyImmediate(ed);
    }
}

}  // namespace
