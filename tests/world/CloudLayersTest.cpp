// Cloud layers: the close-cloud count and hiding, the height raise over the ground, the sort's budget
// per frame and the triangle order it leaves, the atlas-tile cycle across layers, the distant ring's
// directions and the weather creating both layers at its frames.
#include <gtest/gtest.h>

#include <set>

#include "SceneTestSupport.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "flight/PlaneCamera.h"
#include "forces/AIPilot.h"
#include "world/render/GraphicQuality.h"
#include "world/sky/CloudArea.h"
#include "world/sky/DistantClouds.h"
#include "world/sky/Weather.h"

using namespace eng;

namespace {

class CloudLayersTest : public SceneTest {
protected:
    // The filter is there for CloudArea to hand its mesh to.
    static CloudArea* Layer() {
        GameObject* go = GameObject::Create("clouds");
        go->AddComponent<MeshFilter>();
        go->AddComponent<MeshRenderer>();
        return go->AddComponent<CloudArea>();
    }
    // The box is 10 m high with its centre 5 m below y, so its top lies at y. It reaches 10 km
    // each way, well beyond the 3 km within which clouds are drawn.
    static void Ground(float y) {
        GameObject* g = GameObject::Create("ground");
        g->SetLayer(Layers::Ground);
        g->transform()->SetPosition({0, y - 5, 0});
        g->AddComponent<BoxCollider>()->SetSize({20000, 10, 20000});
        AIPilot::groundLayerMask = 1 << Layers::Ground;
    }
    // Stops at 1000 frames, so a sort that never ends fails the frame count instead of hanging the
    // run.
    static int FramesUntilSorted(CloudArea* c) {
        int frames = 0;
        while (c->sorting && frames < 1000) {
            RunFrames(1);
            ++frames;
        }
        return frames;
    }
};

TEST_F(CloudLayersTest, CountsBelowFiveGiveFiveAndZeroHides) {
    CloudArea* c = Layer();
    // 1 and 3 are raised to 5, while 5 and 7 stay. Each cloud has four vertices, which gives 20,
    // 20, 20 and 28.
    for (int n : {1, 3, 5, 7}) {
        CloudArea::Create(n);
        EXPECT_EQ(c->segmentsCount, std::max(n, 5));
        EXPECT_EQ(c->mesh->vertexCount(), 4 * std::max(n, 5));
        EXPECT_EQ(c->GetComponent<MeshFilter>()->sharedMesh(), c->mesh.get());
        EXPECT_EQ(GraphicQuality::clouds.get(), c->gameObject());
    }
    CloudArea::Create(0);
    EXPECT_FALSE(c->gameObject()->activeSelf());
    CloudArea::Create(-3);
    EXPECT_FALSE(c->gameObject()->activeSelf());
    // A positive count after hiding has to switch the object on again as well as rebuild the
    // clouds.
    CloudArea::Create(6);
    EXPECT_TRUE(c->gameObject()->activeSelf());
    EXPECT_EQ(c->segmentsCount, 6);
}

TEST_F(CloudLayersTest, CreateWithoutALayerDoesNothing) {
    // These are static calls that work through the registered layer; with none in the scene they
    // have to return quietly.
    CloudArea::Create(10);
    CloudArea::Hide();
    DistantClouds::Create(10);
    EXPECT_FALSE(CloudArea::instance);
}

TEST_F(CloudLayersTest, CloudsLowOverTheGroundAreRaisedTo350Above) {
    Ground(100);
    RunFrames(1);
    // The same draws the layer makes: x, y, z per cloud.
    Random::InitState(7);
    std::vector<float> drawn;
    for (int i = 0; i < 40; ++i) {
        // The x and z draws are thrown away but must be made, in this order and with these ranges,
        // to keep the generator in step with the layer. Another draw inside the layer would shift
        // every height expected here.
        Random::Range(-3000.0f, 3000.0f);
        drawn.push_back(static_cast<float>(Random::Range(0, 500)));
        Random::Range(-3000.0f, 3000.0f);
    }
    // Seeded again so that the layer draws the same sequence from its beginning.
    Random::InitState(7);
    CloudArea* c = Layer();
    CloudArea::Create(40);
    bool raised = false, kept = false;
    for (const CloudSegment& s : c->segments) {
        // Sorting reorders the segments, so a cloud is matched to its draw by triangle, its number
        // at build time, and not by its place in the list.
        const float y0 = drawn[s.triangle];
        const float expected = y0 < 450 ? 450 : y0;  // 200 becomes 450, 480 stays 480
        EXPECT_FLOAT_EQ(s.offset.y, expected) << "cloud " << s.triangle << " drawn at " << y0;
        raised |= y0 < 450;
        kept |= y0 > 450;
    }
    // Makes sure the seed exercised both branches; otherwise the loop could pass without a cloud
    // having been raised or left alone.
    EXPECT_TRUE(raised && kept);
}

TEST_F(CloudLayersTest, NoGroundBelowLeavesTheDrawnHeight) {
    CloudArea* c = Layer();
    CloudArea::Create(30);
    for (const CloudSegment& s : c->segments) {
        EXPECT_GE(s.offset.y, 0);
        // The height is a whole number drawn below 500, so 499 is the highest possible.
        EXPECT_LT(s.offset.y, 500);
        EXPECT_LE(std::abs(s.offset.x), 3000);
        EXPECT_LE(std::abs(s.offset.z), 3000);
    }
}

TEST_F(CloudLayersTest, SortSpreadsItsComparisonsOverFramesInWholeRows) {
    CloudArea* c = Layer();
    CloudArea::Create(100);
    ASSERT_TRUE(c->sorting);
    // One frame after the distances, 4950 comparisons in rows of 99, 98, ... stopping past 200.
    EXPECT_EQ(FramesUntilSorted(c), 21);
    EXPECT_EQ(c->lastSortFrames, 20);
    for (size_t i = 1; i < c->segments.size(); ++i) EXPECT_GE(c->segments[i - 1].dist, c->segments[i].dist);
    // Distances are squared metres / 1000 from the origin (no viewer).
    const CloudSegment& s = c->segments.front();
    EXPECT_NEAR(s.dist, s.offset.sqrMagnitude() / 1000, 1e-2f);

    CloudArea::Create(5);
    ASSERT_TRUE(c->sorting);
    EXPECT_EQ(FramesUntilSorted(c), 1);  // 10 comparisons fit in one frame
}

TEST_F(CloudLayersTest, PeriodicSortRewritesTrianglesFarthestFirstFromTheViewer) {
    GameObject* eye = GameObject::Create("eye");
    eye->transform()->SetPosition({2500, 300, 2500});
    // With a viewer set, distances are taken from it instead of the origin. The handle is static
    // and is therefore cleared at the end.
    PlaneCamera::t = Handle<Transform>(eye->transform());
    CloudArea* c = Layer();
    CloudArea::Create(12);
    const std::vector<uint32_t> atBuild = c->mesh->triangles();
    // The sort at build time reorders the segments but leaves the triangle list alone.
    RunFrames(3);
    EXPECT_EQ(c->mesh->triangles(), atBuild);
    // About one second later the periodic update sorts again and writes the new order.
    RunFrames(70);
    const std::vector<uint32_t> t = c->mesh->triangles();
    ASSERT_EQ(t.size(), 12u * 6);
    float last = 1e30f;
    for (size_t i = 0; i < 12; ++i) {
        const CloudSegment& s = c->segments[i];
        // A cloud's vertices stay where they were built, at 4 * triangle; only the index list
        // changes order. Cloud 3, for instance, always uses vertices 12 to 15, wherever it comes
        // in the drawing order.
        const uint32_t a = 4 * static_cast<uint32_t>(s.triangle);
        EXPECT_EQ(std::vector<uint32_t>(t.begin() + 6 * i, t.begin() + 6 * i + 6),
                  (std::vector<uint32_t>{a, a + 3, a + 2, a + 1, a + 2, a + 3}));
        const float d = (s.offset - eye->transform()->position()).sqrMagnitude();
        EXPECT_LE(d, last);
        last = d;
    }
    PlaneCamera::t = {};
}

TEST_F(CloudLayersTest, SpriteVerticesShareThePositionWithCornerColoursAndTileUVs) {
    CloudArea* c = Layer();
    CloudArea::Create(6);
    const Mesh& m = *c->mesh;
    for (int i = 0; i < 6; ++i) {
        // No frame has run since Create, so nothing is reordered yet and segment i still owns
        // vertices 4i to 4i + 3.
        const CloudSegment& s = c->segments[i];
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(m.vertices()[4 * i + k], s.offset);
            EXPECT_EQ(m.colors()[4 * i + k], kCloudCornerColors[k]);
        }
        const Vector2 u = s.uv;
        EXPECT_EQ(m.uv()[4 * i], Vector2(u.x + 0.25f, u.y + 0.25f));
        EXPECT_EQ(m.uv()[4 * i + 1], u);
        const Vector2 a(u.x, u.y + 0.25f), b(u.x + 0.25f, u.y);
        // Odd clouds swap the last two corners, which mirrors the tile across its diagonal.
        EXPECT_EQ(m.uv()[4 * i + 2], i % 2 ? b : a);
        EXPECT_EQ(m.uv()[4 * i + 3], i % 2 ? a : b);
    }
    EXPECT_EQ(kCloudCornerColors[2], Color(0.9f, 0, 0.5f, 0.65f));
}

TEST_F(CloudLayersTest, ASecondLayerContinuesTheAtlasCycle) {
    CloudArea* c = Layer();
    CloudArea::Create(5);  // tiles 0..4
    CloudArea::Create(14);  // tiles 5..15, then 0..2
    // Looks a cloud up by build number, so the result does not depend on sorting. (-1, -1) matches
    // no tile and makes a missing cloud fail.
    auto tileOf = [&](int triangle) {
        for (const CloudSegment& s : c->segments)
            if (s.triangle == triangle) return s.uv;
        return Vector2(-1, -1);
    };
    EXPECT_EQ(tileOf(0), Vector2(0.25f, 0.25f));   // tile 5
    EXPECT_EQ(tileOf(10), Vector2(0.75f, 0.75f));  // tile 15
    EXPECT_EQ(tileOf(11), Vector2(0, 0));          // tile 0 again
    // 5 + 14 = 19 tiles have been handed out, and 19 - 16 leaves 3 as the next.
    EXPECT_EQ(CloudSegment::uvIndex, 3);
}

TEST_F(CloudLayersTest, HidingMidSortDoesNotBlockLaterSorts) {
    CloudArea* c = Layer();
    CloudArea::Create(100);
    // Three frames are far fewer than the 21 this sort needs, so it is caught halfway.
    RunFrames(3);
    ASSERT_TRUE(c->sorting);
    CloudArea::Create(0);
    CloudArea::Create(100);
    EXPECT_TRUE(c->sorting);
    // The full 21 frames show that the sort began again from the start and did not resume the
    // interrupted one.
    EXPECT_EQ(FramesUntilSorted(c), 21);
}

TEST_F(CloudLayersTest, ARebuildDuringASortDropsThatSort) {
    CloudArea* c = Layer();
    CloudArea::Create(100);
    RunFrames(3);
    CloudArea::Create(150);  // more clouds than the running sort knows
    // The rebuild sets the sort timer back; the sort under way then ends marked as unsuccessful,
    // since it was started for 100 clouds and there are now 150.
    EXPECT_EQ(c->time, 0);
    FramesUntilSorted(c);
    EXPECT_FALSE(c->lastSortSuccesful);
    // The next frame starts the re-sort at once, over the new clouds.
    RunFrames(1);
    EXPECT_TRUE(c->sorting);
    FramesUntilSorted(c);
    for (size_t i = 1; i < c->segments.size(); ++i) EXPECT_GE(c->segments[i - 1].dist, c->segments[i].dist);
}

TEST_F(CloudLayersTest, DistantCloudsTakeSixteenDistinctDirectionsAtMost) {
    GameObject* go = GameObject::Create("distant");
    go->AddComponent<MeshFilter>();
    go->AddComponent<MeshRenderer>();
    auto* d = go->AddComponent<DistantClouds>();
    DistantClouds::Create(0);
    // A count of zero builds no mesh at all, not an empty one.
    EXPECT_FALSE(d->mesh);
    for (int n : {3, 16, 40}) {
        DistantClouds::Create(n);
        const int m = std::min(n, 16);
        const Mesh& mesh = *d->mesh;
        ASSERT_EQ(mesh.vertexCount(), 4 * m);
        ASSERT_EQ(mesh.triangles().size(), static_cast<size_t>(6 * m));
        std::set<int> headings;
        for (int q = 0; q < m; ++q) {
            // Vertices 0 and 1 are the lower corners of a panel 5 km wide whose middle stands 4 km
            // from the origin; vertex 2 is 1 km higher.
            const Vector3 a = mesh.vertices()[4 * q], b = mesh.vertices()[4 * q + 1];
            const Vector3 mid = (a + b) * 0.5f;
            EXPECT_NEAR(Vector2(mid.x, mid.z).magnitude(), 4000, 0.5f);
            EXPECT_NEAR((b - a).magnitude(), 5000, 0.5f);
            EXPECT_NEAR(mesh.vertices()[4 * q + 2].y - a.y, 1000, 1e-3f);
            // Turns the heading into a step of 22.5 degrees. The angle gives -8 to 8, and adding
            // 16 before the remainder keeps it positive, so that -8 and 8, the same direction,
            // both become 8.
            headings.insert(static_cast<int>(std::lround(std::atan2(mid.x, mid.z) / (Mathf::PI / 8) + 16)) % 16);
            const Vector2 uv = mesh.uv()[4 * q];
            EXPECT_TRUE(uv.x == 0 || uv.x == 0.5f);
            EXPECT_EQ(mesh.uv()[4 * q + 3], Vector2(uv.x + 0.5f, uv.y + 0.25f));
        }
        // A set drops duplicates, so its size equals m only if no two panels share a direction.
        EXPECT_EQ(headings.size(), static_cast<size_t>(m));
    }
}

TEST_F(CloudLayersTest, CirrusTurnsAtRandomAndRegisters) {
    GameObject* go = GameObject::Create("cirrus");
    go->transform()->SetLocalEulerAngles({10, 0, 0});
    go->AddComponent<Cirrus>();
    EXPECT_EQ(GraphicQuality::cirrus.get(), go);
    // Only the tilt is compared: the turn is random, but it must leave the 10 degrees about x
    // alone.
    EXPECT_NEAR(go->transform()->localEulerAngles().x, 10, 1e-3f);
}

TEST_F(CloudLayersTest, TheWeatherMakesTheDistantCloudsThreeFramesAfterItsStartAndTheCloseOnesNine) {
    CloudArea* close = Layer();
    GameObject* far = GameObject::Create("distant");
    far->AddComponent<MeshFilter>();
    auto* distant = far->AddComponent<DistantClouds>();
    GameObject* w = GameObject::Create("weather");
    // The object is inactive while the component is added, so the counts are in place before the
    // weather starts and uses them.
    w->SetActive(false);
    auto* weather = w->AddComponent<Weather>();
    weather->closeCloudsNum = 40;
    weather->distantCloudsNum = 20;
    w->SetActive(true);
    int distantAt = -1, closeAt = -1;
    for (int frame = 1; frame <= 12; ++frame) {
        RunFrames(1);
        // Notes only the first frame in which each layer appears.
        if (distantAt < 0 && distant->mesh) distantAt = frame;
        if (closeAt < 0 && close->segmentsCount > 0) closeAt = frame;
    }
    // The weather starts in the first frame: three and nine frames after it.
    EXPECT_EQ(distantAt, 1 + 3);
    EXPECT_EQ(closeAt, 1 + 9);
    // Twenty were asked for, but the ring has only 16 places.
    EXPECT_EQ(distant->mesh->vertexCount(), 16 * 4);
    EXPECT_EQ(close->segmentsCount, 40);
    EXPECT_EQ(Weather::clouds, 40);
}

TEST_F(CloudLayersTest, NegativeDistantCountMakesNoneAndZeroCloseCloudsHideTheLayer) {
    CloudArea* close = Layer();
    GameObject* far = GameObject::Create("distant");
    auto* distant = far->AddComponent<DistantClouds>();
    GameObject* w = GameObject::Create("weather");
    w->SetActive(false);
    auto* weather = w->AddComponent<Weather>();
    weather->closeCloudsNum = 0;
    weather->distantCloudsNum = -1;
    w->SetActive(true);
    // Twelve frames pass both moments, the 4th and the 10th, so neither layer can still be waiting
    // for its turn.
    RunFrames(12);
    EXPECT_FALSE(distant->mesh);
    EXPECT_FALSE(close->gameObject()->activeSelf());
}

}  // namespace
