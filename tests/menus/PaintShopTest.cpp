// The paint shop without a screen: which buttons a slot lays out and where, the pools they come from,
// and what a colour, texture, decal or scheme choice writes into the hangar plane's own scheme.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "career/AirplaneMaterialManager.h"
#include "career/CareerTestSupport.h"
#include "career/ChangeMaterial.h"
#include "career/PlaneColorSetup.h"
#include "career/PlayerPlanes.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "flight/aircraft/PlaneBody.h"
#include "menus/ColorButton.h"
#include "menus/ColorSchemeButton.h"
#include "menus/ColorTypePick.h"
#include "menus/ColorsList.h"
#include "menus/DecalTextures.h"
#include "menus/PaintDecalList.h"
#include "menus/PlanePicture.h"
#include "menus/VehicleDecal.h"
#include "support/PaintShopSupport.h"

using namespace eng;

namespace {

// Runs the paint shop on a real plane template from the career data. The fixture puts the player's
// first plane on the stand, publishes it through the PlayerPlanes statics and builds the shop
// around it; a test then picks a slot, by SetID or by clicking a swatch, and clicks one of the
// buttons laid out for it. The choice is checked in the plane's own scheme, on the hangar
// material, on the swatch and in the save. The slot decides what a choice means, so it must be set
// before a button is clicked.
class PaintShopTest : public CareerTest {
protected:
    void SetUp() override {
        CareerTest::SetUp();
        // The nation is set first, because the planes, and so planes[0], belong to the open
        // career.
        Player::SetNation(eNation::us);
        AirplaneMaterialManager::CreateInstance();
        owned = Player::planes[0];
        ASSERT_TRUE(owned);
        // The hangar: the owned plane on the stand, with one decal quad on slot 2.
        GameObject* go = PlayerPlane::GetTemplate(owned->templateID)->Instantiate();
        body = go->GetComponent<PlaneBody>();
        body->SetPlayerPlane(owned);
        GameObject* q = GameObject::Create("decal", go->transform());
        // Inactive while it is put together, so the decal's slot is set before the component first
        // becomes active.
        q->SetActive(false);
        q->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>());
        quad = q->AddComponent<VehicleDecal>();
        quad->type = 2;
        q->SetActive(true);
        // The shop finds the plane through these statics, so they are set before BuildShop and the
        // first frame.
        PlayerPlanes::currentPlane = Handle<GameObject>(go);
        PlayerPlanes::planeBody = Handle<PlaneBody>(body);
        PlayerPlanes::playerPlane = owned;
        BuildShop();
        RunFrames(1);
    }
    void TearDown() override {
        // Statics outlive the test, so they let go of the plane before the base class tears the
        // scene down.
        PlayerPlanes::currentPlane = {};
        PlayerPlanes::planeBody = {};
        PlayerPlanes::playerPlane.reset();
        PlanePicture::Release();
        CareerTest::TearDown();
    }

    void BuildShop() {
        // The two palettes make five colour buttons, 3 + 2. Of the id lists below, texture B (slot
        // 7) takes entry 0 and texture A (slot 6) entry 1, while decal slot k is slot 8 + k and
        // takes entry 2 + k, so slot 10 gets the seven ids.
        shop = zeltest::BuildPaintShop({Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1)},
                                       {Color(1, 1, 0, 1), Color(0, 1, 1, 1)},
                                       {"1,2,3", "4", "0,7", "8", "1,2,3,4,5,6,7", "5", "6", "9"}, {0, 1, 2, 3, 4, 5, 7}, 2);
        list = shop.list;
        // Pushed in slot order from 0, so picks[2] is the swatch of colour slot 2.
        for (int slot : {0, 1, 2, 3, 4, 5}) picks.push_back(shop.Pick(slot));
    }
    std::vector<GameObject*> Shown() const { return shop.Shown(); }
    static Color SwatchOf(ColorTypePick* p) { return p->color->material()->color(); }
    // Returns an owning pointer. A material kept from before a repaint stays alive, so its address
    // cannot be reused and the comparison with the new one holds.
    std::shared_ptr<Material> HangarMaterial() const { return body->GetComponent<ChangeMaterial>()->material; }

    std::shared_ptr<PlayerPlane> owned;
    PlaneBody* body = nullptr;
    VehicleDecal* quad = nullptr;
    zeltest::PaintShop shop;
    PaintDecalList* list = nullptr;
    std::vector<ColorTypePick*> picks;
};

TEST_F(PaintShopTest, EachSlotFillsTheListFromItsIdListWithItsPicturePrefix) {
    // What a slot number turns into: a colour slot is its own colorID, and the others have colorID
    // -1. For those, decalID is -1 for texture A, -2 for texture B and slot - 8 for a decal, so
    // slot 9 gives 1.
    struct Case {
        int slot;
        int32_t colorID, decalID;
        std::vector<int32_t> ids;
        const char* prefix;
        bool onPlanePicture;
    };
    const std::vector<Case> cases = {
        {6, -1, -1, {4}, "PlaneMapA_", true},            // texture A: entry 1
        {7, -1, -2, {1, 2, 3}, "PlaneMapB_", true},      // texture B: entry 0
        {9, -1, 1, {8}, "PlaneDecal_", false},           // decal slot 1: entry 3
        {8, -1, 0, {0, 7}, "PlaneDecal_", false},
        {3, 3, 0, {}, "", false},                        // a colour: the whole palette
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        // Neighbouring cases use different slots, so the list is laid out anew on each pass.
        PaintDecalList::SetID(c.slot);
        EXPECT_EQ(list->colorID, c.colorID);
        EXPECT_EQ(list->decalID, c.decalID);
        EXPECT_FALSE(list->helpText->activeSelf());
        const auto shown = Shown();
        if (c.colorID >= 0) {
            ASSERT_EQ(shown.size(), 5u);
            // The second palette follows the first, so index 4 is the second colour of the second
            // palette.
            EXPECT_EQ(shown[4]->GetComponent<ColorButton>()->currColor, Color(0, 1, 1, 1));
            // Colour buttons carry this marker in place of a picture id.
            EXPECT_EQ(shown[4]->GetComponent<ColorButton>()->decal, ColorButton::kColorButton);
            continue;
        }
        ASSERT_EQ(shown.size(), c.ids.size());
        for (size_t i = 0; i < shown.size(); ++i) {
            auto* cb = shown[i]->GetComponent<ColorButton>();
            EXPECT_EQ(cb->textureName, c.prefix);
            EXPECT_EQ(cb->decal, c.ids[i]);  // textures are sent negated and shown positive
            // A button has one renderer for plane pictures and one for decals, and color must
            // point at the one in use.
            EXPECT_EQ(cb->color.get(), c.onPlanePicture ? cb->planeR.get() : cb->decalR.get());
            EXPECT_TRUE(cb->color->enabled());
        }
    }
    // A decal id 0 shows the "none" picture.
    PaintDecalList::SetID(8);
    auto none = Resources::TryLoad<Texture2D>("PLANE_TEXTURES/PlaneDecalNone");
    ASSERT_TRUE(none);
    EXPECT_EQ(Shown()[0]->GetComponent<ColorButton>()->decalR->material()->mainTexture(), none);
}

TEST_F(PaintShopTest, ButtonsArePooledPerListAndTheSameSlotTwiceKeepsTheList) {
    PaintDecalList::SetID(7);
    // A copy, because list->buttons changes with the next slot.
    const auto masks = list->buttons;
    PaintDecalList::SetID(0);
    const auto palette = list->buttons;
    PaintDecalList::SetID(4);  // another colour slot shows the same palette buttons
    // The same handles again: colour slots share one pool, so no second set of palette buttons is
    // made.
    EXPECT_EQ(list->buttons, palette);
    for (const auto& h : masks) EXPECT_FALSE(h->activeSelf());
    PaintDecalList::SetID(7);
    EXPECT_EQ(list->buttons, masks);
    const size_t children = list->transform()->childCount();
    // Hidden by hand as a mark: laying the slot out again would show this button once more.
    list->buttons[0]->SetActive(false);
    PaintDecalList::SetID(7);  // the same slot again: nothing is laid out anew
    EXPECT_FALSE(list->buttons[0]->activeSelf());
    EXPECT_EQ(list->transform()->childCount(), children);
    // The button that the others are copied from stays hidden.
    EXPECT_FALSE(list->button->activeSelf());
}

TEST_F(PaintShopTest, SevenButtonsLieInFourColumnsOfTwoRowsCentredOnTheButton) {
    PaintDecalList::SetID(10);  // decal slot 2: seven ids
    const auto shown = Shown();
    ASSERT_EQ(shown.size(), 7u);
    const float d = list->distY;
    for (size_t j = 0; j < shown.size(); ++j) {
        SCOPED_TRACE(j);
        const Vector3 p = shown[j]->transform()->localPosition();
        // Buttons fill a column of two before moving right, so j / 2 is the column and j % 2 the
        // row. Seven buttons make 3.5 columns, half of which is 1.75: button 0 lies at 0.5 - 1.75
        // d and button 6, in column 3, at 0.5 + 1.25 d.
        EXPECT_FLOAT_EQ(p.x, 0.5f + d * static_cast<float>(j / 2) - 1.75f * d);
        EXPECT_FLOAT_EQ(p.y, -1 + d * static_cast<float>(j % 2));
    }
}

TEST_F(PaintShopTest, AColourGoesIntoTheOwnSchemeRepaintsTheModelAndTheLastTappedSwatch) {
    ASSERT_FALSE(owned->colorSetup);
    // The plane begins with a shared scheme chosen by id and no scheme of its own.
    owned->colorID = 0;
    const auto shownScheme = AirplaneMaterialManager::GetColorSetup(owned.get());
    ASSERT_TRUE(shownScheme);
    // Slot 0 is the control: its colour and swatch must come through the change to slot 2
    // untouched.
    const Color other = SwatchOf(picks[0]);
    // The click selects slot 2 and makes this the swatch that the next colour is shown on.
    picks[2]->Click();
    const auto before = HangarMaterial();
    Shown()[1]->GetComponent<ColorButton>()->Click();  // green

    ASSERT_TRUE(owned->colorSetup);
    // -1 marks that the plane now uses its own scheme and no longer one picked by id.
    EXPECT_EQ(owned->colorID, -1);
    ASSERT_EQ(owned->colorSetup->colors.size(), 6u);
    EXPECT_EQ(owned->colorSetup->colors[2], Color(0, 1, 0, 1));
    // The own scheme starts as a copy of the one shown before, so slots that were not chosen keep
    // their look.
    EXPECT_EQ(owned->colorSetup->colors[0], shownScheme->colors[0]);
    EXPECT_EQ(owned->colorSetup->texBid, shownScheme->texBid);
    EXPECT_EQ(SwatchOf(picks[2]), Color(0, 1, 0, 1));
    EXPECT_EQ(SwatchOf(picks[0]), other);
    auto* cm = body->GetComponent<ChangeMaterial>();
    EXPECT_TRUE(cm->custom);
    EXPECT_TRUE(HangarMaterial());
    EXPECT_NE(HangarMaterial(), before);
    // The plane record and the model share one material, so later users of the record get the same
    // paint.
    EXPECT_EQ(owned->decalMaterial, HangarMaterial());
}

TEST_F(PaintShopTest, AShortSavedSchemeIsCompletedBeforeItsSlotsAreWritten) {
    owned->colorSetup = std::make_shared<PlaneColorSetup>();
    // The text holds textures 1 and 2, one decal with id 7 and two colours, of which the first is
    // red. That is fewer than the six decals and six colours a scheme needs.
    ASSERT_TRUE(owned->colorSetup->LoadFromString("1,2,1,7,2,FF0000FF,00FF00FF,"));
    // Taken before the first choice, as the source of the colours that the saved scheme lacks.
    const auto template_ = AirplaneMaterialManager::GetColorSetup(owned.get());
    picks[5]->Click();
    Shown()[0]->GetComponent<ColorButton>()->Click();
    // Slot 12 is decal slot 4, which lies past the single decal that was loaded; the write needs
    // the longer list.
    PaintDecalList::SetID(12);
    list->SetDecal(5);
    const PlaneColorSetup& s = *owned->colorSetup;
    ASSERT_EQ(s.colors.size(), 6u);
    EXPECT_EQ(s.colors[0], Color(1, 0, 0, 1));  // its own colours stay
    // Slot 4 was neither saved nor chosen, so its colour comes from the template, while slot 5 got
    // the red that was clicked.
    EXPECT_EQ(s.colors[4], template_->colors[4]);
    EXPECT_EQ(s.colors[5], Color(1, 0, 0, 1));
    ASSERT_EQ(s.decals.size(), 6u);
    EXPECT_EQ(s.decals[0].id, 7);
    EXPECT_EQ(s.decals[4].id, 5);
    EXPECT_EQ(s.texAid, 1);
    EXPECT_EQ(s.texBid, 2);
    // The completed scheme survives the save text.
    PlaneColorSetup back;
    // Reading the text back gives six and six, so the filled-in slots are saved as well and not
    // just held in memory.
    ASSERT_TRUE(back.LoadFromString(s.GetSaveString()));
    EXPECT_EQ(back.colors.size(), 6u);
    EXPECT_EQ(back.decals.size(), 6u);
}

TEST_F(PaintShopTest, TextureChoicesRepaintAndADecalChoiceRedrawsThatSlotsQuad) {
    PaintDecalList::SetID(7);
    const auto before = HangarMaterial();
    // The third button of slot 7 has id 3, which becomes the scheme's texBid.
    Shown()[2]->GetComponent<ColorButton>()->Click();
    EXPECT_EQ(owned->colorSetup->texBid, 3);
    EXPECT_NE(HangarMaterial(), before);
    // Texture A is the pattern, which the paint service always renders as 1; it leaves the mask alone.
    PaintDecalList::SetID(6);
    Shown()[0]->GetComponent<ColorButton>()->Click();
    // Still the 3 chosen above: a choice for texture A must not write into texture B.
    EXPECT_EQ(owned->colorSetup->texBid, 3);

    // Slot 2's quad shows picture 7 once decal slot 2 holds it; a mask the save cannot hold is refused.
    PaintDecalList::SetID(10);
    const auto decalsBefore = owned->colorSetup->decals;
    list->SetDecal(7);
    EXPECT_EQ(owned->colorSetup->decals[2].id, 7);
    // The quad was given type 2 in SetUp, so it follows decal slot 2 and takes over the new
    // picture at once.
    EXPECT_EQ(quad->GetComponent<MeshRenderer>()->material()->mainTexture(), DecalTextures::Get(7));
    PaintDecalList::SetID(7);
    list->SetDecal(64);
    // A refused value leaves the earlier choice in place; it is neither cut down nor cleared.
    EXPECT_EQ(owned->colorSetup->texBid, 3);
}

TEST_F(PaintShopTest, ASchemeButtonTakesColoursAndTexturesKeepsDecalsAndSaves) {
    PaintDecalList::SetID(9);
    // Slot 9 is decal slot 1. This gives the plane a decal that the scheme button must leave
    // alone.
    list->SetDecal(8);
    auto* button = GameObject::Create("Winter")->AddComponent<ColorSchemeButton>();
    button->biome = eBiome::winter;
    button->Click();
    // The expected scheme is looked up apart from the button, by nation and area.
    const auto winter = AirplaneMaterialManager::GetColorSetupByID(ChangeMaterial::GetNationAreaColor(static_cast<int32_t>(eNation::us), 3));
    ASSERT_TRUE(winter);
    const PlaneColorSetup& s = *owned->colorSetup;
    // The loop runs over the winter scheme's colours, so the plane's scheme must have at least
    // that many.
    for (size_t i = 0; i < winter->colors.size(); ++i) EXPECT_EQ(s.colors[i], winter->colors[i]) << i;
    EXPECT_EQ(s.texAid, winter->texAid);
    EXPECT_EQ(s.texBid, winter->texBid);
    EXPECT_EQ(s.decals[1].id, 8);
    // The click alone has to save: the stored career must hold this scheme's text although the
    // test calls no Save.
    EXPECT_NE(Stored(Player::GetSaveKey()).find(s.GetSaveString()), std::string::npos);
    EXPECT_EQ(owned->decalMaterial, HangarMaterial());
}

TEST_F(PaintShopTest, ClosingTheListLeavesNoSlotAndRendersTheMenuPictureAgain) {
    PlanePicture::Initialize();
    auto picture = PlanePicture::Get(owned.get());
    // Asked for once before painting, so there is a picture for the later comparison.
    ASSERT_TRUE(picture);  // rendered from a preview copy of the owned plane
    picks[0]->Click();
    Shown()[0]->GetComponent<ColorButton>()->Click();
    EXPECT_FALSE(PlanePicture::pictures->at(owned->id)->dirty);
    list->gameObject()->SetActive(false);
    // -1 means no slot is chosen. Choosing a slot after this lays its buttons out afresh, even if
    // it is the one used last.
    EXPECT_EQ(PaintDecalList::GetCurrentID(), -1);
    for (const auto& h : list->buttons) EXPECT_FALSE(h->activeSelf());
    EXPECT_FALSE(PlanePicture::pictures->at(owned->id)->dirty);
    // The menu keeps the same picture object, so whatever already shows it need not be given a new
    // one.
    EXPECT_EQ(PlanePicture::Get(owned.get()), picture);
    list->gameObject()->SetActive(true);
    // Opened again without a slot, the list shows its help text, which choosing a slot hides.
    EXPECT_TRUE(list->helpText->activeSelf());
}

}  // namespace
