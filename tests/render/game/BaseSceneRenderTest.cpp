// The base scene drawn offscreen for a career with one finished mission: the airfield in the Overview
// view with the tab bar over it, the hangar's interior with the plane on its stand and the hangar
// window, the briefing over the airfield and the world map, each compared with its committed
// reference; the tab bar keeps its colour where the scene puts it, and the view below is not one colour.
// A workshop bought in the buildings window stands beside the first one. The tutorial's hands at their
// steps: the hangar tab, the free shop plane's tag, the new plane's empty seat, the loadout column.
#include "render/RenderFixture.h"

#include <set>

#include "career/AirplaneMaterialManager.h"
#include "career/PlaneStand.h"
#include "career/Player.h"
#include "career/PlayerPlane.h"
#include "career/PlayerPlanes.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneManager.h"
#include "menus/BaseCamera.h"
#include "menus/BaseMenu.h"
#include "menus/Tutorial.h"
#include "menus/TutorialPointer.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/input/MUI_Input.h"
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
        // As much fuel as the tanks hold: more would be sold off with a box at the start.
        Player::cash[static_cast<size_t>(eCash::fuel)] = Player::FuelStorage();
        Career();
        RenderSystem::SetScreenSize(kW, kH);
        AirplaneMaterialManager::CreateInstance();
        SceneManager::LoadScene("base");
        Frames(2);
        menu = BaseMenu::instance.get();
        ASSERT_TRUE(menu);
        Settle();
    }
    /// A career after its first mission, past the tutorial.
    virtual void Career() {
        Player::finishedMissions = 1;
        Campaigns::LoadFromString("cmp|1");
        Tutorial::SetStep(eTutorial::endTutorialBase);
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

TEST_F(BaseSceneRenderTest, AWorkshopBoughtInTheBuildingsWindowStandsBesideTheFirst) {
    ASSERT_TRUE(menu->location);
    Transform* first = menu->location->transform()->Find("Workshop");
    Transform* second = menu->location->transform()->Find("Workshop_1");
    ASSERT_TRUE(first && second);
    ASSERT_EQ(Player::GetBuildingsCount(eBuilding::workshop), 1);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_FALSE(second->gameObject()->activeSelf()) << "one owned, one shown";

    // The camera from the road's side of the pair, looking at the ground between them.
    GameObject* aim = GameObject::Create("Aim");
    aim->transform()->SetPosition((first->position() + second->position()) * 0.5f);
    aim->transform()->SetRotation(Quaternion::Euler(25, first->eulerAngles().y + 180, 0));
    auto look = [&] {
        BaseCamera::LookAtPlane(aim->transform(), 150);
        Settle();
    };
    look();
    auto before = Shot();
    ASSERT_TRUE(before);

    Player::cash[static_cast<size_t>(eCash::silver)] = 5000;
    Tab("TabBuildings");
    GameObject* build = GameObject::Find("Build1");
    ASSERT_TRUE(build) << "the workshop row's button";
    build->SendMessage("Click");
    Frames(2);
    EXPECT_EQ(Player::GetBuildingsCount(eBuilding::workshop), 2);
    GameObject* close = GameObject::Find("Close");
    ASSERT_TRUE(close);
    close->SendMessage("Click");
    Frames(2);
    EXPECT_FALSE(GameObject::Find("StructuresWindow"));
    EXPECT_TRUE(second->gameObject()->activeSelf());
    look();
    auto after = Shot();
    ASSERT_TRUE(after);

    // Where the new workshop stands the picture changed.
    ASSERT_TRUE(BaseCamera::instance && BaseCamera::instance->cam);
    Camera* cam = BaseCamera::instance->cam->GetComponent<Camera>();
    ASSERT_TRUE(cam);
    const Vector3 at = cam->WorldToScreenPoint(second->position() + Vector3(0, 5, 0));
    ASSERT_GT(at.z, 0.0f) << "in front of the camera";
    int changed = 0, seen = 0;
    for (int dy = -6; dy <= 6; ++dy)
        for (int dx = -6; dx <= 6; ++dx) {
            const int x = static_cast<int>(at.x) + dx, y = static_cast<int>(at.y) + dy;
            if (x < 0 || y < 0 || x >= kW || y >= kH) continue;
            ++seen;
            changed += Near(before->GetPixel(x, y), after->GetPixel(x, y), 0.05f) ? 0 : 1;
        }
    ASSERT_GT(seen, 0) << "on screen";
    EXPECT_GT(changed, seen / 2);
    ExpectMatchesReference(*after, "base_workshop_bought");
    Object::Destroy(aim);
}

// The second visit, with the free plane still to buy: once its first box is closed the tutorial points at
// the hangar tab.
class BaseTutorialRenderTest : public BaseSceneRenderTest {
protected:
    void Career() override {
        Player::finishedMissions = 2;
        Campaigns::LoadFromString("cmp|2");
        Tutorial::SetStep(eTutorial::startMission2);
    }
};

TEST_F(BaseTutorialRenderTest, AfterTheFirstBoxAHandPointsAtTheHangarTab) {
    ASSERT_TRUE(MessageBox::IsOpen());
    EXPECT_EQ(Tutorial::step, static_cast<int32_t>(eTutorial::openHangar));
    GameObject* hand = GameObject::Find("PointerHangar");
    ASSERT_TRUE(hand);
    GameObject* ok = GameObject::Find("OK");
    ASSERT_TRUE(ok);
    ok->SendMessage("Click");
    Frames(30);
    ASSERT_FALSE(MessageBox::IsOpen());
    EXPECT_FALSE(hand->GetComponent<TutorialPointer>()->hidden);
    EXPECT_TRUE(GameObject::Find("PointerPlanes")->GetComponent<TutorialPointer>()->hidden);
    auto shot = Shot();
    ASSERT_TRUE(shot);
    ExpectMatchesReference(*shot, "base_tutorial_pointer_hangar");
}

// The hands on the hangar's own controls at their steps: each is drawn where the scene puts it (its
// pixels go when it is switched off) and the view matches its reference.
class TutorialPointerRenderTest : public BaseSceneRenderTest {
protected:
    /// Closes the open box and lets the tutorial poll.
    void Ok() {
        ASSERT_TRUE(MessageBox::IsOpen());
        GameObject* ok = GameObject::Find("OK");
        ASSERT_TRUE(ok);
        ok->SendMessage("Click");
        Frames(30);
    }
    void Click(const char* name) {
        GameObject* go = GameObject::Find(name);
        ASSERT_TRUE(go) << name;
        go->SendMessage("Click");
        Settle();
    }
    /// The hand shows, and the picture around its middle changes when it is switched off.
    void ExpectHandDrawn(const char* name, const char* reference) {
        GameObject* hand = GameObject::Find(name);
        ASSERT_TRUE(hand) << name;
        ASSERT_FALSE(hand->GetComponent<TutorialPointer>()->hidden) << name;
        Camera* cam = MUI_Input::GetCamera();
        ASSERT_TRUE(cam);
        const Vector3 at = cam->WorldToScreenPoint(hand->transform()->position());
        auto with = Shot();
        ASSERT_TRUE(with);
        hand->SetActive(false);
        Frames(1);
        auto without = Shot();
        hand->SetActive(true);
        ASSERT_TRUE(without);
        int changed = 0, seen = 0;
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx) {
                const int x = static_cast<int>(at.x) + dx, y = static_cast<int>(at.y) + dy;
                if (x < 0 || y < 0 || x >= kW || y >= kH) continue;
                ++seen;
                changed += Near(with->GetPixel(x, y), without->GetPixel(x, y), 0.1f) ? 0 : 1;
            }
        ASSERT_GT(seen, 0) << name << " on screen";
        EXPECT_GT(changed, seen / 3) << name;
        ExpectMatchesReference(*with, reference);
    }
};

// The second visit, boxes read up to the buying step: the grid points at the free shop plane's tag.
class ShopTagPointerRenderTest : public TutorialPointerRenderTest {
    void Career() override {
        Player::finishedMissions = 2;
        Campaigns::LoadFromString("cmp|2");
        Tutorial::SetStep(eTutorial::startMission2);
    }
};

TEST_F(ShopTagPointerRenderTest, TheGridPointsAtTheFreePlanesTag) {
    Ok();
    Tab("TabHangar");
    Ok();
    Ok();
    ASSERT_EQ(Tutorial::step, static_cast<int32_t>(eTutorial::buyPlanes));
    Tab("TabPlanes");
    ExpectHandDrawn("PointerShopTag", "base_tutorial_pointer_shop_tag");
}

// The new plane bought and a free fighter pilot recruited: the hangar points at its empty seat.
class SeatPointerRenderTest : public TutorialPointerRenderTest {
    void Career() override {
        Player::finishedMissions = 2;
        Campaigns::LoadFromString("cmp|2");
        Tutorial::SetStep(eTutorial::assignPilots);
        Player::AddStartPlane("As__P38_Lightning", 0);
        Player::planes[1]->SetPilot(0, -1);
    }
};

TEST_F(SeatPointerRenderTest, TheHangarPointsAtTheNewPlanesEmptySeat) {
    Ok();
    EXPECT_EQ(Tutorial::step, static_cast<int32_t>(eTutorial::assignPilots));
    Tab("TabHangar");
    Click("Next");
    EXPECT_EQ(GameObject::Find("PlaneName")->GetComponent<TextMesh>()->text(), "P-38 Lightning");
    ExpectHandDrawn("PointerSeat", "base_tutorial_pointer_seat");
}

// The third visit with both planes set to fly: the hangar points at the loadout column.
class LoadoutPointerRenderTest : public TutorialPointerRenderTest {
    void Career() override {
        Player::finishedMissions = 3;
        Campaigns::LoadFromString("cmp|3");
        Tutorial::SetStep(42);
        Player::AddStartPlane("As__P38_Lightning", 0);
    }
};

TEST_F(LoadoutPointerRenderTest, TheHangarPointsAtTheLoadoutColumn) {
    Ok();
    Ok();
    EXPECT_EQ(Tutorial::step, static_cast<int32_t>(eTutorial::setupBothPlanes));
    Tab("TabHangar");
    Click("Next");
    EXPECT_EQ(GameObject::Find("PlaneName")->GetComponent<TextMesh>()->text(), "P-38 Lightning");
    ExpectHandDrawn("PointerLoadout", "base_tutorial_pointer_loadout");
}

}  // namespace
