// The base scene drawn offscreen for a career with one finished mission: the airfield in the Overview
// view with the tab bar over it, the hangar's interior with the plane on its stand and the hangar
// window, the briefing over the airfield and the world map, each compared with its committed
// reference; the tab bar keeps its colour where the scene puts it, and the view below is not one colour.
#include "render/RenderFixture.h"

#include <set>

#include "career/AirplaneMaterialManager.h"
#include "career/PlaneStand.h"
#include "career/Player.h"
#include "career/PlayerPlanes.h"
#include "engine/render/TextMesh.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneManager.h"
#include "menus/BaseCamera.h"
#include "menus/BaseMenu.h"
#include "missions/Campaigns.h"
#include "support/TempDataFolder.h"
#include "ui/Fade.h"

using namespace eng;

namespace {

class BaseSceneRenderTest : public RenderTest {
protected:
    static constexpr int kW = 640, kH = 360;
    void SetUp() override {
        RenderTest::SetUp();
        data_ = std::make_unique<zeltest::TempDataFolder>();
        Random::InitState(11);
        Player::SetAdvancedMode(true);
        Player::SetNation(eNation::us);
        Player::finishedMissions = 1;
        Campaigns::LoadFromString("cmp|1");
        Player::cash[static_cast<size_t>(eCash::fuel)] = 5000;
        RenderSystem::SetScreenSize(kW, kH);
        AirplaneMaterialManager::CreateInstance();
        SceneManager::LoadScene("base");
        Frames(2);
        menu = BaseMenu::instance.get();
        ASSERT_TRUE(menu);
        Settle();
    }
    void TearDown() override {
        RenderSystem::SetScreenSize(kSize, kSize);
        Player::nation = eNation::num;
        Player::finishedMissions = 0;
        RenderTest::TearDown();
        data_.reset();
    }
    /// Frames of a fixed length, so that the camera's easing and the clouds land alike on every run.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Engine::SetNextFrameLength(1.0f / 60.0f);
            Engine::RunFrame();
        }
    }
    /// Until the fade has cleared and the camera has reached its view.
    static void Settle() {
        Frames(30);
        for (int i = 0; i < 600 && (Fade::GetVal() > 0 || BaseCamera::newZoom > 0); ++i) Frames(1);
        Frames(120);
    }
    static Color At(const Texture2D& shot, float x, float y) {
        const float ppu = kH / 10.0f;
        return shot.GetPixel(static_cast<int>(kW / 2 + x * ppu), static_cast<int>(kH / 2 + y * ppu));
    }
    static Color Html(const char* s) {
        Color c;
        EXPECT_TRUE(Color::TryParseHtmlString(s, c));
        return c;
    }
    /// Distinct colours (to a 16th) in the picture's middle band, below the tab bar.
    static size_t Colours(const Texture2D& shot) {
        std::set<int> seen;
        for (int y = kH / 4; y < kH * 3 / 4; y += 4)
            for (int x = 0; x < kW; x += 4) {
                const Color c = shot.GetPixel(x, y);
                seen.insert(static_cast<int>(c.r * 15) * 256 + static_cast<int>(c.g * 15) * 16 + static_cast<int>(c.b * 15));
            }
        return seen.size();
    }
    std::shared_ptr<Texture2D> Shot() {
        auto shot = RenderSystem::CaptureScreen();
        EXPECT_TRUE(shot && shot->width() == kW);
        return shot;
    }
    void Tab(const char* name) {
        GameObject* t = GameObject::Find(name);
        ASSERT_TRUE(t) << name;
        t->SendMessage("Click");
        Settle();
    }
    BaseMenu* menu = nullptr;

private:
    std::unique_ptr<zeltest::TempDataFolder> data_;
};

TEST_F(BaseSceneRenderTest, TheOverviewShowsTheAirfieldUnderTheTabBar) {
    EXPECT_FALSE(BaseMenu::hangarView);
    ASSERT_TRUE(menu->location);
    EXPECT_EQ(menu->location->transform()->parent(), menu->outside.get());
    auto shot = Shot();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Near(At(*shot, 0.0f, 4.4f + 0.3f), Html("#2A5C8F"), 0.08f)) << "the middle tab's panel";
    EXPECT_GT(Colours(*shot), 12u) << "the airfield, not one colour";
    ExpectMatchesReference(*shot, "base_overview");
}

TEST_F(BaseSceneRenderTest, TheHangarTabShowsTheInteriorWithThePlaneOnItsStandAndItsWindow) {
    Tab("TabHangar");
    EXPECT_TRUE(BaseMenu::hangarView);
    EXPECT_TRUE(GameObject::Find("Inside"));
    EXPECT_FALSE(GameObject::Find("Outside"));
    // The career's fighter stands on the stand, lifted and pitched by the stand's values.
    GameObject* plane = PlayerPlanes::currentPlane.get();
    ASSERT_TRUE(plane);
    EXPECT_EQ(plane->name(), "Af__F4F_Wildcat");
    GameObject* stand = GameObject::Find("Base/Inside/PlaneStand");
    auto* values = plane->GetComponent<PlaneStand>();
    ASSERT_TRUE(stand && values);
    EXPECT_NEAR(plane->transform()->position().y, stand->transform()->position().y + values->y, 1e-3f);
    EXPECT_NEAR(plane->transform()->position().x, stand->transform()->position().x, 1e-3f);
    GameObject* name = GameObject::Find("PlaneName");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->GetComponent<TextMesh>()->text(), "F4F-4 Wildcat");
    EXPECT_TRUE(GameObject::Find("Status1")) << "set to fly";
    auto shot = Shot();
    ASSERT_TRUE(shot);
    ExpectMatchesReference(*shot, "base_hangar");
}

TEST_F(BaseSceneRenderTest, TheBriefingOfTheNextMissionWithItsReward) {
    Tab("TabBriefing");
    ASSERT_TRUE(GameObject::Find("BriefingWindow"));
    ASSERT_TRUE(GameObject::Find("FlyButton"));
    auto shot = Shot();
    ASSERT_TRUE(shot);
    ExpectMatchesReference(*shot, "base_briefing");
}

TEST_F(BaseSceneRenderTest, TheWorldMapAfterTheFirstCampaign) {
    Player::finishedMissions = 4;
    Campaigns::LoadFromString("cmp|100|200|300");
    Tab("TabBriefing");
    ASSERT_TRUE(GameObject::Find("BriefingChooseWindow"));
    auto shot = Shot();
    ASSERT_TRUE(shot);
    ExpectMatchesReference(*shot, "base_world_map");
}

}  // namespace
