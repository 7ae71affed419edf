// The message box: buttons and portraits per kind, the Yes/No protocol, the colour style while it
// shows and after, the layout that follows the text, and where its voice-overs come from.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "UiTestSupport.h"
#include "core/audio/Radio.h"
#include "core/localization/Trl.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Template.h"
#include "menus/BaseMenu.h"
#include "missions/MissionGenerator.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/text/MUI_setup_LineBreak.h"
#include "world/render/ColorSetup.h"

using namespace eng;
using nlohmann::json;

namespace {

// Builds a message box from a scene node and drives it through the static Show functions, as game
// code would. The box registers itself as the instance and hides; a show then fills it, switches
// it on and sets its own colour style, and deactivating it brings a style back. The answer to a
// question lives in the static flag yes, which a show clears and the Yes message sets, so it is
// read after the box has closed.
class MessageBoxTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Differs from the box's own style, 8, so both the change and the return can be seen.
        ColorSetup::colorStyle = 9;  // a night mission's style
        Radio::dir.clear();
    }
    void TearDown() override {
        ColorSetup::colorStyle = 0;
        UiTest::TearDown();
    }
    // Makes one node in the form the template loader reads. The JSON library turns a list of pairs
    // that all begin with a string into an object, which is why the braces alone are enough.
    static json Obj(const std::string& name, json components = json::array(), json children = json::array(),
                    std::vector<float> pos = {0, 0, 0}) {
        return {{"name", name}, {"position", pos}, {"components", std::move(components)}, {"children", std::move(children)}};
    }
    /// A box laid out as the scenes do: a text left of its limit, a background, portraits, buttons.
    static MessageBox* Place() {
        // The text starts at x = -3 and AnchorL stands at 3, which leaves six units for a line.
        json text = Obj("Text",
                        {{{"type", "TextMesh"}, {"characterSize", 0.05}, {"fontSize", 48}, {"anchor", 0}},
                         {{"type", "MUI_setup_LineBreak"}, {"wantedWidth", 1}}},
                        json::array(), {-3, 2.4f, 0});
        // References are given by child name; "Text#TextMesh" picks a component on that child.
        // Portraits and buttons keep the order listed here.
        json node = Obj("Box",
                        {{{"type", "MessageBox"}, {"tm", "Text#TextMesh"}, {"bkg", "Bkg"}, {"anchorL", "AnchorL"},
                          {"portraits", {"Nurse", "Mechanic", "Default"}}, {"buttons", {"OK", "Gold", "Yes", "No"}}}},
                        {text, Obj("AnchorL", json::array(), json::array(), {3, 2.4f, 0}),
                         Obj("Bkg", json::array(), json::array(), {0, -2, 0}), Obj("Nurse"), Obj("Mechanic"),
                         Obj("Default"), Obj("OK"), Obj("Gold"), Obj("Yes"), Obj("No")});
        // The result is null when the node cannot be built, which the first test asserts before it
        // uses the box.
        GameObject* go = TemplateLoader::Build(node, nullptr, "message box test");
        return go ? go->GetComponent<MessageBox>() : nullptr;
    }
    // Joins the names of the active objects in list order, so a question gives "Yes,No".
    static std::string Shown(MessageBox* b, const std::vector<Handle<GameObject>>& list) {
        std::string s;
        for (const auto& h : list)
            if (h->activeSelf()) s += (s.empty() ? "" : ",") + h->name();
        return s;
    }
    /// What a button's click actions do: hide the box (after calling Yes for the Yes button).
    static void Press(MessageBox* b, bool yesButton) {
        if (yesButton) b->gameObject()->SendMessage("Yes");
        b->gameObject()->SetActive(false);
    }
};

TEST_F(MessageBoxTest, ItRegistersHiddenAndLeavesTheScenesStyleAlone) {
    MessageBox* b = Place();
    ASSERT_TRUE(b);
    EXPECT_EQ(MessageBox::instance.get(), b);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_FALSE(MessageBox::IsOpen());
    // The background's height in the scene is remembered as its highest position.
    EXPECT_FLOAT_EQ(b->minBkgY, -2);
    EXPECT_EQ(ColorSetup::colorStyle, 9);  // hiding at creation restores nothing
}

TEST_F(MessageBoxTest, EachKindShowsItsButtonsAndPortrait) {
    MessageBox* b = Place();
    struct Case {
        const char* name;
        std::function<void()> show;
        const char* buttons;
        const char* portrait;
    } cases[] = {
        {"Show", [] { MessageBox::Show("tA"); }, "OK", "Default"},
        {"ShowTranslated", [] { MessageBox::ShowTranslated("done"); }, "OK", "Default"},
        {"ShowYesNo", [] { MessageBox::ShowYesNo("tA"); }, "Yes,No", "Default"},
        {"ShowNurse", [] { MessageBox::ShowNurse("tA"); }, "OK", "Nurse"},
        {"ShowMechanic", [] { MessageBox::ShowMechanic("tA"); }, "OK", "Mechanic"},
        {"ShowMechanicTranslated", [] { MessageBox::ShowMechanicTranslated("x", "tA"); }, "OK", "Mechanic"},
        {"ShowMechanicYesNo", [] { MessageBox::ShowMechanicYesNo("tA"); }, "Yes,No", "Mechanic"},
        {"ShowMechanicYesNoTranslated", [] { MessageBox::ShowMechanicYesNoTranslated("x", "tA"); }, "Yes,No", "Mechanic"},
        {"ShowGoldInApp", [] { MessageBox::ShowGoldInApp(); }, "Gold", "Default"},
    };
    // All kinds are shown on the same box, so each show must also hide the buttons and portrait of
    // the one before.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        k.show();
        EXPECT_TRUE(MessageBox::IsOpen());
        EXPECT_EQ(Shown(b, b->buttons), k.buttons);
        EXPECT_EQ(Shown(b, b->portraits), k.portrait);
        EXPECT_EQ(ColorSetup::colorStyle, MessageBox::colorStyleMessageBox);
        Press(b, false);
    }
    MessageBox::ShowGoldInApp();
    EXPECT_EQ(b->tm->text(), Trl::Get("tNoGoldWarning") + "\n\n");
    // The comparison above uses the same lookup on both sides and could hold without a
    // translation, so the key is checked as well.
    EXPECT_TRUE(Trl::Has("tNoGoldWarning"));
}

TEST_F(MessageBoxTest, YesNoProtocolAndTheStyleFromBeforeComesBackInFlight) {
    MessageBox* b = Place();
    MessageBox::ShowYesNo("tQuestion");
    EXPECT_EQ(ColorSetup::colorStyle, 8);
    // Storing the style again at this point would store the box's own 8, and closing would then
    // leave 8 in place of 9.
    MessageBox::ShowYesNo("tQuestion2");  // refilled while open: still returns to the night style
    Press(b, false);
    EXPECT_FALSE(MessageBox::IsOpen());
    EXPECT_FALSE(MessageBox::yes);
    EXPECT_EQ(ColorSetup::colorStyle, 9);

    MessageBox::ShowYesNo("tQuestion");
    // The flag is already cleared while the question is open, so closing without Yes reads as no.
    EXPECT_FALSE(MessageBox::yes);
    Press(b, true);
    EXPECT_TRUE(MessageBox::yes);  // kept after closing, until the next show
    EXPECT_EQ(ColorSetup::colorStyle, 9);
    MessageBox::Show("tInfo");
    EXPECT_FALSE(MessageBox::yes);
}

TEST_F(MessageBoxTest, InTheBaseClosingReappliesTheBasesStyle) {
    // With a base menu in the scene, closing works the style out from the current view and does
    // not go back to the 3 set below.
    auto* menu = GameObject::Create("base")->AddComponent<BaseMenu>();
    MessageBox* b = Place();
    for (bool hangar : {false, true}) {
        BaseMenu::hangarView = hangar;
        ColorSetup::colorStyle = 3;
        MessageBox::Show("tInfo");
        Press(b, false);
        // The hangar's style, or the base area's outside.
        EXPECT_EQ(ColorSetup::colorStyle, hangar ? 0 : MissionGenerator::GetColorSetup(menu->areaType));
    }
    // The view flag is static, so it is put back for the tests that follow.
    BaseMenu::hangarView = false;
}

TEST_F(MessageBoxTest, TheTextBreaksToItsAreaAndTheBackgroundFollowsItsLowerEdge) {
    MUI_data::scale = 2;
    MessageBox* b = Place();
    auto* lb = b->tm->GetComponent<MUI_setup_LineBreak>();
    MessageBox::ShowTranslated("One line");
    EXPECT_EQ(b->tm->text().substr(b->tm->text().size() - 2), "\n\n");
    // This replaces the width of 1 from the scene node: (3 - (-3)) / 2 = 3.
    EXPECT_FLOAT_EQ(lb->wantedWidth, 3.0f);  // 6 units to the limit, at UI scale 2
    EXPECT_FLOAT_EQ(b->bkg->localPosition().y, -2);  // short: where the scene put it
    std::string longText;
    for (int i = 0; i < 120; ++i) longText += "several words that wrap ";
    MessageBox::ShowTranslated(longText);
    const float h = b->tm->bounds().size().y;
    // 4.9 - 6.9 = -2 is where the formula meets the scene's position. Only a taller text pushes
    // the background down, so the test first makes sure that it is tall enough: a height of 15
    // would give -2.6.
    ASSERT_GT(h / 2, 6.9f);
    EXPECT_NEAR(b->bkg->localPosition().y, 4.9f - h / 2, 1e-4f);
    EXPECT_LT(b->bkg->localPosition().y, -2);  // moved down with the text
}

TEST_F(MessageBoxTest, VoiceOversComeFromTheTutorialOrTheBaseFolder) {
    Place();
    // The folder follows from the text key, or from the voice key passed beside a translated text.
    // T_TUTORIAL_x matches as well, so case does not matter. A translated text without a key sets
    // no folder.
    struct Case {
        std::function<void()> show;
        const char* dir;
    } cases[] = {
        {[] { MessageBox::Show("t_Tutorial_BA"); }, "Tutorial/"},
        {[] { MessageBox::ShowMechanicYesNo("t_MechanicSellFuelQuestion"); }, "Base/"},
        {[] { MessageBox::ShowTranslated("text", "T_TUTORIAL_x"); }, "Tutorial/"},
        {[] { MessageBox::ShowTranslated("text"); }, ""},
        {[] { MessageBox::ShowMechanicTranslated("text"); }, ""},
    };
    for (const Case& k : cases) {
        // Without this the folder of an earlier case would still be there for the two that expect
        // none.
        Radio::dir.clear();
        k.show();
        EXPECT_EQ(Radio::dir, k.dir);
    }
}

TEST_F(MessageBoxTest, WithoutABoxShowsOnlyLogAndAQuestionReadsNo) {
    // A yes left from an earlier question has to be cleared even when no box can show, or the
    // caller would take the new question as accepted.
    MessageBox::yes = true;
    // Has to exist before the show, because it captures what is logged from here on.
    LogCapture log;
    MessageBox::ShowYesNo("tQuestion");
    EXPECT_FALSE(MessageBox::IsOpen());
    EXPECT_FALSE(MessageBox::yes);
    EXPECT_TRUE(log.ContainsError("MessageBox: no message box in this scene"));
    // No box opened, so nothing would ever restore the style; it must not be changed.
    EXPECT_EQ(ColorSetup::colorStyle, 9);
}

}  // namespace
