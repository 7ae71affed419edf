// Lens flare: the five atlas quads and their night dimming, the flare values looking at the sun and
// across it, and nothing without a sun.
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "flight/PlaneCamera.h"
#include "world/sky/LensFlare2.h"
#include "world/sky/Weather.h"

using namespace eng;

namespace {

// Checks the flare's mesh and the shader values it publishes as the view changes. The mesh test
// calls BuildMesh directly for day and night, with no component involved. The other test takes one
// flare through three states in order: no camera or sun, facing the sun, then square to it.
class LensFlare2Test : public SceneTest {
protected:
    void TearDown() override {
        PlaneCamera::t = {};
        SceneTest::TearDown();
    }
};

TEST_F(LensFlare2Test, QuadsTilesAndNightDimming) {
    auto day = LensFlare2::BuildMesh(false);
    // Five quads of four vertices, so quad q starts at index 4q: 8 opens quad 2, and uv 6 is the
    // third corner of quad 1.
    ASSERT_EQ(day->vertices().size(), 20u);
    EXPECT_EQ(day->vertices()[8], Vector3(-1.25f, -1.25f, 0)) << "quad 2 is 2.5 wide";
    EXPECT_EQ(day->uv()[6], Vector2(1, 1)) << "quad 1 takes tile 3";
    EXPECT_EQ(day->uv()[10], Vector2(1, 0.5f)) << "quad 2 takes tile 1";
    EXPECT_EQ(day->triangles()[29], 19u);
    auto night = LensFlare2::BuildMesh(true);
    const Color q3 = night->colors()[12];
    EXPECT_NEAR(q3.r, 0.03f, 1e-6f);
    EXPECT_NEAR(q3.g, 0, 1e-6f);
    EXPECT_NEAR(q3.b, 0.15f, 1e-6f);
    EXPECT_FLOAT_EQ(q3.a, 1);
}

TEST_F(LensFlare2Test, FlareValuesAndPlace) {
    GameObject* parent = GameObject::Create("sky");
    parent->transform()->SetPosition(Vector3(10, 20, 30));
    GameObject* go = GameObject::Create("flare", parent->transform());
    go->AddComponent<MeshFilter>();
    auto* f = go->AddComponent<LensFlare2>();
    // The mesh is in the filter before any frame has run, so the filter has to be added first.
    EXPECT_EQ(go->GetComponent<MeshFilter>()->sharedMesh(), f->mesh.get());
    Shader::SetGlobalFloat("_FlareMul", -1);
    RunFrames(1);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_FlareMul"), -1) << "no camera or sun: nothing";

    GameObject* sun = GameObject::Create("sun");
    // The light travels toward -z while an unturned camera looks along +z, straight into it.
    sun->transform()->SetForward(Vector3(0, 0, -1));
    Weather::sun = Handle<Transform>(sun->transform());
    GameObject* cam = GameObject::Create("camera");
    PlaneCamera::t = Handle<Transform>(cam->transform());
    RunFrames(1);
    EXPECT_NEAR(Shader::GetGlobalFloat("_FlareMul"), 1, 1e-5f) << "looking straight at the sun";
    const Vector4 d = Shader::GetGlobalVector("_FlareDir");
    EXPECT_NEAR(d.x, 0, 1e-5f);
    EXPECT_NEAR(d.y, 0, 1e-5f);
    // Four units from the parent along +z, here both the view direction and the way to the sun.
    EXPECT_NEAR((go->transform()->position() - Vector3(10, 20, 34)).magnitude(), 0, 1e-4f);
    cam->transform()->SetForward(Vector3(1, 0, 0));
    RunFrames(1);
    EXPECT_NEAR(Shader::GetGlobalFloat("_FlareMul"), 0, 1e-5f);
}

}  // namespace
