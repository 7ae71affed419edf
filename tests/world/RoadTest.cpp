// Road strips on the ground: rows, verges, carriageway heights, bridge spans over water, texture
// length, the dropped-row case, the registry's four slots and the nearest-road search.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "PhysicsScenes.h"
#include "SceneTestSupport.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "forces/AIPilot.h"
#include "missions/MissionGenerator.h"
#include "world/roads/Bridge.h"
#include "world/roads/Road.h"
#include "world/roads/RoadManager.h"
#include "world/roads/RoadPlaner.h"
#include "world/roads/SplineCurve.h"

using namespace eng;

namespace {

class RoadTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        AIPilot::groundLayerMask = 1 << Layers::Ground;
        RoadManager::roads = {};
        Bridge::count = 0;
    }
    void TearDown() override {
        AIPilot::groundLayerMask = 0;
        RoadManager::roads = {};
        MissionGenerator::train = false;
        SceneTest::TearDown();
    }
    // Dry ground at 20 m from x = from to x = to.
    static void Ground(float from, float to) {
        phystest::Box("ground", Vector3((from + to) / 2, 10, 0), Vector3(to - from, 20, 2000), Layers::Ground);
        Physics::SyncTransforms();
    }
    static std::shared_ptr<Template> BridgeTemplate() {
        auto t = std::make_shared<Template>();
        t->SetData(nlohmann::json::parse(R"({"name": "Bridge",
            "components": [{"type": "Bridge", "prefab": "Deck", "prefabEnd": "End"}],
            "children": [{"name": "Deck"}, {"name": "End"}]})"));
        return t;
    }
    // A road object as a location holds it, built at once from the given points.
    static Road* MakeRoad(const std::vector<Vector3>& pts, bool withBridge = true) {
        GameObject* go = GameObject::Create("road");
        go->AddComponent<MeshFilter>();
        go->AddComponent<MeshRenderer>();
        auto* spline = go->AddComponent<SplineCurve>();
        auto* road = go->AddComponent<Road>();
        if (withBridge) road->bridgePrefab = BridgeTemplate();
        spline->CalculateSpline(pts);
        road->BuildRoadMesh();
        return road;
    }
    static int Bridges() { return static_cast<int>(GameObject::FindObjectsOfType<Bridge>().size()); }
};

TEST_F(RoadTest, DryGroundGivesFourVerticesPerSectorAndEighteenIndicesPerRowButTheLast) {
    Ground(-100, 1500);
    Road* r = MakeRoad({{0, 0, 0}, {500, 0, 0}, {1000, 0, 300}});
    const int sectors = r->spline->SectorsNum();
    ASSERT_EQ(sectors, r->spline->Sectors(0) + r->spline->Sectors(1));
    EXPECT_EQ(static_cast<int>(r->vertices.size()), 4 * sectors);
    EXPECT_EQ(r->trianglesCount, 18 * (sectors - 1));
    EXPECT_EQ(Bridges(), 0);
    // Verges on the ground, the carriageway half a metre above it, 20 m across on a 10 m road.
    EXPECT_NEAR(r->vertices[4].y, 20, 1e-3f);
    EXPECT_NEAR(r->vertices[5].y, 20.5f, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(r->vertices[0], r->vertices[3]), 20, 1e-3f);
    EXPECT_NEAR(Vector3::Distance(r->vertices[1], r->vertices[2]), 10, 1e-3f);
    // Carriageway alpha 0 at both ends of the strip.
    EXPECT_EQ(r->colors[1].a, 0);
    EXPECT_EQ(r->colors[r->vertices.size() - 2].a, 0);
    EXPECT_GE(r->colors[5].a, 0.2f);
    // u grows by 1 every 20 m of centre line: the straight first segment's rows are 500/6 m apart.
    EXPECT_NEAR(r->uv[4].x, (500.0f / 6) / 20, 0.05f);
    ASSERT_NE(r->mesh, nullptr);
    EXPECT_EQ(r->GetComponent<MeshFilter>()->sharedMesh(), r->mesh.get());
}

TEST_F(RoadTest, ARailLineIsSixteenMetresWide) {
    MissionGenerator::train = true;
    Ground(-100, 1500);
    GameObject* go = GameObject::Create("rail");
    go->AddComponent<MeshFilter>();
    go->AddComponent<MeshRenderer>();
    go->AddComponent<SplineCurve>()->CalculateSpline(std::vector<Vector3>{{0, 0, 0}, {500, 0, 0}});
    auto* road = go->AddComponent<Road>();
    RunFrames(1);
    EXPECT_EQ(road->width, 6);
    road->BuildRoadMesh();
    EXPECT_NEAR(Vector3::Distance(road->vertices[0], road->vertices[3]), 16, 1e-3f);
}

TEST_F(RoadTest, AWaterGapGivesOneBridgeAndAGapInTheStrip) {
    Ground(-100, 370);
    Ground(530, 1500);
    Road* r = MakeRoad({{0, 0, 0}, {300, 0, 0}, {600, 0, 0}, {900, 0, 0}, {1200, 0, 0}});
    ASSERT_EQ(Bridges(), 1);
    EXPECT_EQ(r->bridgeSegment, (std::vector<bool>{false, true, false, false}));
    Bridge* b = GameObject::FindObjectOfType<Bridge>();
    EXPECT_NEAR(b->transform()->position().x, 300, 1e-3f);
    EXPECT_NEAR(b->transform()->position().y, Bridge::kDeckHeight, 1e-3f);
    EXPECT_EQ(Bridge::count, 1);
    // The span has one row at its start at the deck height, the next row continues at it.
    const int s0 = r->spline->Sectors(0);
    const int spanRow = s0;
    EXPECT_TRUE(r->bridge[spanRow * 4]);
    EXPECT_NEAR(r->vertices[spanRow * 4 + 1].y, 20, 1e-3f);
    EXPECT_NEAR(r->vertices[(spanRow + 1) * 4 + 1].y, 20, 1e-3f);
    EXPECT_FALSE(r->bridge[(spanRow + 1) * 4]);
    const int rows = static_cast<int>(r->vertices.size()) / 4;
    EXPECT_EQ(rows, s0 + 1 + r->spline->Sectors(2) + r->spline->Sectors(3));
    EXPECT_EQ(r->trianglesCount, 18 * (rows - 2));
    // No triangle starts at the span's row.
    for (size_t k = 0; k < r->triangles.size(); k += 18) EXPECT_NE(r->triangles[k], static_cast<uint32_t>(spanRow * 4));
}

TEST_F(RoadTest, TheLastSegmentOverWaterIsNoBridge) {
    Ground(-100, 650);
    Road* r = MakeRoad({{0, 0, 0}, {300, 0, 0}, {600, 0, 0}, {900, 0, 0}});
    EXPECT_EQ(Bridges(), 0);
    EXPECT_FLOAT_EQ(r->vertices.back().y, 0);  // the strip dips to the probed heights
}

TEST_F(RoadTest, ShortSegmentsKeepTheirRowsSoNoRowIsDropped) {
    Ground(-100, 1500);
    // Three segments of 40 m have no sectors but one row each; the long segment has its sectors.
    Road* r = MakeRoad({{0, 0, 0}, {40, 0, 0}, {80, 0, 0}, {120, 0, 0}, {620, 0, 0}});
    EXPECT_EQ(r->spline->SectorsNum(), 6);
    ASSERT_EQ(static_cast<int>(r->vertices.size()), 4 * (3 + 6));
    // The rows reach the start of the last segment and run along it.
    EXPECT_NEAR(r->vertices[3 * 4 + 1].x, 120, 1e-2f);
    EXPECT_GT(r->vertices.back().x, 520);
}

TEST_F(RoadTest, DistanceToRoadIsSampledAtQuarterSegments) {
    Ground(-100, 1500);
    Road* r = MakeRoad({{0, 0, 0}, {400, 0, 0}, {800, 0, 0}});
    EXPECT_EQ(r->DistanceToRoad(Vector3(0, 50, 0)), 0);
    EXPECT_EQ(r->DistanceToRoad(Vector3(400, 0, 0)), 0);
    EXPECT_NEAR(r->DistanceToRoad(Vector3(800, 0, 0)), 100, 1.0f);  // the last point is not sampled
    EXPECT_NEAR(r->DistanceToRoad(Vector3(140, 0, 30)), std::sqrt(40.0f * 40 + 30 * 30), 0.5f);
    EXPECT_EQ(r->DistanceToRoad(Vector3(0, 0, 20000)), 9000);
}

TEST_F(RoadTest, RegistryKeepsFourRoadsAndFindsTheNearest) {
    Ground(-100, 1500);
    std::vector<Road*> roads;
    for (int i = 0; i < 5; ++i) {
        GameObject* go = GameObject::Create("road" + std::to_string(i));
        go->AddComponent<MeshRenderer>();
        go->AddComponent<SplineCurve>()->CalculateSpline(
            std::vector<Vector3>{{0, 0, 1000.0f * i}, {400, 0, 1000.0f * i}});
        roads.push_back(go->AddComponent<Road>());
    }
    RunFrames(1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(RoadManager::roads[i].get(), roads[i]);
    // The nearest road wins whatever its slot.
    EXPECT_EQ(RoadManager::FindRoad(Vector3(0, 0, 1900)), roads[2]);
    EXPECT_EQ(RoadManager::FindRoad(Vector3(0, 0, 1050)), roads[1]);
    EXPECT_EQ(RoadManager::FindRoad(Vector3(0, 0, -7000)), nullptr);
    // A destroyed road's slot takes the next road.
    Object::Destroy(roads[0]->gameObject());
    RunFrames(1);
    RoadManager::Add(roads[4]);
    EXPECT_EQ(RoadManager::roads[0].get(), roads[4]);
}

TEST_F(RoadTest, PlanerBuildsTwoFramesAfterStartAndRemovesThePoints) {
    Ground(-100, 1500);
    GameObject* go = GameObject::Create("road");
    go->AddComponent<MeshFilter>();
    go->AddComponent<MeshRenderer>();
    go->AddComponent<SplineCurve>();
    auto* road = go->AddComponent<Road>();
    auto* planer = go->AddComponent<RoadPlaner>();
    for (float x : {0.0f, 300.0f, 700.0f}) {
        GameObject* p = GameObject::Create("p", go->transform());
        p->transform()->SetPosition(Vector3(x, 55, 0));
        planer->point.emplace_back(p);
    }
    RunFrames(2);
    EXPECT_TRUE(road->vertices.empty());
    RunFrames(2);
    EXPECT_FALSE(road->vertices.empty());
    EXPECT_TRUE(planer->point.empty());
    EXPECT_EQ(go->transform()->childCount(), 0);
}

}  // namespace
