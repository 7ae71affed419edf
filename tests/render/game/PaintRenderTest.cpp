// Aircraft paint drawn on the GPU: a scheme rendered through its mask gives the scheme's colours
// texel for texel, and an aircraft on its hangar stand wears the shared paint of its nation.
#include "render/RenderFixture.h"

#include "career/AirplaneMaterialManager.h"
#include "career/PlaneColorSetup.h"
#include "career/PlaneStand.h"
#include "engine/scene/Template.h"
#include "missions/MissionGenerator.h"

using namespace eng;

namespace {

class PaintRenderTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        MissionGenerator::areaBiome = eBiome::england;
        AirplaneMaterialManager::CreateInstance();
    }
};

TEST_F(PaintRenderTest, ASchemeThroughItsMaskGivesTheSchemesColours) {
    // Scheme 210: Russian paint for Europe, its mask has patches (green) and the under half (red).
    auto scheme = AirplaneMaterialManager::GetColorSetupByID(210);
    ASSERT_TRUE(scheme);
    auto mask = Resources::Load<Texture2D>("PLANE_TEXTURES/PlaneMapB_" + std::to_string(scheme->texBid));
    ASSERT_TRUE(mask);
    const int size = mask->width();
    std::shared_ptr<Material> m;
    AirplaneMaterialManager::Generate(210, m, nullptr, size);
    ASSERT_TRUE(m);
    auto* rt = dynamic_cast<RenderTexture*>(m->GetTexture("_ColorTex").get());
    ASSERT_TRUE(rt);
    ASSERT_EQ(rt->width(), size);
    const auto pixels = rt->ReadPixels();
    ASSERT_EQ(pixels.size(), static_cast<size_t>(size * size));
    int seen[4] = {0, 0, 0, 0};
    int wrong = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Color w = mask->GetPixel(x, y);
            // Which single colour a pure texel of the mask selects: the last channel that is set wins.
            int k = 0;
            if (w.r > 0.5f) k = 1;
            if (w.g > 0.5f) k = 2;
            if (w.b > 0.5f) k = 3;
            ++seen[k];
            if (!Near(pixels[static_cast<size_t>(y * size + x)], scheme->colors[static_cast<size_t>(k)], 1.5f / 255)) ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(seen[0], 0) << "upper colour";
    EXPECT_GT(seen[1], 0) << "under colour";
    EXPECT_GT(seen[2], 0) << "camouflage patches";
}

TEST_F(PaintRenderTest, AnAircraftOnItsStandWearsItsNationsPaint) {
    const Color floor(0.3f, 0.3f, 0.32f, 1);
    Camera* cam = MakeCamera(Vector3(9, 6, 9), Color(0.55f, 0.6f, 0.66f, 1));
    cam->transform()->LookAt(Vector3(0, 2, 0));
    auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
    sun->transform()->SetRotation(Quaternion::Euler(50, -30, 0));
    MakeMesh("Floor", Mesh::CreatePlane(), Colored("Lit", floor), Vector3::zero);
    GameObject* go = Template::Instantiate("PLAYER_PLANES/Rs__Yak_9");
    ASSERT_TRUE(go);
    Engine::RunFrame();
    Engine::RunFrame();
    EXPECT_NEAR(go->transform()->position().y, go->GetComponent<PlaneStand>()->y, 1e-3);
    auto shot = RenderSystem::CaptureScreen();
    ASSERT_TRUE(shot);
    ExpectMatchesReference(*shot, "paint_plane_on_stand");
}

}  // namespace
