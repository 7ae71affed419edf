// The planes window's grid of tags, the base-skills list and the hangar's damage sign.
#include <gtest/gtest.h>

#include "career/HangarCareerTestSupport.h"
#include "career/PlayerPlanes.h"
#include "career/SkillButton.h"
#include "core/localization/Trl.h"
#include "engine/base/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "flight/aircraft/PlaneBody.h"
#include "menus/HangarMarkers.h"
#include "menus/MenuSkills.h"
#include "menus/PlaneTagBase.h"
#include "menus/PlanesListBase.h"
#include "ui/actions/MUI_click_Actions.h"
#include "ui/dialogs/MessageBox.h"

using namespace eng;

namespace {

class PlanesGridTest : public HangarCareerTest {
protected:
    void SetUp() override {
        HangarCareerTest::SetUp();
        MakePlaneScreen({"Af__F4F_Wildcat", "Ab__SBD_Dauntless", "As__F6F_Hellcat", "Ab__B17_FlyingFortress",
                         "As__P51_Mustang"});
        for (const char* m : {"Ready", "Missing", "Shop"}) {
            seatMaterial_.push_back(std::make_shared<Material>());
            seatMaterial_.back()->SetName(m);
        }
        opened_ = GameObject::Create("Opened");
        opened_->SetActive(false);
    }
    /// The grid with a tag template of two crew icons, three badges and a price; an owned plane's tap
    /// shows `opened_`.
    PlanesListBase* MakeGrid() {
        GameObject* go = GameObject::Create("Grid");
        GameObject* tagGo = GameObject::Create("PlaneTag", go->transform());
        tagGo->transform()->SetLocalPosition({-1, 2, 0});
        tagGo->AddComponent<BoxCollider>()->size = {2.5f, 1.5f, 0.1f};
        auto* tag = tagGo->AddComponent<PlaneTagBase>();
        auto child = [&](const char* name) { return GameObject::Create(name, tagGo->transform()); };
        tag->tn = Handle<TextMesh>(child("Name")->AddComponent<TextMesh>());
        tag->tp = Handle<TextMesh>(child("Price")->AddComponent<TextMesh>());
        tag->ip = Handle<GameObject>(child("PriceIcon"));
        for (const char* s : {"Reserve", "Fly", "Damaged", "NoPilots"}) tag->statuses.emplace_back(child(s));
        tag->stateDefaultPlane = Handle<GameObject>(child("Default"));
        for (const char* s : {"Seat0", "Seat1"}) tag->pilotIcons.emplace_back(child(s)->AddComponent<MeshRenderer>());
        tag->pilotIconMaterialReady = seatMaterial_[0];
        tag->pilotIconMaterialMissing = seatMaterial_[1];
        tag->pilotIconMaterialShop = seatMaterial_[2];
        GameObject* mine = child("OnMine");
        auto* show = mine->AddComponent<MUI_click_ShowHideObjects>();
        show->objectToShow.emplace_back(opened_);
        tag->clickMyPlane = Handle<MUI_click_ShowHideObjects>(show);
        GameObject* next = GameObject::Create("PlaneTagNext", go->transform());
        next->transform()->SetLocalPosition({1.8f, 0.1f, 0});
        auto* grid = go->AddComponent<PlanesListBase>();
        grid->planeTag = Handle<PlaneTagBase>(tag);
        grid->planeTagNext = Handle<GameObject>(next);
        return grid;
    }
    static PlaneTagBase* Tag(PlanesListBase* g, size_t i) { return g->buttons.at(i).get(); }
    static bool Shown(const Handle<GameObject>& g) { return g && g->activeSelf(); }
    static int ShownBadge(PlaneTagBase* t) {
        int shown = -1;
        for (size_t i = 0; i < t->statuses.size(); ++i)
            if (Shown(t->statuses[i])) {
                EXPECT_EQ(shown, -1) << "one badge at most";
                shown = static_cast<int>(i);
            }
        return shown;
    }

    GameObject* opened_ = nullptr;
    std::vector<std::shared_ptr<Material>> seatMaterial_;
};

TEST_F(PlanesGridTest, TagsAppearOnTheTenthFrameInTwoColumns) {
    Player::AddStartPlane(kFighter, 0);
    PlanesListBase* grid = MakeGrid();
    RunFrames(9);
    EXPECT_TRUE(grid->buttons.empty()) << "nothing before the tenth frame";
    grid->BuildButtons();
    EXPECT_TRUE(grid->buttons.empty()) << "not even when asked";
    RunFrames(1);
    ASSERT_EQ(grid->buttons.size(), 5u);
    // Two columns, rows going down: 2, 2 and 1 tags.
    const float xs[] = {-1, 1.8f, -1, 1.8f, -1};
    const float ys[] = {2, 2, 0.1f, 0.1f, -1.8f};
    for (size_t i = 0; i < 5; ++i) {
        const Vector3 p = Tag(grid, i)->transform()->localPosition();
        EXPECT_NEAR(p.x, xs[i], 1e-4f) << i;
        EXPECT_NEAR(p.y, ys[i], 1e-4f) << i;
        EXPECT_TRUE(Tag(grid, i)->gameObject()->activeSelf()) << i;
        EXPECT_EQ(Tag(grid, i)->GetComponent<BoxCollider>()->size, Vector3(2.5f, 1.5f, 0.1f));
    }
    EXPECT_EQ(Tag(grid, 2)->gameObject()->name(), "PlaneTag_As__F6F_Hellcat");
    EXPECT_FALSE(grid->planeTag->gameObject()->activeSelf());
    EXPECT_FALSE(grid->planeTagNext->activeSelf());
}

TEST_F(PlanesGridTest, TheTutorialOffersTwoPlanesTheOwnedOneFirstAndTheSecondForFree) {
    Player::AddStartPlane(kFighter, 0);
    Tutorial::SetStep(33);
    PlanesListBase* grid = MakeGrid();
    RunFrames(10);
    ASSERT_EQ(grid->buttons.size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(Tag(grid, i)->gameObject()->activeSelf(), i < 2) << i;
    PlaneTagBase* owned = Tag(grid, 0);
    EXPECT_EQ(owned->playerPlane, Player::planes[0]);
    EXPECT_FALSE(owned->tp->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(owned->ip));
    EXPECT_EQ(owned->tn->text(), PlayerPlanes::GetShopPlane(0)->Read<PlaneBody>()->GetPlaneNameShort());
    PlaneTagBase* shop = Tag(grid, 1);
    EXPECT_EQ(shop->playerPlane, nullptr);
    EXPECT_TRUE(shop->tp->gameObject()->activeSelf());
    EXPECT_EQ(shop->tp->text(), Trl::Get("tPlanePriceFree"));
    EXPECT_EQ(ShownBadge(shop), -1) << "a shop plane has no state";

    // Past the free purchase the price shows.
    Tutorial::SetStep(46);
    grid->BuildButtons();
    EXPECT_EQ(shop->tp->text(), std::to_string(PlayerPlanes::GetShopPlane(1)->Read<PlaneBody>()->GetPrice()));
}

TEST_F(PlanesGridTest, AnOwnedTagShowsStateDefaultPlaneAndCrew) {
    auto plane = Player::AddStartPlane(kFighter, 0);
    PlanesListBase* grid = MakeGrid();
    RunFrames(10);
    PlaneTagBase* tag = Tag(grid, 0);
    struct Case {
        const char* what;
        int state;
        bool crewed;
        bool damaged;
        int badge;
    };
    const Case cases[] = {
        {"in reserve with a crew", 0, true, false, 0},
        {"set to fly with a crew", 1, true, false, 1},
        {"set to fly without a crew", 1, false, false, 3},
        {"damaged, whatever its crew", 2, true, true, 2},
        {"damaged without a crew", 2, false, true, 2},
    };
    for (const Case& c : cases) {
        plane->InitPilots();
        if (c.crewed) plane->FillAllPilots();
        plane->InitHP();
        if (c.damaged) plane->SetMissionHP(50);
        plane->state = c.state;
        grid->BuildButtons();
        EXPECT_EQ(ShownBadge(tag), c.badge) << c.what;
        EXPECT_EQ(tag->pilotIcons[0]->sharedMaterial(), (c.crewed ? seatMaterial_[0] : seatMaterial_[1]).get()) << c.what;
        EXPECT_FALSE(tag->pilotIcons[1]->gameObject()->activeSelf()) << "the fighter has one seat";
    }
    EXPECT_FALSE(Shown(tag->stateDefaultPlane));
    plane->isDefaultPlane = true;
    grid->BuildButtons();
    EXPECT_TRUE(Shown(tag->stateDefaultPlane));
    // Shop planes show the shop's crew icons, basic mode none.
    EXPECT_EQ(Tag(grid, 3)->pilotIcons[1]->sharedMaterial(), seatMaterial_[2].get());
    SetMode(false);
    grid->BuildButtons();
    EXPECT_FALSE(tag->pilotIcons[0]->gameObject()->activeSelf());
}

TEST_F(PlanesGridTest, ATapOpensTheOwnedPlaneOrTheShopOffer) {
    Player::structures[static_cast<size_t>(eBuilding::hangar)] = 2;
    Player::AddStartPlane(kFighter, 0);
    auto second = Player::AddStartPlane("As__F6F_Hellcat", 0);
    PlanesListBase* grid = MakeGrid();
    RunFrames(10);
    ASSERT_EQ(Tag(grid, 2)->playerPlane, second);

    Tag(grid, 3)->Click();
    EXPECT_TRUE(screen_->inShop);
    EXPECT_EQ(screen_->sIndex, 3);
    ASSERT_TRUE(PlayerPlanes::planeBody);
    EXPECT_EQ(PlayerPlanes::planeBody->gameObject()->name(), "Ab__B17_FlyingFortress");
    EXPECT_FALSE(opened_->activeSelf());

    Tag(grid, 2)->Click();
    EXPECT_FALSE(screen_->inShop);
    EXPECT_EQ(PlayerPlanes::playerPlane, second);
    EXPECT_EQ(screen_->pIndex, 1);
    EXPECT_TRUE(opened_->activeSelf()) << "the owned plane's action ran";

    // A plane bought since the last build changes its tag from shop to owned.
    auto third = Player::AddStartPlane("Ab__B17_FlyingFortress", 0);
    grid->BuildButtons();
    EXPECT_EQ(Tag(grid, 3)->playerPlane, third);
    EXPECT_FALSE(Tag(grid, 3)->tp->gameObject()->activeSelf());
}

TEST(PlanesGridStates, TheBadgeOfAnOwnedPlane) {
    // Table of the badge an owned plane shows: damaged whatever its crew, else its state with a full
    // crew, else noPilots.
    struct Case {
        int state;
        bool crewed;
        int badge;
    };
    for (const Case& c : {Case{0, true, 0}, Case{1, true, 1}, Case{0, false, 3}, Case{1, false, 3}, Case{2, false, 2},
                          Case{2, true, 2}}) {
        PlayerPlane p;
        p.templateID = CareerTest::kFighter;
        p.InitPilots();
        if (c.crewed) p.SetPilot(0, 0);
        p.state = c.state;
        EXPECT_EQ(PlaneTagBase::ShownState(p), c.badge) << c.state << " " << c.crewed;
    }
}

// ---- the base skills ----

class SkillsListTest : public CareerTest {};

TEST_F(SkillsListTest, OneRowPerSkillInTheGivenOrderWithItsIcon) {
    Player::ResetValues();
    GameObject* go = GameObject::Create("Skills");
    GameObject* row = GameObject::Create("Skill", go->transform());
    row->transform()->SetLocalPosition({0, 2, 0});
    auto* icon = GameObject::Create("Icon", row->transform())->AddComponent<MeshRenderer>();
    auto* b = row->AddComponent<SkillButton>();
    b->icon = Handle<Renderer>(icon);
    GameObject* next = GameObject::Create("SkillNext", go->transform());
    next->transform()->SetLocalPosition({0, 1.2f, 0});
    auto* list = go->AddComponent<MenuSkills>();
    list->skillButton = Handle<GameObject>(row);
    list->skillButtonNext = Handle<GameObject>(next);
    list->skillsOrder = {4, 0, 7};
    for (int i = 0; i < 2; ++i) list->skillMaterials.push_back(std::make_shared<Material>());
    RunFrames(1);

    std::vector<SkillButton*> rows;
    for (Transform* t : go->transform()->children())
        if (auto* s = t->gameObject()->GetComponent<SkillButton>(); s && t->gameObject()->activeSelf()) rows.push_back(s);
    ASSERT_EQ(rows.size(), 3u);
    const int order[] = {4, 0, 7};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(rows[k]->skill, order[k]);
        EXPECT_NEAR(rows[k]->transform()->localPosition().y, 2 - 0.8f * static_cast<float>(k), 1e-4f);
        if (k < 2) EXPECT_EQ(rows[k]->icon->sharedMaterial(), list->skillMaterials[k].get());
    }
    EXPECT_EQ(rows[2]->icon->sharedMaterial(), icon->sharedMaterial()) << "no icon given: the template's stays";
    EXPECT_FALSE(row->activeSelf());
    EXPECT_FALSE(next->activeSelf());
}

// ---- the damage sign ----

class DamageSignTest : public CareerTest {};

TEST_F(DamageSignTest, ShownWhileTheHangarsPlaneIsDamagedAndNoMessageBoxIsOpen) {
    Player::ResetValues();
    Player::planes.clear();
    GameObject* boxGo = GameObject::Create("MessageBox");
    GameObject::Create("Text", boxGo->transform())->AddComponent<TextMesh>();
    auto* box = boxGo->AddComponent<MessageBox>();
    box->tm = Handle<TextMesh>(boxGo->transform()->GetChild(0)->gameObject()->GetComponent<TextMesh>());
    auto plane = Player::AddStartPlane(kFighter, 0);
    PlayerPlanes::playerPlane = plane;

    GameObject* sign = GameObject::Create("Sign");
    auto* own = sign->AddComponent<MeshRenderer>();
    auto* part = GameObject::Create("Part", sign->transform())->AddComponent<MeshRenderer>();
    auto* deep = GameObject::Create("Deep", part->transform())->AddComponent<BoxCollider>();
    auto* marker = sign->AddComponent<ShowWhenCurrentPlaneDamaged>();
    RunFrames(2);
    EXPECT_TRUE(marker->hidden);
    EXPECT_FALSE(own->enabled());
    EXPECT_FALSE(part->enabled());
    EXPECT_FALSE(deep->enabled());

    plane->SetMissionHP(40);
    RunFrames(8);  // 0.1 s of game time at the test's frame length
    EXPECT_FALSE(marker->hidden) << "seen within the check interval";
    EXPECT_TRUE(own->enabled());
    EXPECT_TRUE(part->enabled());
    EXPECT_TRUE(deep->enabled());

    MessageBox::Show("t_NoPilots");
    RunFrames(8);
    EXPECT_TRUE(marker->hidden) << "a message box hides it";
    box->gameObject()->SetActive(false);
    RunFrames(8);
    EXPECT_FALSE(marker->hidden);
    PlayerPlanes::playerPlane = nullptr;
}

}  // namespace
