// The nation screen: it opens with the last nation played chosen (a stored number that names no
// button leaves the first), a tap chooses and remembers a nation, each button tells a new career from a
// stored one, and start loads one scene however often it is pressed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "career/Player.h"
#include "core/config/MUI_data.h"
#include "core/stores/SaveWrapper.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/Resources.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "menus/SelectNationMenu.h"
#include "support/TempDataFolder.h"
#include "ui/navigation/ControllerSelectionWindow.h"

namespace {

using eng::GameObject;

class SelectNationMenuTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        eng::Resources::SetRoot(ZEL_RESOURCE_DIR);
        data_ = std::make_unique<zeltest::TempDataFolder>();
        MUI_data::Init();
        Player::SetAdvancedMode(true);
        listener_ = eng::SceneManager::AddSceneLoaded([this](const std::string& s) { loaded.push_back(s); });
    }
    void TearDown() override {
        eng::SceneManager::RemoveSceneLoaded(listener_);
        Player::finishedMissions = 0;
        Player::nation = eNation::num;
        data_.reset();
        SceneTest::TearDown();
    }
    /// The screen with five nation buttons (button `missing` left out), each with its chosen mark and info.
    SelectNationMenu* Make(int missing = -1) {
        screen = GameObject::Create("NationScreen");
        screen->SetActive(false);
        screen->AddComponent<ControllerSelectionWindow>();
        auto* menu = screen->AddComponent<SelectNationMenu>();
        menu->mainScreen = eng::Handle<GameObject>(screen);
        for (int n = 0; n < 5; ++n) {
            if (n == missing) {
                menu->nationButtons.emplace_back();
                continue;
            }
            GameObject* b = GameObject::Create("Nation" + std::to_string(n), screen->transform());
            GameObject::Create("Chosen", b->transform())->SetActive(false);
            GameObject::Create("Info", b->transform())->AddComponent<eng::TextMesh>();
            b->AddComponent<InitNationOnClick>()->nation = static_cast<eNation>(n);
            menu->nationButtons.emplace_back(b);
        }
        // As the scene loader does: the fields are read before creation runs.
        menu->Awake();
        screen->SetActive(true);
        return menu;
    }
    static bool Chosen(SelectNationMenu* m, int n) {
        return m->nationButtons[static_cast<size_t>(n)]->transform()->Find("Chosen")->gameObject()->activeSelf();
    }
    static std::string Info(SelectNationMenu* m, int n) {
        return m->nationButtons[static_cast<size_t>(n)]->transform()->Find("Info")->gameObject()->GetComponent<eng::TextMesh>()->text();
    }

    GameObject* screen = nullptr;
    std::vector<std::string> loaded;

private:
    std::unique_ptr<zeltest::TempDataFolder> data_;
    int listener_ = -1;
};

TEST_F(SelectNationMenuTest, ItOpensWithTheLastNationPlayedWhenItNamesAButtonElseTheFirst) {
    struct Case {
        int stored;  // -1: none
        int missing;
        int chosen;
    };
    const Case cases[] = {{-1, -1, 0}, {3, -1, 3}, {7, -1, 0}, {-2, -1, 0}, {2, 2, 0}};
    for (const Case& c : cases) {
        if (c.stored == -1) eng::PlainStore::Instance().DeleteKey("LastBaseNation");
        else eng::PlainStore::Instance().SetInt("LastBaseNation", c.stored);
        SelectNationMenu* m = Make(c.missing);
        RunFrames(1);
        auto* w = screen->GetComponent<ControllerSelectionWindow>();
        EXPECT_EQ(w->defaultFirstSelected.get() != nullptr, c.chosen == c.stored) << c.stored;
        m->Open();
        EXPECT_EQ(eng::PlainStore::Instance().GetInt("LastBaseNation", -1), c.chosen) << c.stored;
        // A new career keeps the nation it was made for.
        EXPECT_EQ(static_cast<int>(Player::nation), c.chosen) << c.stored;
        EXPECT_TRUE(Chosen(m, c.chosen)) << c.stored;
        eng::Object::Destroy(screen);
        RunFrames(1);
    }
}

TEST_F(SelectNationMenuTest, ATapChoosesAndRemembersTheNationAndEachButtonTellsItsCareer) {
    Player::SetNation(eNation::jap);
    Player::finishedMissions = 6;
    Player::Save();
    Player::SetIsInMainMenu();
    SelectNationMenu* m = Make();
    RunFrames(1);
    m->Open();
    m->nationButtons[4]->GetComponent<InitNationOnClick>()->Click();
    EXPECT_EQ(Player::nation, eNation::jap);
    EXPECT_EQ(eng::PlainStore::Instance().GetInt("LastBaseNation", -1), 4);
    EXPECT_TRUE(Chosen(m, 4));
    EXPECT_FALSE(Chosen(m, 0));
    EXPECT_EQ(Info(m, 4), "Missions flown: 6");
    EXPECT_EQ(Info(m, 1), "New career");
}

TEST_F(SelectNationMenuTest, StartPressedTwiceLoadsTheIntroOnce) {
    SelectNationMenu* m = Make();
    RunFrames(1);
    m->Open();
    m->OnStartGame();
    m->OnStartGame();
    RunFrames(130);
    EXPECT_EQ(loaded, std::vector<std::string>{"Intro"});
}

}  // namespace
