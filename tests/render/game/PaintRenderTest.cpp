// Aircraft paint drawn on the GPU: a scheme rendered through its mask gives the scheme's colours
// texel for texel, an aircraft on its hangar stand wears the shared paint of its nation, and a colour
// picked in the paint shop repaints the model on the stand and, once the list closes, its menu picture.
#include "render/RenderFixture.h"

#include "career/AirplaneMaterialManager.h"
#include "career/PlaneColorSetup.h"
#include "career/PlaneStand.h"
#include "career/Player.h"
#include "career/PlayerPlane.h"
#include "career/PlayerPlanes.h"
#include "engine/scene/Template.h"
#include "flight/aircraft/PlaneBody.h"
#include "menus/PlanePicture.h"
#include "missions/MissionGenerator.h"
#include "support/PaintShopSupport.h"
#include "support/TempDataFolder.h"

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

/// Pixels of two pictures of one size that differ by more than a tenth in any channel.
int Differing(const std::vector<Color>& a, const std::vector<Color>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (std::max({std::fabs(a[i].r - b[i].r), std::fabs(a[i].g - b[i].g), std::fabs(a[i].b - b[i].b)}) > 0.1f) ++n;
    return n;
}

std::vector<Color> Pixels(const Texture2D& t) {
    std::vector<Color> out;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) out.push_back(t.GetPixel(x, y));
    return out;
}

TEST_F(PaintRenderTest, APickedColourRepaintsTheModelOnTheStandAndClosingRefreshesItsPicture) {
    zeltest::TempDataFolder data;
    Player::SetNation(eNation::us);
    auto owned = Player::planes.at(0);
    ASSERT_TRUE(owned);
    Camera* cam = MakeCamera(Vector3(9, 6, 9), Color(0.55f, 0.6f, 0.66f, 1));
    cam->transform()->LookAt(Vector3(0, 2, 0));
    auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
    sun->transform()->SetRotation(Quaternion::Euler(50, -30, 0));
    MakeMesh("Floor", Mesh::CreatePlane(), Colored("Lit", Color(0.3f, 0.3f, 0.32f, 1)), Vector3::zero);
    GameObject* go = PlayerPlane::GetTemplate(owned->templateID)->Instantiate();
    ASSERT_TRUE(go);
    auto* body = go->GetComponent<PlaneBody>();
    body->SetPlayerPlane(owned);
    body->ApplyPainting(ColorsList::res);
    PlayerPlanes::currentPlane = Handle<GameObject>(go);
    PlayerPlanes::planeBody = Handle<PlaneBody>(body);
    PlayerPlanes::playerPlane = owned;
    PlanePicture::Initialize();
    zeltest::PaintShop shop = zeltest::BuildPaintShop({Color(0.9f, 0.1f, 0.1f, 1)}, {}, {}, {0}, 1);
    Engine::RunFrame();
    Engine::RunFrame();
    auto before = RenderSystem::CaptureScreen();
    ASSERT_TRUE(before);
    auto picture = PlanePicture::Get(owned.get());
    ASSERT_TRUE(picture);
    const auto pictureBefore = picture->ReadPixels();

    shop.Pick(0)->Click();
    shop.Button(0)->Click();
    Engine::RunFrame();
    auto after = RenderSystem::CaptureScreen();
    ASSERT_TRUE(after);
    // The upper surfaces turn red: many pixels change, and the changed ones are red.
    const auto a = Pixels(*before), b = Pixels(*after);
    int changed = 0, red = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::max({std::fabs(a[i].r - b[i].r), std::fabs(a[i].g - b[i].g), std::fabs(a[i].b - b[i].b)}) <= 0.1f) continue;
        ++changed;
        if (b[i].r > b[i].g + 0.1f && b[i].r > b[i].b + 0.1f) ++red;
    }
    EXPECT_GT(changed, 150);
    EXPECT_GT(red, changed * 3 / 4);
    ExpectMatchesReference(*after, "paint_shop_upper_red");

    // The picture keeps its old paint until the list closes.
    EXPECT_EQ(Differing(picture->ReadPixels(), pictureBefore), 0);
    shop.list->gameObject()->SetActive(false);
    EXPECT_EQ(PlanePicture::Get(owned.get()), picture);
    EXPECT_GT(Differing(picture->ReadPixels(), pictureBefore), 500);

    PlayerPlanes::currentPlane = {};
    PlayerPlanes::planeBody = {};
    PlayerPlanes::playerPlane.reset();
    PlanePicture::Release();
    Player::nation = eNation::num;
}

}  // namespace
