// Row houses: vertex and index counts, wall and roof texture tiles, mitred corners, roof overhang,
// the start-up order and the house shadows that reach the shadow map after its upload.
#include <gtest/gtest.h>

#include <cmath>

#include "SceneTestSupport.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "world/lighting/Lightmap.h"
#include "world/town/HouseGen.h"

using namespace eng;

namespace {

class HouseGenTest : public SceneTest {
protected:
    static HouseGen* Building(const std::vector<Vector3>& pts, bool filter = true) {
        GameObject* go = GameObject::Create("houses");
        if (filter) go->AddComponent<MeshFilter>();
        auto* h = go->AddComponent<HouseGen>();
        for (const Vector3& p : pts) {
            GameObject* m = GameObject::Create("p", go->transform());
            m->transform()->SetLocalPosition(p);
            h->points.emplace_back(m);
        }
        h->randomizeOnStart = false;
        h->W = 10;
        h->H = 10;
        h->roofH = 0;
        h->wallTex.assign(pts.size(), 0);
        return h;
    }
};

TEST_F(HouseGenTest, TwoPointsTwentyMetresApart) {
    HouseGen* h = Building({{0, 3, 0}, {0, 0, 20}});
    h->Init();
    ASSERT_NE(h->mesh, nullptr);
    EXPECT_EQ(h->mesh->vertexCount(), 30);
    EXPECT_EQ(h->triangles.size(), 42u);
    // Front wall u 0 .. 0.5 (four 5 m tiles), roof eave u 0 .. 1.
    EXPECT_EQ(h->uv[14], Vector2(0, 0));
    EXPECT_EQ(h->uv[15], Vector2(0.5f, 0));
    EXPECT_EQ(h->uv[18], Vector2(0, 0.9375f));
    EXPECT_EQ(h->uv[19], Vector2(1, 0.9375f));
    // The building lies left of the path, W behind it; the points lose their height.
    EXPECT_NEAR(h->vertices[14 + 14].x, -10, 1e-4f);
    EXPECT_NEAR(h->vertices[14].y, 0, 1e-4f);
    EXPECT_NEAR(h->vertices[16].y, 10, 1e-4f);
    for (const auto& p : h->points) EXPECT_EQ(p->transform()->localScale(), Vector3(3, 3, 3));
}

TEST_F(HouseGenTest, WallTilesAndTheMitredCorner) {
    HouseGen* h = Building({{0, 0, 0}, {0, 0, 30}, {30, 0, 30}});
    h->wallTex = {7, 0, 0};
    h->Init();
    EXPECT_EQ(h->uv[14], Vector2(0.5f, 0.3125f));
    EXPECT_EQ(h->uv[16], Vector2(0.5f, 0.40625f));
    // The corner point faces 45 degrees between the segments and its depth is W / cos 45.
    Transform* corner = h->points[1]->transform();
    EXPECT_NEAR(std::fabs(std::fmod(corner->localEulerAngles().y, 90.0f)), 45, 1e-3f);
    // The building lies left of the path, so the back wall's corner is W outside both segments.
    const Vector3 back = h->vertices[14 + 15];  // back wall, bottom, at the corner
    EXPECT_NEAR(back.x, -10, 1e-3f);
    EXPECT_NEAR(back.z, 40, 1e-3f);
}

TEST_F(HouseGenTest, RoofOverhangStandsBeyondTheEnds) {
    HouseGen* h = Building({{0, 0, 0}, {0, 0, 20}});
    h->roofOffsetZ = 3;
    h->Init();
    EXPECT_NEAR(h->vertices[4].z, 3, 1e-4f);
    EXPECT_NEAR(h->vertices[11].z, 17, 1e-4f);
    EXPECT_NEAR(h->vertices[14 + 6].z, 3, 1e-4f);
    EXPECT_NEAR(h->vertices[14 + 7].z, 17, 1e-4f);
    EXPECT_EQ(h->uv[4], Vector2(0.165f, 1.0f));
}

TEST_F(HouseGenTest, FewerThanTwoPointsOrNoFilterBuildNoMesh) {
    HouseGen* one = Building({{0, 0, 0}});
    one->Init();
    EXPECT_EQ(one->mesh, nullptr);
    HouseGen* bare = Building({{0, 0, 0}, {0, 0, 20}}, false);
    bare->Init();
    EXPECT_EQ(bare->mesh, nullptr);
}

TEST_F(HouseGenTest, StartRandomizesBuildsFlatAndShadowsReachTheUploadedMap) {
    Lightmap::Clear();
    HouseGen* h = Building({{0, 0, 0}, {0, 0, 40}});
    h->randomizeOnStart = true;
    Lightmap::Apply();
    RunFrames(2);
    ASSERT_NE(h->mesh, nullptr);
    EXPECT_EQ(h->roofH, 0);
    EXPECT_GE(h->H, 8);
    EXPECT_LT(h->H, 18);
    const uint64_t before = Lightmap::rt->version();
    RunFrames(3);
    EXPECT_NE(Lightmap::rt->GetPixel(static_cast<int>(Lightmap::res / 2), static_cast<int>(Lightmap::res / 2)),
              Color(1, 1, 1, 1));
    EXPECT_NE(Lightmap::rt->version(), before);
}

}  // namespace
