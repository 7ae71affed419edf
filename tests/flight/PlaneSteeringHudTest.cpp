// The steering's HUD upkeep: the two layouts, the interface transparency that follows the player's
// slider (alpha 0.2 + 0.8 x slider on every collected text and material) and the weapon counters.
#include "SteeringTestSupport.h"

#include "combat/guns/BombBay.h"
#include "combat/guns/RocketBay.h"

#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"

using namespace eng;

namespace {

// Gives the steering small HUD trees made of panels, texts and buttons, changes one setting and
// reads back alpha, visibility and counter text. SetUIMode selects a layout and collects its
// pieces; UpdateUITransparency then applies the slider to what was collected. Objects must
// therefore be in the steering's lists before SetUIMode runs. Per-layout arrays are indexed by the
// layout's number, 0 for mobile and 1 for PC.
class PlaneSteeringHudTest : public SteeringTest {};

TEST_F(PlaneSteeringHudTest, TransparencyFollowsTheSliderOnTextsAndMaterialsOfTheLayout) {
    GameObject* root = GameObject::Create("hud");
    GameObject* panel = GameObject::Create("panel");
    panel->transform()->SetParent(root->transform());
    panel->AddComponent<MeshFilter>();
    auto* r = panel->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(Material::Create("Unlit"));
    GameObject* label = GameObject::Create("label");
    label->transform()->SetParent(root->transform());
    auto* text = label->AddComponent<TextMesh>();
    text->SetText("12");
    // Only the current layout's list is collected: the other layout's text keeps its alpha.
    GameObject* other = GameObject::Create("otherLayout");
    auto* otherText = other->AddComponent<TextMesh>();
    const int u = static_cast<int>(steering->uiMode);
    steering->setUITransparencies[u].arr = {Handle<GameObject>(root)};
    // With two layouts, 1 - u is the one not in use. Its text goes in the list to show that being
    // listed is not enough.
    steering->setUITransparencies[1 - u].arr = {Handle<GameObject>(other)};
    // The lists are collected once per layout; setting the layout up again collects them anew.
    MUI_data::SetFloat(eSlider::UItransparency, 0.5f);
    // The layout doesn't change here, so the true is needed: without it the call would return with
    // the old lists.
    steering->SetUIMode(steering->uiMode, true);

    // The slider never takes the interface below 0.2, so it can't vanish. A slider of 0.25 gives
    // 0.2 + 0.8 x 0.25 = 0.4.
    const struct {
        float slider, alpha;
    } cases[] = {{0.5f, 0.6f}, {0.0f, 0.2f}, {1.0f, 1.0f}, {0.25f, 0.4f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slider);
        MUI_data::SetFloat(eSlider::UItransparency, c.slider);
        steering->UpdateUITransparency();
        EXPECT_NEAR(r->material()->color().a, c.alpha, 1e-5f);
        EXPECT_NEAR(text->color().a, c.alpha, 1e-5f);
        EXPECT_FLOAT_EQ(steering->uiTransparencySlider, c.slider);
    }
    // The last slider was 0.25, so a collected text would stand at 0.4 by now.
    EXPECT_FLOAT_EQ(otherText->color().a, 1.0f);
}

TEST_F(PlaneSteeringHudTest, SwitchingTheLayoutShowsOnlyItsRootAndCollectsItsOwnList) {
    GameObject* groups[2] = {GameObject::Create("UI_Mobile"), GameObject::Create("UI_PC")};
    TextMesh* texts[2];
    for (int i = 0; i < 2; ++i) {
        steering->uiModeGroups[i] = Handle<GameObject>(groups[i]);
        GameObject* t = GameObject::Create("counter");
        t->transform()->SetParent(groups[i]->transform());
        texts[i] = t->AddComponent<TextMesh>();
        steering->setUITransparencies[i].arr = {Handle<GameObject>(groups[i])};
    }
    MUI_data::SetFloat(eSlider::UItransparency, 0.5f);
    steering->SetUIMode(PlaneSteering::eUI::mobile, true);
    steering->UpdateUITransparency();
    EXPECT_TRUE(groups[0]->activeSelf());
    EXPECT_FALSE(groups[1]->activeSelf());
    EXPECT_NEAR(texts[0]->color().a, 0.6f, 1e-5f);

    // No init is needed this time, because a different layout is reason enough to switch and
    // collect.
    steering->SetUIMode(PlaneSteering::eUI::PC, false);
    EXPECT_EQ(steering->GetUIMode(), PlaneSteering::eUI::PC);
    EXPECT_FALSE(groups[0]->activeSelf());
    EXPECT_TRUE(groups[1]->activeSelf());
    // The new layout's pieces take the transparency at once.
    EXPECT_NEAR(texts[1]->color().a, 0.6f, 1e-5f);

    // The same layout again without init changes nothing.
    groups[0]->SetActive(true);
    steering->SetUIMode(PlaneSteering::eUI::PC, false);
    EXPECT_TRUE(groups[0]->activeSelf());
}

// Bomb mode shows the bomb counter alone: the rocket counter hides even with rockets left, as it does
// for a bay never armed.
TEST_F(PlaneSteeringHudTest, TheRocketCounterShowsWhatIsLeftButNotInBombModeNorForABayNeverArmed) {
    GameObject* go = GameObject::Create("striker");
    go->transform()->SetPosition({0, 500, 0});
    go->AddComponent<Hull>();
    go->AddComponent<OrderablePilot>();
    RocketBay* rockets = go->AddComponent<RocketBay>();
    BombBay* bombs = go->AddComponent<BombBay>();
    auto* p = go->AddComponent<StickPlane>();
    RunFrames(2);
    const int u = static_cast<int>(steering->uiMode);
    // Makes a button with a text child and enters both for the current layout. The arrays come in
    // by reference, so the same helper wires rockets and bombs.
    auto counter = [&](const char* name, PlaneSteering::PerLayout<GameObject>& buttons,
                       PlaneSteering::PerLayout<TextMesh>& texts) {
        GameObject* button = GameObject::Create(name);
        buttons[u] = Handle<GameObject>(button);
        TextMesh* t = GameObject::Create("Count", button->transform())->AddComponent<TextMesh>();
        texts[u] = Handle<TextMesh>(t);
        return t;
    };
    TextMesh* rocketCount = counter("rocketButton", steering->rocketButtons, steering->rocketTexts);
    TextMesh* bombCount = counter("bombButton", steering->bombButtons, steering->bombTexts);
    // Comes after the buttons and texts are wired, so the steering has its counters when it takes
    // the plane.
    steering->SetPlane(p);
    bombs->maxBombs = 2;
    bombs->bombs = 2;

    // An empty bay shows 0 while a bay with no capacity shows nothing. The row after bomb mode
    // checks that the counter comes back when the mode ends.
    const struct {
        int maxRockets, rockets;
        bool bombMode, shown;
        const char* text;
    } cases[] = {
        {8, 8, false, true, "8"},
        {8, 0, false, true, "0"},
        {8, 8, true, false, ""},
        {8, 3, false, true, "3"},
        {0, 0, false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rockets) + " of " + std::to_string(c.maxRockets) + (c.bombMode ? ", bomb mode" : ""));
        rockets->maxRockets = c.maxRockets;
        rockets->rockets = c.rockets;
        // No frame runs before the checks, so this call itself must refresh the counters. The
        // ammunition therefore has to be written before it.
        steering->SetBombMode(c.bombMode);
        EXPECT_EQ(steering->rocketButton()->activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(rocketCount->text(), c.text);
            // Any rockets left keep the original colour, and 0 switches to the colour for an empty
            // counter.
            EXPECT_EQ(rocketCount->color(), c.rockets > 0 ? steering->counterColorOrg : steering->colorTextCounterZero);
        }
        EXPECT_TRUE(steering->bombButton()->activeSelf());
        EXPECT_EQ(bombCount->text(), "2");
    }
}

}  // namespace
