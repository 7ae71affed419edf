// The main menu's start: a fade, nation 0's career, then the intro before the first finished mission
// and the base after it; a second tap while the scene changes starts nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "career/Player.h"
#include "core/stores/SaveWrapper.h"
#include "engine/io/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "menus/MainMenu.h"
#include "support/TempDataFolder.h"
#include "ui/Fade.h"

namespace {

class MainMenuTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        eng::Resources::SetRoot(ZEL_RESOURCE_DIR);
        data_ = std::make_unique<zeltest::TempDataFolder>();
        listener_ = eng::SceneManager::AddSceneLoaded([this](const std::string& s) { loaded.push_back(s); });
        menu = eng::GameObject::Create("Menu")->AddComponent<MainMenu>();
    }
    void TearDown() override {
        eng::SceneManager::RemoveSceneLoaded(listener_);
        Player::finishedMissions = 0;
        Player::nation = eNation::num;
        data_.reset();
        SceneTest::TearDown();
    }
    MainMenu* menu = nullptr;
    std::vector<std::string> loaded;

private:
    std::unique_ptr<zeltest::TempDataFolder> data_;
    int listener_ = -1;
};

TEST_F(MainMenuTest, ItsCreationMarksThatNoCareerIsOpen) {
    EXPECT_EQ(Player::nation, eNation::num);
    EXPECT_EQ(MainMenu::instance.get(), menu);
}

TEST_F(MainMenuTest, StartFadesOutForASecondThenOpensNationZeroAndLoadsTheIntroOnce) {
    menu->OnStartGame();
    menu->OnStartGame();
    RunFrames(55);
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(Player::nation, eNation::num);
    EXPECT_TRUE(menu->loading);
    RunFrames(10);
    EXPECT_EQ(loaded, std::vector<std::string>{"Intro"});
    EXPECT_EQ(Player::nation, eNation::us);
    RunFrames(70);
    EXPECT_EQ(loaded, std::vector<std::string>{"Intro"});
}

TEST_F(MainMenuTest, AfterAFinishedMissionTheStartGoesToTheBase) {
    // The start opens the stored career, which has one finished mission.
    Player::SetNation(eNation::us);
    Player::finishedMissions = 1;
    Player::Save();
    Player::finishedMissions = 0;
    menu->OnStartGame();
    RunFrames(65);
    EXPECT_EQ(loaded, std::vector<std::string>{"base"});
    EXPECT_EQ(Player::finishedMissions, 1);
    EXPECT_EQ(Player::finishedMissions, 1);
    SaveWrapper::DeleteKey(Player::GetSaveKey());
    SaveWrapper::DeleteKey(Player::GetCommonSaveKey());
}

}  // namespace
