// The main menu: the language grid's table, the start through the mode choice (and past it with a
// stored mode), the save counts, one scene load however often start is pressed, the two-step delete
// and the yes/no window other windows borrow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "career/Player.h"
#include "core/config/MUI_data.h"
#include "core/stores/SaveWrapper.h"
#include "engine/device/Device.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/Resources.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "menus/MainMenu.h"
#include "support/TempDataFolder.h"

namespace {

using eng::GameObject;

// Drives a MainMenu component on an object tree built by hand. The fixture makes the screens and
// texts, gives them to the component as handles and runs one frame; the tests then call the menu's
// button handlers directly and step frames to let delayed work happen. Results are read from the
// active flags, the texts, the stores and the recorded scene names. Player and the settings are
// static state shared between tests, so SetUp and TearDown have to leave no open career, finished
// mission or listener behind.
class MainMenuTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        eng::Resources::SetRoot(ZEL_RESOURCE_DIR);
        // The temporary folder comes before MUI_data::Init and before a test saves a career, so it
        // is in place for whatever they read or write.
        data_ = std::make_unique<zeltest::TempDataFolder>();
        MUI_data::Init();
        listener_ = eng::SceneManager::AddSceneLoaded([this](const std::string& s) { loaded.push_back(s); });
        GameObject* root = GameObject::Create("Menu");
        main = GameObject::Create("MainScreen", root->transform());
        mode = GameObject::Create("ModeScreen", root->transform());
        mode->SetActive(false);
        box = GameObject::Create("MessageBoxWindow", root->transform());
        box->SetActive(false);
        advancedCount = GameObject::Create("AdvancedCount", mode->transform())->AddComponent<eng::TextMesh>();
        basicCount = GameObject::Create("BasicCount", mode->transform())->AddComponent<eng::TextMesh>();
        boxText = GameObject::Create("Text", box->transform())->AddComponent<eng::TextMesh>();
        // The component joins an active object before its handles are set; they are filled in
        // before RunFrames(1) gives it its first frame.
        menu = root->AddComponent<MainMenu>();
        menu->mainScreen = eng::Handle<GameObject>(main);
        menu->selectModeScreen = eng::Handle<GameObject>(mode);
        menu->selectModeAdvancedSavesCount = eng::Handle<eng::TextMesh>(advancedCount);
        menu->selectModeBasicSavesCount = eng::Handle<eng::TextMesh>(basicCount);
        menu->messageBoxWindow = eng::Handle<GameObject>(box);
        menu->messageBoxText = eng::Handle<eng::TextMesh>(boxText);
        RunFrames(1);
    }
    void TearDown() override {
        // The listener captures this fixture, so it must be gone before the fixture is destroyed;
        // a later scene load would otherwise write into a dead vector.
        eng::SceneManager::RemoveSceneLoaded(listener_);
        Player::finishedMissions = 0;
        // eNation::num is the value that stands for no open career.
        Player::nation = eNation::num;
        data_.reset();
        SceneTest::TearDown();
    }
    /// A stored career of that nation and mode, as the career writes it.
    static void StoreCareer(int nation, bool advanced) {
        // Mode and nation together choose the save key, so both are set before Save.
        // SetIsInMainMenu then closes the career, so the menu under test starts without one.
        Player::SetAdvancedMode(advanced);
        Player::SetNation(static_cast<eNation>(nation));
        Player::Save();
        Player::SetIsInMainMenu();
    }
    // The key depends on nation and mode, so a nation's basic and advanced careers are two
    // separate saves.
    static bool Stored(int nation, bool advanced) {
        return SaveWrapper::HasKey(Player::GetSaveKey(static_cast<eNation>(nation), advanced));
    }
    static eng::KeyValueStore& Plain() { return eng::PlainStore::Instance(); }

    MainMenu* menu = nullptr;
    GameObject *main = nullptr, *mode = nullptr, *box = nullptr;
    eng::TextMesh *advancedCount = nullptr, *basicCount = nullptr, *boxText = nullptr;
    // Scene names in load order with repeats kept, which is how a second load would show up.
    std::vector<std::string> loaded;

private:
    std::unique_ptr<zeltest::TempDataFolder> data_;
    int listener_ = -1;
};

TEST(MainMenuLanguages, EachRowOfTheGridPlacesItsLanguagesAndThenTheBackButton) {
    const auto& rows = MainMenu::LangPositions();
    // Row n is the layout for n languages, and the extra place is the back button's.
    for (size_t n = 0; n < rows.size(); ++n) EXPECT_EQ(rows[n].size(), n + 1) << "row " << n;
    // No language: the back button alone, at the top of the area.
    EXPECT_EQ(rows[0][0], eng::Vector2(0, 2));
    // Row 17 has 18 entries, so back() is the place after the seventeenth language.
    EXPECT_EQ(rows[17].back(), eng::Vector2(2.1f, -3.75f));
    // An entry is a third of the area's half-size per unit, from its centre.
    const eng::Vector2 p = MainMenu::LangPosition({1, -1}, {3, 6}, {-2.1f, 0.75f});
    // Width 3 gives 1 per unit and height 6 gives 2, so x is 1 - 2.1 = -1.1 and y is -1 + 0.75 * 2
    // = 0.5.
    EXPECT_NEAR(p.x, 1 - 2.1f, 1e-5f);
    EXPECT_NEAR(p.y, -1 + 1.5f, 1e-5f);
}

TEST_F(MainMenuTest, ItsCreationMarksThatNoCareerIsOpen) {
    EXPECT_EQ(Player::nation, eNation::num);
    EXPECT_EQ(MainMenu::instance.get(), menu);
}

// Whether start asks for the mode: only with the option off and a stored mode does it go on at once.
TEST_F(MainMenuTest, StartAsksForTheModeUnlessTheOptionIsOffAndAModeIsStored) {
    struct Case {
        bool askForMode;
        int storedMode;  // -1: none stored
        bool modeScreen;
        bool advanced;
    };
    // Stored mode 0 starts the basic game, and a value other than 0, here 5, counts as advanced.
    const Case cases[] = {{true, -1, true, true}, {false, -1, true, true}, {true, 0, true, true},
                          {false, 0, false, false}, {false, 5, false, true}};
    for (const Case& c : cases) {
        MUI_data::Set(eCheck::showSelectMode, c.askForMode);
        if (c.storedMode >= 0) Plain().SetInt("LastSelectedMode", c.storedMode);
        else Plain().DeleteKey("LastSelectedMode");
        // Preset to true so that the stored mode 0 has to change it to false.
        Player::advancedMode = true;
        main->SetActive(true);
        mode->SetActive(false);
        // A case that goes on leaves loading set, and the next start would then be ignored.
        menu->loading = false;
        menu->OnStartGame();
        EXPECT_EQ(mode->activeSelf(), c.modeScreen) << c.askForMode << " " << c.storedMode;
        EXPECT_EQ(main->activeSelf(), !c.modeScreen) << c.askForMode << " " << c.storedMode;
        EXPECT_EQ(menu->loading, !c.modeScreen) << c.askForMode << " " << c.storedMode;
        // The mode is compared only where the start went on, because on the mode screen the player
        // has yet to choose.
        if (!c.modeScreen) { EXPECT_EQ(Player::advancedMode, c.advanced) << c.storedMode; }
        // Drops the delayed load that a case may have begun, so it cannot run into the next case.
        menu->StopAllRoutines();
    }
}

TEST_F(MainMenuTest, TheModeScreenCountsTheNationSavesOfEachModeAndHidesACountOfNone) {
    // Two nations in advanced mode give the text 2. Basic mode has no save, so its text object is
    // hidden instead of showing 0.
    StoreCareer(0, true);
    StoreCareer(3, true);
    menu->OnStartGame();
    EXPECT_TRUE(advancedCount->gameObject()->activeSelf());
    EXPECT_EQ(advancedCount->text(), "2");
    EXPECT_FALSE(basicCount->gameObject()->activeSelf());
}

TEST_F(MainMenuTest, AModeChoiceIsStoredAndLoadsTheIntroOnceHoweverOftenItIsPressed) {
    menu->OnStartGameMode(0);
    // The first call has begun loading, so this other mode and the exit after it are ignored: the
    // stored mode stays 0 and no quit is requested.
    menu->OnStartGameMode(1);
    menu->OnExit();
    EXPECT_EQ(Plain().GetInt("LastSelectedMode", -1), 0);
    EXPECT_TRUE(Player::basicMode);
    // The load is delayed: nothing after 55 frames, one scene by frame 65, and still that one
    // scene 70 frames later.
    RunFrames(55);
    EXPECT_TRUE(loaded.empty());
    RunFrames(10);
    EXPECT_EQ(loaded, std::vector<std::string>{"Intro"});
    RunFrames(70);
    EXPECT_EQ(loaded, std::vector<std::string>{"Intro"});
    EXPECT_FALSE(eng::Device::QuitRequested());
}

TEST_F(MainMenuTest, AfterAFinishedMissionTheStartGoesToTheBase) {
    // Without a nation screen the start opens nation 0's stored career, which has one finished mission.
    Player::SetAdvancedMode(true);
    Player::SetNation(eNation::us);
    Player::finishedMissions = 1;
    Player::Save();
    Player::SetIsInMainMenu();
    // Cleared after saving, so the 1 expected at the end can only have been read back from the
    // stored career.
    Player::finishedMissions = 0;
    menu->OnStartGameMode(1);
    RunFrames(65);
    EXPECT_EQ(loaded, std::vector<std::string>{"base"});
    EXPECT_EQ(Player::finishedMissions, 1);
}

TEST_F(MainMenuTest, OnlyYesTwiceDeletesEverySave) {
    // No at either warning leaves every save in place.
    for (int noAt : {1, 2}) {
        StoreCareer(1, true);
        menu->OnDeleteSave();
        EXPECT_TRUE(box->activeSelf());
        EXPECT_EQ(boxText->text(), "Delete the careers of every nation in both modes? This cannot be undone.");
        if (noAt == 2) {
            menu->OnMessageBoxYes();
            EXPECT_FALSE(box->activeSelf());
            // After the first yes the window closes and comes back only after a delay, so frames
            // must pass before the second answer.
            RunFrames(65);
            EXPECT_EQ(menu->deleteSaveStep, 2);
            EXPECT_TRUE(box->activeSelf());
        }
        menu->OnMessageBoxNo();
        EXPECT_FALSE(box->activeSelf());
        EXPECT_TRUE(main->activeSelf());
        EXPECT_TRUE(Stored(1, true)) << noAt;
    }
    // Nation 1's advanced career is still stored from the loop, so with this basic one the delete
    // has to cover both modes.
    StoreCareer(4, false);
    Plain().SetInt("LastSelectedMode", 1);
    // The option is turned off and a mode stored first, to show that the delete also puts the
    // option back on and forgets the mode.
    MUI_data::Set(eCheck::showSelectMode, false);
    menu->OnDeleteSave();
    menu->OnMessageBoxYes();
    RunFrames(65);
    menu->OnMessageBoxYes();
    EXPECT_EQ(menu->deleteSaveStep, 0);
    EXPECT_FALSE(Stored(1, true));
    EXPECT_FALSE(Stored(4, false));
    EXPECT_FALSE(Plain().HasKey("LastSelectedMode"));
    EXPECT_TRUE(MUI_data::Get(eCheck::showSelectMode));
    EXPECT_TRUE(main->activeSelf());
}

TEST_F(MainMenuTest, TheYesNoWindowAnswersThroughItsCallbackOnce) {
    std::vector<bool> answers;
    ASSERT_TRUE(MainMenu::ShowMessageBox("Move?", [&](bool yes) { answers.push_back(yes); }));
    EXPECT_TRUE(box->activeSelf());
    EXPECT_EQ(boxText->text(), "Move?");
    menu->OnMessageBoxNo();
    // The first answer used up the callback, so a second press adds nothing to the list.
    menu->OnMessageBoxNo();
    EXPECT_EQ(answers, std::vector<bool>{false});
    ASSERT_TRUE(MainMenu::ShowMessageBox("Again?", [&](bool yes) { answers.push_back(yes); }));
    menu->OnMessageBoxYes();
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    // A yes given to a borrowed window must not count as a step of the delete.
    EXPECT_EQ(menu->deleteSaveStep, 0);
    eng::Object::Destroy(menu->gameObject());
    // The frame lets the destruction take effect. With no menu left, ShowMessageBox returns false
    // and drops the callback, so the count stays at 2.
    RunFrames(1);
    EXPECT_FALSE(MainMenu::ShowMessageBox("Nobody?", [&](bool yes) { answers.push_back(yes); }));
    EXPECT_EQ(answers.size(), 2u);
}

}  // namespace
