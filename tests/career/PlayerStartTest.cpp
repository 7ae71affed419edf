// The profile's component as a scene starts it: a career when none is open, the fuel above the tanks'
// room cut (30 gold with at most one tank), and in the base after the tutorial the surplus reported.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CareerTestSupport.h"
#include "core/localization/Trl.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Template.h"
#include "menus/BaseMenu.h"
#include "ui/dialogs/MessageBox.h"

namespace {

using nlohmann::json;
using PlayerStartTest = CareerTest;

// Builds a message box whose "Text#TextMesh" entry points to the text component of its child, so
// the test can read what is shown. Returns null if the build fails. The extra braces keep
// "components" an array with one object in it.
MessageBox* PlaceBox() {
    json text = {{"name", "Text"}, {"components", {{{"type", "TextMesh"}, {"characterSize", 0.05}, {"fontSize", 48}}}}};
    json node = {{"name", "Box"},
                 {"components", {{{"type", "MessageBox"}, {"tm", "Text#TextMesh"}}}},
                 {"children", {text}}};
    eng::GameObject* go = eng::TemplateLoader::Build(node, nullptr, "player start test");
    return go ? go->GetComponent<MessageBox>() : nullptr;
}

TEST_F(PlayerStartTest, FuelAboveTheTanksIsCut) {
    struct Case {
        const char* what;
        bool advanced;
        int32_t tanks, fuel, fuelAfter, goldAfter;
    };
    // A tank holds 1000 and a new career has 10 gold. With one tank, 1500 is cut to 1000 and the
    // gold becomes 10 + 30 = 40; with two, the 600 too much is lost without gold.
    const Case cases[] = {
        {"two tanks", true, 2, 2600, 2000, 10},
        {"one tank: 30 gold", true, 1, 1500, 1000, 40},
        {"within the room", true, 1, 900, 900, 10},
        {"basic mode keeps it", false, 1, 1500, 1500, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The mode comes first because it decides what a new career holds. Tanks and fuel are set
        // after the nation, which would overwrite them.
        SetMode(c.advanced);
        Player::SetNation(eNation::us);
        Player::structures[static_cast<size_t>(eBuilding::fuelTank)] = c.tanks;
        Player::cash[static_cast<size_t>(eCash::fuel)] = c.fuel;
        eng::GameObject* go = eng::GameObject::Create("Player");
        go->AddComponent<Player>();
        // The instance is set as soon as the component is added, before any frame.
        EXPECT_EQ(Player::instance.get(), go->GetComponent<Player>());
        RunFrames(2);
        EXPECT_EQ(Player::GetFuel(), c.fuel) << "three frames first";
        RunFrames(4);
        EXPECT_EQ(Player::GetFuel(), c.fuelAfter);
        EXPECT_EQ(Player::GetGold(), c.goldAfter);
        // Removed at once, so the next case's component can take over as the instance.
        eng::Object::DestroyImmediate(go);
    }
}

TEST_F(PlayerStartTest, TheBaseReportsTheSurplusAfterTheTutorial) {
    Trl::SetLanguageFromText("EN", "t_TooMuchFuel=The tanks hold no more: {0} fuel went to waste\n", false);
    MessageBox* box = PlaceBox();
    ASSERT_NE(box, nullptr);
    eng::GameObject::Create("Base")->AddComponent<BaseMenu>();
    // No career is open yet: the component opens one.
    Player::nation = eNation::us;
    ASSERT_FALSE(Player::initialized);
    eng::GameObject::Create("Player")->AddComponent<Player>();
    RunFrames(1);
    EXPECT_TRUE(Player::initialized);
    // Set only after the first frame, since opening the career fills in its own starting values.
    Player::structures[static_cast<size_t>(eBuilding::fuelTank)] = 2;
    Player::cash[static_cast<size_t>(eCash::fuel)] = 2600;
    Tutorial::SetStep(eTutorial::endTutorialBase);
    RunFrames(6);
    EXPECT_EQ(Player::GetFuel(), 2000);
    EXPECT_FALSE(MessageBox::IsOpen()) << "the report waits 1.1 s";
    // A base window opened meanwhile holds it back until the window closes.
    BaseMenu::IncreaseOpenedBaseWindows();
    // The fuel was cut long before this. At 60 frames a second, 70 frames last 1.17 s, so the wait
    // is over and only the open window holds the report back.
    RunFrames(70);
    EXPECT_FALSE(MessageBox::IsOpen());
    BaseMenu::DecreaseOpenedBaseWindows();
    RunFrames(2);
    EXPECT_TRUE(MessageBox::IsOpen());
    // The surplus is 2600 - 2000 = 600. The text must carry the amount lost, not what is left.
    EXPECT_NE(box->tm->text().find("600 fuel"), std::string::npos) << box->tm->text();
    // The language text is global and would reach later tests.
    Trl::ResetForTests();
}

}  // namespace
