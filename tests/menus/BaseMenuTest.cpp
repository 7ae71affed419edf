// The base menu's frame: the start-up (the base location under the open air, a first career's count),
// the two views and their colour styles, the counters the base windows raise, the career saved when a
// window closes and nothing written after a delete, the two-step delete, the ticker of the bottom bar,
// the gamepad's tutorial-preferred tab and the buildings window's cost line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "career/BuildingTag.h"
#include "career/Player.h"
#include "core/stores/SaveWrapper.h"
#include "core/localization/Trl.h"
#include "engine/base/Log.h"
#include "engine/io/Resources.h"
#include "engine/base/Object.h"
#include "engine/base/Time.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/SceneManager.h"
#include "menus/BaseCamera.h"
#include "menus/BaseMenu.h"
#include "menus/BaseWindow.h"
#include "menus/BottomMenuButtons.h"
#include "menus/StructuresMenu.h"
#include "missions/MissionGenerator.h"
#include "support/TempDataFolder.h"
#include "ui/actions/MUI_click_Actions.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/navigation/ControllerSelectable.h"
#include "ui/navigation/ControllerSelectionWindow.h"
#include "world/render/ColorSetup.h"

using eng::GameObject;

/// Counts the clicks a tab gets.
class BaseTabRecorder : public eng::Component {
    ZEL_COMPONENT(BaseTabRecorder, eng::Component)
public:
    // Static, so a test reads it without a pointer to the component; it is emptied in the
    // fixture's SetUp because it outlives each test.
    static inline std::vector<std::string> clicks;
    void Click() { clicks.push_back(gameObject()->name()); }
};
// Makes Click reachable by its message name, which is how a selected tab is opened without knowing
// the component's type.
ZEL_REGISTER(BaseTabRecorder) { r.Message("Click", &BaseTabRecorder::Click); }

namespace {

// Builds a small base scene under one root: two base positions, the camera on its pivot, the
// open-air parent, a utility button, a message box and two windows. The windows report to the menu
// and the camera through static calls, so the tests only switch objects on and off and then read
// the counters.
class BaseMenuTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        data_ = std::make_unique<zeltest::TempDataFolder>();
        // Notes the name of each scene that gets loaded. The callback holds this fixture's
        // pointer, so TearDown must remove it before the fixture goes away.
        listener_ = eng::SceneManager::AddSceneLoaded([this](const std::string& s) { loaded.push_back(s); });
        BaseTabRecorder::clicks.clear();
        Player::SetNation(eNation::us);
        // Puts a career into the store, so that the delete tests have an entry whose presence they
        // can check.
        Player::Save();
        root = GameObject::Create("Base");
        GameObject* pos0 = GameObject::Create("BasePos0", root->transform());
        pos0->transform()->SetPosition({0, 20, 0});
        GameObject* pos1 = GameObject::Create("BasePos1", root->transform());
        pos1->transform()->SetPosition({-200, 22, -300});
        GameObject* pivot = GameObject::Create("CameraPivot", root->transform());
        GameObject::Create("Camera", pivot->transform());
        outside = GameObject::Create("Outside", root->transform());
        utility = GameObject::Create("Utility", root->transform());
        box = GameObject::Create("MessageBox", root->transform());
        box->AddComponent<MessageBox>();
        for (const char* n : {"WindowA", "WindowB"}) {
            GameObject* w = GameObject::Create(n, root->transform());
            // A window counts itself when it is activated, so it starts closed and adds nothing to
            // the counters until a test opens it.
            w->SetActive(false);
            windows.push_back(w);
        }
        camera = pivot->AddComponent<BaseCamera>();
        camera->cam = eng::Handle<eng::Transform>(pivot->transform()->Find("Camera"));
        // Created inactive, so that the references are set before its creation step, as a scene sets them.
        root->SetActive(false);
        menu = root->AddComponent<BaseMenu>();
        // Index 0 is the position of the overview and index 1 that of the hangar; the view test
        // compares the camera's target with the second.
        menu->basePos = {eng::Handle<eng::Transform>(pos0->transform()), eng::Handle<eng::Transform>(pos1->transform())};
        menu->outside = eng::Handle<eng::Transform>(outside->transform());
        // The second entry is deliberately an empty handle: switching the utility buttons has to
        // cope with a slot that has no object.
        menu->hideUtilsButtons = {eng::Handle<GameObject>(utility), {}};
        root->SetActive(true);
        // Added after the menu is up. The windows are still inactive themselves, so nothing is
        // counted here.
        for (GameObject* w : windows) w->AddComponent<BaseWindow>();
    }
    void TearDown() override {
        eng::SceneManager::RemoveSceneLoaded(listener_);
        // Player's state is static; the next test must find neither a finished mission nor a
        // nation.
        Player::finishedMissions = 0;
        Player::nation = eNation::num;
        data_.reset();
        SceneTest::TearDown();
    }
    // Asks the store and not the career in memory, so it shows what a save or a delete has really
    // done.
    static bool NationStored() { return SaveWrapper::HasKey(Player::GetSaveKey(eNation::us, true)); }
    // A yes runs the box's action and then hides it; a no only hides it. The assertion leaves just
    // this helper when it fails, not the calling test.
    void Answer(bool yes) {
        ASSERT_TRUE(MessageBox::IsOpen());
        if (yes) box->GetComponent<MessageBox>()->Yes();
        box->SetActive(false);
    }
    // Converts at 60 frames a second and adds a half to round: 0.9 s gives 54 frames, 1.1 s gives
    // 66.
    static void RunSeconds(float s) { RunFrames(static_cast<int>(s * 60 + 0.5f)); }

    BaseMenu* menu = nullptr;
    BaseCamera* camera = nullptr;
    GameObject *root = nullptr, *outside = nullptr, *utility = nullptr, *box = nullptr;
    std::vector<GameObject*> windows;
    std::vector<std::string> loaded;

private:
    std::unique_ptr<zeltest::TempDataFolder> data_;
    int listener_ = -1;
};

// The location exists from the creation step on, but it is moved under the open air, and the first
// career counted, only after a wait of four frames. Tests that need the finished start-up run six
// frames first.
TEST_F(BaseMenuTest, StartUpPlacesTheBaseLocationOutsideAndCountsAFirstCareerAsOneMission) {
    ASSERT_TRUE(menu->location) << "the nation's base location is made at creation";
    EXPECT_EQ(Player::finishedMissions, 0);
    RunFrames(4);
    EXPECT_NE(menu->location->transform()->parent(), outside->transform()) << "four frames first";
    RunFrames(2);
    EXPECT_EQ(menu->location->transform()->parent(), outside->transform());
    EXPECT_EQ(Player::finishedMissions, 1);
    EXPECT_EQ(BaseMenu::instance.get(), menu);
}

// The hangar has style 0 and the overview the style of the area. RestoreColorSet picks between
// them by the current view, so the same call gives different results before and after Overview.
TEST_F(BaseMenuTest, TheViewsSetTheCameraTargetAndTheColourStyleTheMessageBoxGivesBack) {
    RunFrames(1);
    const int areaStyle = MissionGenerator::GetColorSetup(menu->areaType);
    // If the area's style were 0 as well, the checks below could not tell the two views apart.
    ASSERT_NE(areaStyle, 0);
    EXPECT_EQ(ColorSetup::colorStyle, areaStyle) << "Overview at start";
    EXPECT_FLOAT_EQ(BaseCamera::newZoom, 250);
    menu->Hangar();
    EXPECT_TRUE(BaseMenu::hangarView);
    EXPECT_EQ(ColorSetup::colorStyle, 0);
    EXPECT_FLOAT_EQ(BaseCamera::newZoom, 14);
    EXPECT_EQ(BaseCamera::newPos, menu->basePos[1]->position());
    // Puts another style in place, as an open message box does, so that the restore has something
    // to undo.
    ColorSetup::Set(8);
    BaseMenu::RestoreColorSet();
    EXPECT_EQ(ColorSetup::colorStyle, 0);
    menu->Overview();
    EXPECT_FALSE(BaseMenu::hangarView);
    ColorSetup::Set(8);
    BaseMenu::RestoreColorSet();
    EXPECT_EQ(ColorSetup::colorStyle, areaStyle);
}

// Opening a window raises three counters, for open windows, for hidden utility buttons and for the
// camera lock; closing it lowers them again. Counters are needed instead of flags because windows
// overlap: with two open, closing one must not bring the buttons back.
TEST_F(BaseMenuTest, CountersStopAtZeroAndTheUtilityButtonsHideWhileAnyWindowAsks) {
    eng::LogCapture log;
    // Both decreases arrive with the counters at zero and must leave them there; a value of -1
    // would make the next opened window count as none.
    BaseMenu::DecreaseOpenedBaseWindows();
    BaseMenu::DecreaseHideUtilsButtons();
    EXPECT_EQ(menu->openedBaseWindowsCounter, 0);
    EXPECT_EQ(menu->hideUtilsButtonsCounter, 0);
    EXPECT_TRUE(log.ContainsError("wrong counter"));
    EXPECT_TRUE(utility->activeSelf());
    EXPECT_FALSE(BaseMenu::IsOpenedAnyBaseWindow());

    windows[0]->SetActive(true);
    windows[1]->SetActive(true);
    EXPECT_TRUE(BaseMenu::IsOpenedAnyBaseWindow());
    EXPECT_EQ(menu->openedBaseWindowsCounter, 2);
    EXPECT_EQ(camera->lockCameraCounter, 2);
    EXPECT_FALSE(utility->activeSelf());
    windows[0]->SetActive(false);
    EXPECT_FALSE(utility->activeSelf()) << "the other window still asks";
    windows[1]->SetActive(false);
    EXPECT_TRUE(utility->activeSelf());
    EXPECT_FALSE(BaseMenu::IsOpenedAnyBaseWindow());
    EXPECT_EQ(camera->lockCameraCounter, 0);
    // One error in all: only one of the two decreases at zero writes to the log, and the balanced
    // opening and closing adds nothing.
    EXPECT_EQ(log.ErrorCount(), 1);
}

TEST_F(BaseMenuTest, AWindowThatNeitherLocksNorHidesStillCounts) {
    auto* w = windows[0]->GetComponent<BaseWindow>();
    // Both flags are changed while the window is closed, so that opening and closing see the same
    // values and the counters stay balanced.
    w->lockCamera = false;
    w->hideUtilsButtons = false;
    windows[0]->SetActive(true);
    EXPECT_EQ(camera->lockCameraCounter, 0);
    EXPECT_TRUE(utility->activeSelf());
    EXPECT_TRUE(BaseMenu::IsOpenedAnyBaseWindow());
    windows[0]->SetActive(false);
    EXPECT_FALSE(BaseMenu::IsOpenedAnyBaseWindow());
}

TEST_F(BaseMenuTest, ClosingAWindowSavesTheCareerAndNothingIsWrittenAfterADelete) {
    Player::AddGold(123);
    const int32_t gold = Player::GetGold();
    windows[0]->SetActive(true);
    // Closing is what saves; the test makes no call to Player::Save itself.
    windows[0]->SetActive(false);
    Player::SetNation(eNation::us);  // read back from the store
    EXPECT_EQ(Player::GetGold(), gold);

    windows[0]->SetActive(true);
    // The window is still open when the career is deleted, the state in which a save on closing
    // would write the deleted career back.
    Player::DeleteSave();
    // Makes sure the entry is gone before the window closes, so that an entry found afterwards can
    // only come from the closing.
    ASSERT_FALSE(NationStored());
    windows[0]->SetActive(false);  // the scene change after a delete hides it
    EXPECT_FALSE(NationStored()) << "the deleted career came back";
}

TEST_F(BaseMenuTest, DeleteAsksTwiceAndANoAtEitherQuestionKeepsTheCareer) {
    // Gets past the start-up, so that its count of a first career is not mixed up with the answers
    // below.
    RunFrames(6);
    struct Case {
        const char* what;
        std::vector<bool> answers;
    };
    const Case cases[] = {{"no at once", {false}}, {"yes, then no", {true, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        menu->OnDeleteSave();
        for (size_t i = 0; i < c.answers.size(); ++i) {
            if (i > 0) {
                // Together with the one frame after the first answer this is 55 frames, still
                // short of the 1 s delay; the 12 frames that follow bring it to 67, about 1.12 s,
                // when the box must be open.
                RunSeconds(0.9f);
                EXPECT_FALSE(MessageBox::IsOpen()) << "the second question comes 1 s later";
                RunSeconds(0.2f);
            }
            Answer(c.answers[i]);
            RunFrames(1);
        }
        // Long enough for a second question or a fade to show itself, so a delete that was wrongly
        // started would be noticed.
        RunSeconds(3);
        EXPECT_FALSE(MessageBox::IsOpen());
        EXPECT_TRUE(NationStored());
        EXPECT_TRUE(loaded.empty());
    }
}

// The second yes only starts a fade. The delete and the scene change wait for its end, which must
// fall between 0.8 s and 1.2 s after that answer.
TEST_F(BaseMenuTest, TwoYesesDeleteTheCareerAndLoadTheMenuAtTheEndOfTheFade) {
    RunFrames(6);
    // Set only now, since the other tests of this fixture load no scene.
    eng::Resources::SetRoot(ZEL_RESOURCE_DIR);  // the menu scene to load
    menu->OnDeleteSave();
    Answer(true);
    RunSeconds(1.1f);
    Answer(true);
    RunSeconds(0.8f);
    EXPECT_TRUE(NationStored()) << "still fading";
    EXPECT_EQ(eng::SceneManager::HasPendingLoad(), false);
    RunSeconds(0.4f);
    EXPECT_FALSE(NationStored());
    EXPECT_EQ(Player::nation, eNation::num);
    // The load is requested during a frame and carried out later, so the listener needs these
    // frames to receive the name.
    RunFrames(2);
    ASSERT_FALSE(loaded.empty());
    EXPECT_EQ(loaded.back(), "menu");
}

// At a tutorial step with a preferred tab, a step in either direction goes to that tab, and the
// tab is clicked only when the selection changes. The direction of the last step is stored even if
// nothing moved.
TEST_F(BaseMenuTest, TheFirstTabStepAtATutorialStepSelectsAndOpensItsPreferredTab) {
    GameObject* tabs = GameObject::Create("Tabs");
    tabs->AddComponent<ControllerSelectionWindow>()->haveJoystickUI = true;  // the steps come from a gamepad
    GameObject* hangar = GameObject::Create("TabHangar", tabs->transform());
    hangar->AddComponent<ControllerSelectable>();
    hangar->AddComponent<BaseTabRecorder>();
    menu->controllerWindowMenuButtons = eng::Handle<GameObject>(tabs);
    // The list is indexed by the tutorial step, so the entry must be the one of the step set
    // below.
    menu->preferredButtonsInTutorial[static_cast<int>(eTutorial::openHangar)] = eng::Handle<GameObject>(hangar);
    Tutorial::SetStep(eTutorial::openHangar);
    menu->OnMenuButtonSelectionNext();
    EXPECT_EQ(tabs->GetComponent<ControllerSelectionWindow>()->GetSelectedObject(), hangar);
    EXPECT_EQ(BaseTabRecorder::clicks, std::vector<std::string>{"TabHangar"});
    EXPECT_EQ(menu->lastButtonSelectionDirection, 1);
    menu->OnMenuButtonSelectionPrev();  // nothing else to go to: no second click
    EXPECT_EQ(BaseTabRecorder::clicks.size(), 1u);
    EXPECT_EQ(menu->lastButtonSelectionDirection, -1);
}

TEST_F(BaseMenuTest, TheBuildingsWindowPrintsTheDailyCostWhenShown) {
    // The translation table is static and shared with other tests; the copies taken here are put
    // back at the end.
    const auto texts = Trl::data;
    const bool initialized = Trl::initialized;
    Trl::initialized = true;
    // Replaces the whole table by an empty one, so that the printed line depends on the one format
    // text given here and not on a language file.
    Trl::data.emplace();
    (*Trl::data)["tBaseRunningCostNew"] = "cost {0}, planes {1}, crew {2}, pilots {3}";
    GameObject* w = GameObject::Create("Structures");
    // The line is printed when the window is shown, so the text reference has to be set while it
    // is still inactive.
    w->SetActive(false);
    auto* cost = GameObject::Create("Cost", w->transform())->AddComponent<eng::TextMesh>();
    auto* s = w->AddComponent<StructuresMenu>();
    s->textDailyCost = eng::Handle<eng::TextMesh>(cost);
    w->SetActive(true);
    EXPECT_TRUE(StructuresMenu::isOpen);
    // A function and not a stored string, because the crew count changes during the test and the
    // line must be compared with the figures at that moment.
    auto expected = [] {
        return "cost " + std::to_string(Player::BaseCost()) + ", planes " + std::to_string(Player::GetPlanesCount()) +
               ", crew " + std::to_string(Player::GetCrewCount()) + ", pilots " + std::to_string(Player::GetPilotsCount());
    };
    EXPECT_EQ(cost->text(), expected());

    // A workshop bought in a row of the window brings crew, and the line follows.
    GameObject* row = GameObject::Create("Row", w->transform());
    // Inactive until the building's type is set, so the tag does not start up with a wrong one.
    row->SetActive(false);
    auto* tag = row->AddComponent<BuildingTag>();
    tag->type = eBuilding::workshop;
    row->SetActive(true);
    // Written straight into the cash array so that the purchase cannot fail for lack of silver.
    Player::cash[static_cast<size_t>(eCash::silver)] = 100000;
    const std::string before = cost->text();
    const int32_t crew = Player::GetCrewCount();
    tag->Build();
    // Without more crew the line would have no reason to change, and the next two checks would say
    // nothing.
    ASSERT_GT(Player::GetCrewCount(), crew);
    // The first check shows that the line was printed again without reopening the window, the
    // second that it holds the new figures.
    EXPECT_NE(cost->text(), before);
    EXPECT_EQ(cost->text(), expected());
    w->SetActive(false);
    EXPECT_FALSE(StructuresMenu::isOpen);
    Trl::data = texts;
    Trl::initialized = initialized;
}

// ---- the ticker ----

class TickerTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        GameObject* bar = GameObject::Create("BottomBar");
        // The ticker starts when a test activates the bar, which leaves time to switch buttons off
        // or empty their handles first.
        bar->SetActive(false);
        for (int i = 0; i < 4; ++i) {
            GameObject* b = GameObject::Create("Button" + std::to_string(i), bar->transform());
            // The x positions 0, 3, 6 and 9 tell the buttons apart. Their height of -4 differs
            // from the pointer's -3.5, so a pointer that copied more than x would be found out.
            b->transform()->SetPosition({static_cast<float>(i * 3), -4, 0});
            buttons.push_back(b);
        }
        pointer = GameObject::Create("Pointer", bar->transform());
        pointer->transform()->SetPosition({0, -3.5f, -1});
        hint = GameObject::Create("Hint", bar->transform())->AddComponent<eng::TextMesh>();
        ticker = bar->AddComponent<BottomMenuButtons>();
        ticker->buttonAchievements = eng::Handle<GameObject>(buttons[0]);
        ticker->buttonOfferWall = eng::Handle<GameObject>(buttons[1]);
        ticker->buttonRewardedVideo = eng::Handle<GameObject>(buttons[2]);
        ticker->buttonDailyReward = eng::Handle<GameObject>(buttons[3]);
        ticker->infoPointer = eng::Handle<GameObject>(pointer);
        ticker->infoText = eng::Handle<eng::TextMesh>(hint);
        this->bar = bar;
    }
    /// Which button the hint stands under, or -1 for an empty bar.
    int Shown() const {
        // Either object hidden counts as an empty bar.
        if (!pointer->activeSelf() || !hint->gameObject()->activeSelf()) return -1;
        for (size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i]->transform()->position().x == pointer->transform()->position().x) return static_cast<int>(i);
        // The hint is visible but under none of the buttons; a separate value keeps this from
        // passing as an empty bar.
        return -2;
    }
    /// The hint at each half second over `seconds`, a quarter second off the ticker's own steps.
    std::vector<int> Watch(float seconds) {
        std::vector<int> seen;
        RunFrames(15);
        // Two samples a second: 14 s give 28 values and 1.5 s give 3.
        for (int i = 0; i < static_cast<int>(seconds * 2); ++i) {
            seen.push_back(Shown());
            RunFrames(30);
        }
        return seen;
    }
    GameObject *bar = nullptr, *pointer = nullptr;
    eng::TextMesh* hint = nullptr;
    BottomMenuButtons* ticker = nullptr;
    std::vector<GameObject*> buttons;
};

TEST_F(TickerTest, EachActiveButtonsHintStaysFourSecondsWithHalfASecondOfEmptyBarBetween) {
    buttons[1]->SetActive(false);  // skipped
    bar->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(pointer->transform()->position().y, -3.5f) << "the pointer keeps its own height";
    // 4 s of button 0, 0.5 s empty, 4 s of button 2, 0.5 s empty, button 3, then button 0 again.
    const std::vector<int> seen = Watch(14);
    // The samples lie at about 0.25 s, 0.75 s and so on. Eight of them, up to 3.75 s, fall into
    // the first hint and the one at 4.25 s into the gap. Each hint with its gap takes 4.5 s, so
    // button 2 starts at 4.5 s, button 3 at 9 s and button 0 again at 13.5 s, which the last
    // sample at 13.75 s catches.
    const std::vector<int> want = {0, 0, 0, 0, 0, 0, 0, 0, -1, 2, 2, 2, 2, 2, 2, 2, 2, -1, 3, 3, 3, 3, 3, 3, 3, 3, -1, 0};
    EXPECT_EQ(seen, want);
    EXPECT_EQ(hint->text(), "tTicker_1_Achievements_CTA");
}

TEST_F(TickerTest, TheOnlyActiveButtonsHintStaysAndWithNoneActiveTheBarStaysEmpty) {
    for (int i = 1; i < 4; ++i) buttons[i]->SetActive(false);
    bar->SetActive(true);
    // Ten seconds would contain two gaps if there were another button to change to; a lone hint
    // must never blink.
    for (int v : Watch(10)) EXPECT_EQ(v, 0);
    buttons[0]->SetActive(false);  // its hint ends after its 4 s, and none follows
    const std::vector<int> after = Watch(6);
    EXPECT_EQ(after.back(), -1);
    // This sample is 1 s before the last one. Two empty samples that far apart cannot belong to
    // one half-second gap, so the bar is really idle.
    EXPECT_EQ(after[after.size() - 3], -1);
    // The ticker keeps looking while the bar is empty: the last of the three samples, about 1.25 s
    // from here, must already show the new button.
    buttons[3]->SetActive(true);
    const std::vector<int> seen = Watch(1.5f);
    EXPECT_EQ(seen.back(), 3) << "an active button is found again";
}

TEST_F(TickerTest, ABarWithOnlyTheAchievementsButtonOrNoneAtAll) {
    // Emptied before the bar is activated, since the ticker builds its list of buttons when it
    // starts.
    ticker->buttonOfferWall = {};
    ticker->buttonRewardedVideo = {};
    ticker->buttonDailyReward = {};
    bar->SetActive(true);
    RunFrames(1);
    // Unset buttons are left out of the list altogether, unlike inactive ones, which stay in it
    // and are skipped.
    EXPECT_EQ(ticker->buttons.size(), 1u);
    for (int v : Watch(9)) EXPECT_EQ(v, 0);

    // Takes the ticker and all its child objects with it, so the fixture's pointers are not used
    // below.
    eng::Object::DestroyImmediate(bar);
    // This bar is active from the start and none of its references is set, so -1 has to be handled
    // as "no button" in every step.
    GameObject* empty = GameObject::Create("EmptyBar");
    auto* t = empty->AddComponent<BottomMenuButtons>();
    RunFrames(60);  // no buttons, no pointer, no text: nothing to do
    EXPECT_EQ(t->NextActiveButton(), -1);
    EXPECT_EQ(t->currentButtonIndex, -1);
}

}  // namespace
