// The billboard forest: candidate spacing and caps per chunk, town and bound rules, rows and patches,
// dropping onto the ground (roads, slopes, water rejected), the billboard mesh, the four sorted
// meshes and the heading switch, and the nine-frame start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <vector>

#include "PhysicsScenes.h"
#include "SceneTestSupport.h"
#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "flight/PlaneCamera.h"
#include "flight/PlaneSteering.h"
#include "flight/aircraft/PlaneBody.h"
#include "forces/AIPilot.h"
#include "world/forest/ForestGenerator.h"
#include "world/forest/TownTree.h"
#include "world/forest/TreeCollision.h"
#include "world/lighting/Lightmap.h"
#include "world/render/GraphicQuality.h"
#include "world/town/TownGenerator.h"

using namespace eng;

namespace {

// Plants candidates by hand, lets the forest build itself and reads back what its chunks hold.
// AddTree files a position in one of sixteen square chunks, subject to spacing, caps and the town
// area; Generate then drops the candidates onto the ground and turns the survivors into one mesh
// for each of four viewing directions, among which later frames choose. The static AddTree reaches
// the newest forest and also marks a collision grid and a shadow map that forests share and a new
// one clears. The order is therefore fixed: create the forest, add candidates, then generate.
class ForestGeneratorTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        AIPilot::groundLayerMask = LayerMask::GetMask({"Ground"});
        GameObject* go = GameObject::Create("forest");
        forest = go->AddComponent<ForestGenerator>();
        forest->generateOnStart = false;
    }
    void TearDown() override {
        // An area at 20000 m lies far outside the 8000 m square, so no later test loses candidates
        // to a town.
        TownGenerator::area = Vector4(20000, 20000, 20000, 20000);
        PlaneCamera::t = {};
        TreeCollision::Reset();
        SceneTest::TearDown();
    }
    ForestChunk* Chunk(Vector3 p) const { return forest->chunk[ForestGenerator::FindChunk(p)].get(); }
    ForestGenerator* forest = nullptr;
};

TEST_F(ForestGeneratorTest, CreationMakesSixteenChunksAndClearsGridAndShadows) {
    EXPECT_EQ(ForestGenerator::instance.get(), forest);
    EXPECT_EQ(forest->maxTrees, 16000);
    for (int i = 0; i < 16; ++i) {
        ASSERT_TRUE(forest->chunk[i]);
        const Vector3 p = forest->chunk[i]->transform()->position();
        EXPECT_EQ(p, Vector3((i % 4) * 2000.0f - 3000, 0, (i / 4) * 2000.0f - 3000)) << i;
        EXPECT_EQ(forest->chunk[i]->gameObject()->name(), "Forest Chunk");
    }
    struct Case {
        Vector3 at;
        int chunk;
    };
    // Chunks are 2000 m wide and numbered along x first: 4 * row + column, each being (coordinate
    // + 4000) / 2000 rounded down and held to 0..3. For x = 1999, z = -1 that is column 2, row 1,
    // so 6; x = 2000 begins column 3; (-9000, 9000) is clamped to column 0, row 3, so 12.
    const Case cases[] = {{{0, 0, 0}, 10}, {{-3999, 0, -3999}, 0}, {{-9000, 0, 9000}, 12}, {{1999, 0, -1}, 6},
                          {{2000, 0, 0}, 11}, {{-1, 0, 3999}, 13}};
    for (const Case& k : cases) EXPECT_EQ(ForestGenerator::FindChunk(k.at), k.chunk) << k.at.x << "," << k.at.z;

    ForestGenerator::AddTree({100, 20, 100});
    EXPECT_TRUE(TreeCollision::Check({100, 30, 100}));
    EXPECT_LT(Lightmap::rt->GetPixel(529, 529).r, 1);
    GameObject::Create("second")->AddComponent<ForestGenerator>();
    EXPECT_FALSE(TreeCollision::Check({100, 30, 100})) << "a new forest empties the grid";
    EXPECT_EQ(Lightmap::rt->GetPixel(529, 529).r, 1);
}

// The limit is 17 m, measured in three dimensions: 16 m to the side is too close, 17.5 m straight
// up is not. Only trees of the same chunk are compared, which is why the pair at x = -8 and x = 8
// both stay though they stand 16 m apart.
TEST_F(ForestGeneratorTest, SpacingIsPerChunkAndHeightsCount) {
    ForestGenerator::AddTree({100, 20, 100});
    ForestGenerator::AddTree({116, 20, 100});  // 16 m: dropped
    ForestGenerator::AddTree({100, 37.5f, 100});  // 17.5 m above: kept
    EXPECT_EQ(Chunk({100, 0, 100})->posNum, 2);
    ForestGenerator::AddTree({-8, 20, 500});
    ForestGenerator::AddTree({8, 20, 500});  // across the chunk border at x = 0: both kept
    EXPECT_EQ(Chunk({-8, 0, 500})->posNum, 1);
    EXPECT_EQ(Chunk({8, 0, 500})->posNum, 3);
}

TEST_F(ForestGeneratorTest, SpacingAnswersAsTheTestAgainstEveryCandidate) {
    // Dense random candidates, heights included, checked against the plain all-pairs rule.
    std::vector<Vector3> expected;
    Random::InitState(12);
    for (int i = 0; i < 4000; ++i) {
        const Vector3 p(Random::Range(50.0f, 1000.0f), Random::Range(0.0f, 30.0f), Random::Range(50.0f, 1000.0f));
        ForestGenerator::AddTree(p);
        // AddTree has already been called, so candidates beyond the cap of 1500 still reach the
        // forest, while the plain list stops growing as the chunk should.
        if (expected.size() >= 1500) continue;
        bool close = false;
        // 289 is 17 squared; the comparison is strict, so a tree exactly 17 m away is not too
        // close.
        for (const Vector3& q : expected) close |= (q - p).sqrMagnitude() < 289;
        if (!close) expected.push_back(p);
    }
    ForestChunk* c = Chunk({500, 0, 500});
    ASSERT_EQ(c->posNum, static_cast<int>(expected.size()));
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), c->posArr.begin()));
}

TEST_F(ForestGeneratorTest, ChunkCapsAndTownRules) {
    ForestChunk* c = Chunk({500, 0, 500});
    // A 40 by 40 grid at 18 m clears the 17 m spacing, so only the cap stops the 1600 candidates
    // at 1500. Of the 120 town trees at one single point, 100 get in before the chunk is full at
    // 1600.
    for (int i = 0; i < 1600; ++i) ForestGenerator::AddTree({100 + (i % 40) * 18.0f, 20, 100 + (i / 40) * 18.0f});
    EXPECT_EQ(c->posNum, 1500);
    for (int i = 0; i < 120; ++i) ForestGenerator::AddTreeTown({1500, 20, 1500});
    EXPECT_EQ(c->posNum, 1600) << "town trees fill the rest, without spacing";

    TownGenerator::area = Vector4(-1000, -1000, -800, -800);
    ForestChunk* t = Chunk({-900, 0, -900});
    // Grown by 100 m, the area runs from -1100 to -700 on both axes, so x = -750 is refused and x
    // = -699 accepted. AddTreeTown does not apply this rule and plants in the middle of the area.
    ForestGenerator::AddTree({-750, 20, -900});  // inside the area grown by 100 m
    ForestGenerator::AddTree({-699, 20, -900});
    EXPECT_EQ(t->posNum, 1);
    ForestGenerator::AddTreeTown({-900, 20, -900});
    EXPECT_EQ(t->posNum, 2);
    GameObject* marker = GameObject::Create("town tree");
    marker->transform()->SetPosition({-905, 20, -900});
    marker->AddComponent<TownTree>();
    Handle<GameObject> h(marker);
    RunFrames(1);
    EXPECT_EQ(t->posNum, 3);
    EXPECT_FALSE(h) << "the marker removes itself";
}

TEST_F(ForestGeneratorTest, RowsAndPatches) {
    struct Case {
        float length;
        int planted;
    };
    const Case cases[] = {{29, 0}, {30, 1}, {61, 3}};
    float z = -3500;
    for (const Case& k : cases) {
        // Two offsets are drawn per candidate, so the draws count the candidates handed in.
        Random::InitState(1);
        // Replaying two draws per candidate and saving the state gives the mark to hit: a row that
        // tries one candidate more or fewer leaves another state. Trees kept would be no measure,
        // as spacing may drop some.
        for (int i = 0; i < 2 * k.planted; ++i) Random::Range(-20, 20);
        const RandomState expected = Random::state();
        ForestChunk* c = Chunk({-3500, 0, z});
        // All three rows land in chunk 0, so each is judged by the growth of posNum; the 700 m
        // between rows keeps them from crowding each other.
        const int before = c->posNum;
        Random::InitState(1);
        ForestGenerator::AddTreesOnLine({-3500, 20, z}, {-3500 + k.length, 20, z});
        EXPECT_EQ(Random::state(), expected) << k.length;
        EXPECT_EQ(c->posNum > before, k.planted > 0) << k.length;
        if (k.planted == 1) {
            const Vector3 p = c->posArr[c->posNum - 1];
            EXPECT_LE(std::fabs(p.x + 3500), 20) << "at the start of the row";
        }
        z += 700;
    }
    ForestGenerator::AddTreesOnLine({4001, 20, 0}, {4100, 20, 0});
    // FindChunk clamps x = 4001 to the last column, so a count of 0 shows that the row was refused
    // and not moved into the border chunk.
    EXPECT_EQ(Chunk({4001, 0, 0})->posNum, 0) << "outside the 8000 m square";

    // A dense patch draws two offsets per candidate: 25 candidates, 50 draws.
    Random::InitState(8);
    for (int i = 0; i < 50; ++i) Random::Range(-0.6f, 0.6f);
    const RandomState after = Random::state();
    Random::InitState(8);
    ForestGenerator::AddTreesAroundPos({-1000, 20, 1000}, true);
    EXPECT_EQ(Random::state(), after);
    EXPECT_GE(Chunk({-1000, 0, 1000})->posNum, 15);
    // The thin patch tries 9 candidates, hence 18 draws. The lower bounds, 15 of 25 and 7 of 9,
    // leave room for shifted trees that land closer than 17 m to a neighbour.
    forest->denseForest = false;
    Random::InitState(8);
    for (int i = 0; i < 18; ++i) Random::Range(-0.6f, 0.6f);
    const RandomState sparse = Random::state();
    Random::InitState(8);
    ForestGenerator::AddTreesAroundPos({1000, 20, -1000}, true);
    EXPECT_EQ(Random::state(), sparse);
    EXPECT_GE(Chunk({1000, 0, -1000})->posNum, 7);
}

TEST_F(ForestGeneratorTest, CandidatesDropOntoTheGroundAndBadGroundIsRejected) {
    GameObject* ground = phystest::MeshObject("ground", phystest::FlatMesh(400, 20));
    ground->transform()->SetPosition({300, 0, 500});
    GameObject* road = phystest::MeshObject("road", phystest::FlatMesh(60, 21));
    road->transform()->SetPosition({500, 0, 500});
    road->SetTag("Road");
    // A slope of 45 degrees (normal up 0.71) over x 1400..1500.
    auto slope = std::make_shared<Mesh>();
    slope->SetVertices({{1400, 30, 400}, {1500, 130, 400}, {1400, 30, 600}, {1500, 130, 600}});
    slope->SetTriangles({0, 2, 1, 1, 2, 3});
    slope->RecalculateBounds();
    phystest::MeshObject("slope", slope);
    GameObject* sea = phystest::MeshObject("low ground", phystest::FlatMesh(100, 5));
    sea->transform()->SetPosition({-500, 0, 500});
    GameObject* under = phystest::MeshObject("ground under a hull", phystest::FlatMesh(100, 20));
    under->transform()->SetPosition({900, 0, 500});
    // The hull hangs above the ground but is not in groundLayerMask, so the drop has to pass
    // through it.
    GameObject* hidden = phystest::MeshObject("hull", phystest::FlatMesh(100, 60), Layers::Hull);
    hidden->transform()->SetPosition({900, 0, 500});

    // good starts at y = 3, below the ground at 20, so the drop must begin above the ground and
    // not at the candidate.
    const Vector3 good(300, 3, 500), onRoad(500, 20, 500), steep(1450, 80, 500), low(-500, 20, 500),
        underHull(900, 20, 500), outside(9000, 20, 500);
    for (Vector3 p : {good, onRoad, steep, low, underHull, outside}) ForestGenerator::AddTree(p);
    forest->Generate();
    EXPECT_EQ(forest->treesCount, 2) << "the good one and the one under a hull (not ground)";
    ForestChunk* c = Chunk(good);
    ASSERT_EQ(c->treesCount, 2);
    EXPECT_EQ(c->palmPos[0], Vector3(300, 20, 500) - c->transform()->position()) << "on the real ground";
    EXPECT_GE(c->palmSI[0].x, 16);
    EXPECT_LE(c->palmSI[0].x, 19);
    EXPECT_GE(c->palmSI[0].y, 0);
    EXPECT_LT(c->palmSI[0].y, 6);
    EXPECT_EQ(c->palmSI[0].y, std::floor(c->palmSI[0].y));
    // A rejected candidate keeps its collision entry and shadow (at its planting height).
    EXPECT_TRUE(TreeCollision::Check({500, 30, 500}));
    EXPECT_LT(Lightmap::rt->GetPixel(static_cast<int>(3500 * Lightmap::mul), static_cast<int>(3500 * Lightmap::mul)).r, 1);
    // The center comes from the candidate list and not from the trees that survived: four
    // candidates went to this chunk, so it is entry 2.
    EXPECT_EQ(c->center, c->posArr[c->posNum / 2]);
}

// The regression input (after its selector byte) is a forest template with no sprites: it gets one,
// logged once, and its trees are drawn.
TEST_F(ForestGeneratorTest, AForestTemplateWithoutSpritesGetsOneAndItsTreesAreDrawn) {
    std::ifstream in(ZEL_SOURCE_DIR "/tests/fixtures/fault-inputs/mission-forest-spritenum-zero", std::ios::binary);
    ASSERT_TRUE(in);
    const std::string input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    phystest::MeshObject("ground", phystest::FlatMesh(8000, 20));
    LogCapture log;
    auto node = nlohmann::json::parse(input.substr(1));
    node["components"][0]["generateOnStart"] = false;
    GameObject* go = TemplateLoader::Build(node, nullptr, "test");
    auto* f = go->GetComponent<ForestGenerator>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->spriteNum, 1);
    EXPECT_TRUE(log.ContainsError("spriteNum 0"));
    EXPECT_EQ(log.Count("spriteNum"), 1);
    for (int i = 0; i < 5; ++i) ForestGenerator::AddTree({100.0f + i * 40, 20, 100.0f});
    f->Generate();
    ForestChunk* c = f->chunk[ForestGenerator::FindChunk({100, 0, 100})].get();
    ASSERT_EQ(c->spriteNum, 1);
    ASSERT_EQ(c->treesCount, 5);
    // Both comparisons are false for NaN, so a coordinate that came from dividing zero by zero
    // would fail here too.
    for (const Vector2& uv : c->meshes[0]->uv()) EXPECT_TRUE(uv.x >= 0 && uv.x <= 1) << uv.x;
}

TEST_F(ForestGeneratorTest, BillboardMeshAndSortedCopies) {
    phystest::MeshObject("ground", phystest::FlatMesh(8000, 20));
    forest->spriteNum = 3;
    // The term (i * 3) % 5 gives z steps of 0, 3, 1, 4, 2, so the orders along x and z differ and
    // a mesh sorted on the wrong axis shows.
    for (int i = 0; i < 5; ++i) ForestGenerator::AddTree({100.0f + i * 40, 20, 100.0f + ((i * 3) % 5) * 40});
    forest->Generate();
    ForestChunk* c = Chunk({100, 0, 100});
    ASSERT_EQ(c->treesCount, 5);
    const Mesh& m0 = *c->meshes[0];
    ASSERT_EQ(m0.vertexCount(), 20);
    // Direction 0 (looking toward +z) draws the farthest z first.
    for (int d = 0; d < 4; ++d) {
        const Mesh& m = *c->meshes[d];
        for (int k = 0; k + 1 < 5; ++k) {
            const Vector3 a = m.vertices()[4 * k], b = m.vertices()[4 * (k + 1)];
            const float ka = d == 0 ? -a.z : d == 1 ? -a.x : d == 2 ? a.z : a.x;
            const float kb = d == 0 ? -b.z : d == 1 ? -b.x : d == 2 ? b.z : b.x;
            EXPECT_LE(ka, kb) << "direction " << d;
        }
    }
    // Tree 0 of mesh 0: the layout of one billboard.
    const Vector3 p = m0.vertices()[0];
    int tree = 0;
    while (c->palmPos[tree] != p) ++tree;
    const float s = c->palmSI[tree].x;
    const int j = static_cast<int>(c->palmSI[tree].y);
    // Vertices 0 and 1 coincide, and so do 2 and 3: the mesh holds a tree's height but no width.
    // The two sides are told apart only by their u and by colour alpha, 1 against 0, while red
    // carries the size as s / 15.
    EXPECT_EQ(m0.vertices()[1], p);
    EXPECT_EQ(m0.vertices()[2], p + Vector3(0, s, 0));
    EXPECT_EQ(m0.vertices()[3], p + Vector3(0, s, 0));
    // The atlas has spriteNum columns and two rows, and j counts through the first row and then
    // the second. With three sprites j = 4 is column 1, row 1, so the tree uses u from 1/3 to 2/3
    // and v from 0.5 to 1.
    const float u = (j % 3) / 3.0f, v = (j / 3) * 0.5f;
    EXPECT_EQ(m0.uv()[0], Vector2(u, v));
    EXPECT_EQ(m0.uv()[1], Vector2(u + 1 / 3.0f, v));
    EXPECT_EQ(m0.uv()[3], Vector2(u + 1 / 3.0f, v + 0.5f));
    EXPECT_EQ(m0.colors()[0], Color(s / 15, 1, 1, 1));
    EXPECT_EQ(m0.colors()[1], Color(s / 15, 1, 1, 0));
    EXPECT_GT(m0.colors()[0].r, 1) << "float colours keep widths above 1";
    const std::vector<uint32_t> first(m0.GetTriangles(0).begin(), m0.GetTriangles(0).begin() + 6);
    EXPECT_EQ(first, (std::vector<uint32_t>{0, 3, 1, 0, 2, 3}));
    EXPECT_EQ(c->GetComponent<MeshFilter>()->sharedMesh(), c->meshes[0].get());
}

TEST_F(ForestGeneratorTest, HeadingSwitchesEveryChunkInOneFrame) {
    phystest::MeshObject("ground", phystest::FlatMesh(8000, 20));
    ForestGenerator::AddTree({100, 20, 100});
    forest->Generate();
    GameObject* cam = GameObject::Create("camera");
    PlaneCamera::t = Handle<Transform>(cam->transform());
    struct Case {
        float heading;
        int direction;
    };
    // The changes lie near 45, 135, 225 and 315 degrees; each is tried one degree either side, and
    // past 315 the direction wraps round to 0.
    const Case cases[] = {{44, 0}, {46, 1}, {134, 1}, {136, 2}, {224, 2}, {226, 3}, {314, 3}, {316, 0}};
    for (const Case& k : cases) {
        cam->transform()->SetEulerAngles({0, k.heading, 0});
        RunFrames(1);
        for (auto& c : forest->chunk) {
            EXPECT_EQ(c->sortDirection, k.direction) << k.heading;
            EXPECT_EQ(c->GetComponent<MeshFilter>()->sharedMesh(), c->meshes[k.direction].get());
        }
        EXPECT_EQ(ForestChunk::newSortDirection, -1) << "chosen afresh each frame";
    }
}

TEST_F(ForestGeneratorTest, LowAndCloseTheChunkDrawsLaterInTheTransparentQueue) {
    AIPilot::groundBuildingLayerMask = LayerMask::GetMask({"Ground", "Building"});
    phystest::MeshObject("ground", phystest::FlatMesh(8000, 20));
    ForestGenerator::AddTree({100, 20, 100});
    ForestGenerator::AddTree({-3500, 20, -3500});
    forest->Generate();
    auto shared = std::make_shared<Material>();
    shared->SetRenderQueue(3000);
    // All chunks start from the same material, so raising the queue on that one would lift the far
    // chunk as well; its steady 3000 shows that the change stays in a copy.
    for (auto& c : forest->chunk) c->r->SetSharedMaterial(shared);
    GameObject* cam = GameObject::Create("camera");
    PlaneCamera::t = Handle<Transform>(cam->transform());
    GameObject* plane = GameObject::Create("plane");
    auto* body = plane->AddComponent<PlaneBody>();
    auto* steering = GameObject::Create("steering")->AddComponent<PlaneSteering>();
    steering->plane = Handle<PlaneBody>(body);
    ForestChunk* near = Chunk({100, 0, 100});
    ForestChunk* far = Chunk({-3500, 0, -3500});
    struct Case {
        const char* name;
        Vector3 plane, camera;
        int nearQueue;
    };
    // The plane is 80 m above the ground when low and 380 m when high. From the lone tree, which
    // is the near chunk's center, the camera stands 300 m away in the first three cases and about
    // 1913 m in the last. From the chunk's middle the last would be only about 1226 m, inside the
    // 1500 m limit.
    const Case cases[] = {
        {"low and within 1500 m", {300, 100, 300}, {300, 120, 300}, 3002},
        {"high above the ground", {300, 400, 300}, {300, 120, 300}, 3000},
        {"low again", {300, 100, 300}, {300, 120, 300}, 3002},
        {"camera far from the chunk", {300, 100, 300}, {2000, 120, 300}, 3000},
    };
    for (const Case& k : cases) {
        plane->transform()->SetPosition(k.plane);
        cam->transform()->SetPosition(k.camera);
        RunFrames(8);  // the height answer is kept for 0.1 s
        EXPECT_EQ(near->r->material()->renderQueue(), k.nearQueue) << k.name;
        EXPECT_EQ(far->r->material()->renderQueue(), 3000) << k.name;
    }
    EXPECT_NE(near->r->material(), far->r->material()) << "each chunk its own copy";
}

TEST_F(ForestGeneratorTest, StartBuildsAfterNineFramesAndUploadsTheShadows) {
    phystest::MeshObject("ground", phystest::FlatMesh(8000, 20));
    // The fixture's forest has its start build switched off, so it makes way for one with the
    // default setting.
    Object::Destroy(forest->gameObject());
    GameObject* go = GameObject::Create("forest on start");
    auto* f = go->AddComponent<ForestGenerator>();
    ForestGenerator::AddTree({100, 20, 100});
    // Read after AddTree, so the change found below comes from the frames and not from planting.
    const uint64_t uploads = Lightmap::rt->version();
    RunFrames(9);
    EXPECT_EQ(f->treesCount, 0);
    RunFrames(1);
    EXPECT_EQ(f->treesCount, 1);
    EXPECT_NE(Lightmap::rt->version(), uploads);
    EXPECT_EQ(GraphicQuality::forest.get(), go);
}

}  // namespace
