// The base's help: the topic list built from the language file's keys (gaps end it, a bound keeps a
// downloaded file from making thousands of items), the pages and the windows they return to, the UI
// kit's open-help-page action, and the developer list of test missions.
#include <gtest/gtest.h>

#include <string>
#include <unordered_map>

#include "SceneTestSupport.h"
#include "core/localization/Trl.h"
#include "engine/base/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "menus/BaseMenu.h"
#include "menus/MenuHelp.h"
#include "menus/MenuHelpItem.h"
#include "menus/MenuHelpPage.h"
#include "menus/MenuTestMissions.h"
#include "missions/CampaignTemplate.h"
#include "missions/MissionGenerator.h"
#include "missions/MissionTemplate.h"
#include "support/TempDataFolder.h"
#include "ui/actions/MUI_click_CallFunction.h"
#include "ui/actions/MUI_click_OpenHelpPage.h"

using eng::GameObject;

namespace {

// Checks the help windows against a text table that the tests fill themselves. Showing the list
// window and running a frame makes MenuHelp copy its template item once per topic found; a click
// on an item, or the tap action, opens the page window, and a return window is passed along so
// that back leads to where the player came from. The table in Trl is static, so the fixture swaps
// it out and puts it back. The last test stands apart from the fixture, sets up the engine itself
// and follows a pick in the test mission list to its briefing.
class MenuHelpTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Trl is shared by the whole program, so its table and flag are kept here for TearDown to
        // restore.
        savedTexts = Trl::data;
        savedInit = Trl::initialized;
        Trl::initialized = true;
        // An empty table marked as initialized means the help finds just the keys that Topics or a
        // test puts in.
        Trl::data.emplace();
        GameObject* root = GameObject::Create("Base");
        list = GameObject::Create("HelpWindow", root->transform());
        // Hidden while it is put together, so a test can fill in the topics before it shows the
        // list, which is when the items are built.
        list->SetActive(false);
        GameObject* item = GameObject::Create("Item", list->transform());
        item->transform()->SetPosition({0, 2, 0});
        itemComp = item->AddComponent<MenuHelpItem>();
        itemComp->textTopic = eng::Handle<eng::TextMesh>(GameObject::Create("Topic", item->transform())->AddComponent<eng::TextMesh>());
        itemComp->textShort = eng::Handle<eng::TextMesh>(GameObject::Create("Short", item->transform())->AddComponent<eng::TextMesh>());
        GameObject* next = GameObject::Create("ItemNext", list->transform());
        // The distance from the template to this marker is the step between items: from y 2 to y
        // 1, so one down per topic.
        next->transform()->SetPosition({0, 1, 0});
        help = list->AddComponent<MenuHelp>();
        help->helpItem = eng::Handle<GameObject>(item);
        help->helpItemNext = eng::Handle<GameObject>(next);
        closeShows = GameObject::Create("Tabs", root->transform());
        closeShows->SetActive(false);
        // The window that back shows when the list remembers no other window to return to.
        help->showOnClose = eng::Handle<GameObject>(closeShows);

        pageWindow = GameObject::Create("HelpPageWindow", root->transform());
        pageWindow->SetActive(false);
        page = pageWindow->AddComponent<MenuHelpPage>();
        page->textTitle = eng::Handle<eng::TextMesh>(GameObject::Create("Title", pageWindow->transform())->AddComponent<eng::TextMesh>());
        // Entry 0 stays empty so that a topic's number is also its index; the pages that exist are
        // 1 to 3.
        page->pages.emplace_back();
        for (int i = 1; i <= 3; ++i) {
            GameObject* p = GameObject::Create("Page" + std::to_string(i), pageWindow->transform());
            page->pages.emplace_back(p);
        }
        other = GameObject::Create("HangarWindow", root->transform());
        menu = root->AddComponent<BaseMenu>();
        // BaseMenu holds the list and the page window, which is how an item or the tap action can
        // reach them without handles of its own.
        menu->menuHelp = eng::Handle<GameObject>(list);
        menu->menuHelpPage = eng::Handle<GameObject>(pageWindow);
    }
    void TearDown() override {
        Trl::data = savedTexts;
        Trl::initialized = savedInit;
        SceneTest::TearDown();
    }
    // Adds a title and a short text for the given numbers only, so a test can leave gaps. Topic 3
    // gets Topic 3 and About 3, and the shared More text becomes a second line under the short
    // text.
    static void Topics(std::initializer_list<int> numbers) {
        for (int i : numbers) {
            (*Trl::data)["tHelp_Topic_" + std::to_string(i)] = "Topic " + std::to_string(i);
            (*Trl::data)["tHelp_Short_D_" + std::to_string(i)] = "About " + std::to_string(i);
        }
        (*Trl::data)["tHelp_Short_More"] = "More";
    }
    /// The built items, in order.
    std::vector<MenuHelpItem*> Items() const {
        std::vector<MenuHelpItem*> out;
        // The template is a child of the list and has a MenuHelpItem too; it is left out because
        // the list hides it.
        for (eng::Transform* c : list->transform()->children())
            if (auto* i = c->gameObject()->GetComponent<MenuHelpItem>(); i && c->gameObject()->activeSelf()) out.push_back(i);
        return out;
    }
    // Returns the number of the page that is active, or -1 when none is. The search begins at 1
    // because entry 0 is an empty handle.
    int ShownPage() const {
        int shown = -1;
        for (size_t k = 1; k < page->pages.size(); ++k)
            if (page->pages[k]->activeSelf()) shown = static_cast<int>(k);
        return shown;
    }

    std::optional<std::unordered_map<std::string, std::string>> savedTexts;
    bool savedInit = false;
    GameObject *list = nullptr, *pageWindow = nullptr, *other = nullptr, *closeShows = nullptr;
    MenuHelp* help = nullptr;
    MenuHelpItem* itemComp = nullptr;
    MenuHelpPage* page = nullptr;
    BaseMenu* menu = nullptr;
};

TEST_F(MenuHelpTest, TheListHoldsTheTopicsUpToTheFirstMissingKey) {
    // Number 8 is missing, so the list ends at 7 and topic 9 is not reached.
    Topics({1, 2, 3, 4, 5, 6, 7, 9});
    list->SetActive(true);
    RunFrames(1);
    const auto items = Items();
    ASSERT_EQ(items.size(), 7u);
    for (size_t k = 0; k < items.size(); ++k) {
        EXPECT_EQ(items[k]->idx, static_cast<int>(k) + 1);
        // Item k lies k steps below the template: the first at y 2, the seventh at y -4.
        EXPECT_FLOAT_EQ(items[k]->transform()->position().y, 2.0f - static_cast<float>(k));
    }
    EXPECT_EQ(items[2]->textTopic->text(), "Topic 3");
    EXPECT_EQ(items[2]->textShort->text(), "About 3\nMore");
    EXPECT_FALSE(help->helpItem->activeSelf());
    EXPECT_FALSE(help->helpItemNext->activeSelf());
}

TEST_F(MenuHelpTest, NoFirstTopicLeavesOnlyTheHiddenTemplate) {
    Topics({2, 3});
    list->SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(Items().empty());
    // The two children are the template and the position marker, so no copy was made.
    EXPECT_EQ(list->transform()->childCount(), 2);
}

TEST_F(MenuHelpTest, ALanguageFileWithThousandsOfTopicsMakesAtMostTheBound) {
    for (int i = 1; i <= 5000; ++i) (*Trl::data)["tHelp_Topic_" + std::to_string(i)] = "x";
    // Capturing starts before the list is shown, because the error is logged while the items are
    // built.
    eng::LogCapture log;
    list->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(Items().size(), static_cast<size_t>(MenuHelp::kMaxTopics));
    EXPECT_TRUE(log.ContainsError("more than 64 help topics"));
}

TEST_F(MenuHelpTest, APageOpenedFromTheListReturnsToTheList) {
    Topics({1, 2, 3});
    list->SetActive(true);
    RunFrames(1);
    // Index 1 is the second item, topic 2, and its click hides the list and opens page 2.
    Items()[1]->Click();
    EXPECT_FALSE(list->activeSelf());
    EXPECT_TRUE(pageWindow->activeSelf());
    EXPECT_EQ(page->textTitle->text(), "Topic 2");
    EXPECT_EQ(ShownPage(), 2);
    page->OnBack();
    EXPECT_FALSE(pageWindow->activeSelf());
    EXPECT_TRUE(list->activeSelf());
    // The page clears its return window once used, so the next opening can set its own.
    EXPECT_FALSE(page->backToWindow) << "used and forgotten";
}

TEST_F(MenuHelpTest, APageOpenedByTheTapActionReturnsToItsScreenAlsoThroughTheList) {
    Topics({1, 2, 3});
    GameObject* button = GameObject::Create("HelpButton", other->transform());
    auto* open = button->AddComponent<MUI_click_OpenHelpPage>();
    open->pageIdx = 3;
    // The window to return to travels along: the action gives it to the page, OnShowHelpList hands
    // it on to the list, and the list's back shows it.
    open->backToObject = eng::Handle<GameObject>(other);
    open->Click();
    EXPECT_FALSE(other->activeSelf());
    EXPECT_EQ(ShownPage(), 3);
    page->OnShowHelpList();
    EXPECT_FALSE(pageWindow->activeSelf());
    EXPECT_TRUE(list->activeSelf());
    EXPECT_EQ(help->backToWindow.get(), other);
    help->OnBack();
    EXPECT_FALSE(list->activeSelf());
    EXPECT_TRUE(other->activeSelf());
    // The remembered window takes the place of the list's own close target, so that one stays
    // hidden.
    EXPECT_FALSE(closeShows->activeSelf());
    // The back button keeps the window; hidden another way, the list forgets it, and its back then
    // shows its own close target.
    list->SetActive(true);
    // This hide does not come from OnBack, so it clears the remembered window.
    list->SetActive(false);
    list->SetActive(true);
    help->OnBack();
    EXPECT_TRUE(closeShows->activeSelf());
}

TEST_F(MenuHelpTest, AnEarlierReturnWindowStaysAndATopicWithoutAPageShowsOnlyItsTitle) {
    Topics({1, 2, 3, 4});
    // The first return window wins: the second Show changes the title and page, but back still
    // leads to the first window.
    page->Show(1, other);
    page->Show(4, list);  // opened again while it remembers a window
    EXPECT_EQ(page->backToWindow.get(), other);
    EXPECT_EQ(page->textTitle->text(), "Topic 4");
    // Topic 4 lies past the last page, so page 1 is hidden and nothing replaces it.
    EXPECT_EQ(ShownPage(), -1);
    pageWindow->SetActive(false);  // hidden another way: it forgets
    EXPECT_FALSE(page->backToWindow);
}

TEST(MenuTestMissionsTest, TheListNamesEveryTestMissionAndAPickOpensItsBriefing) {
    eng::EngineOptions o;
    o.headless = true;
    o.fixedFrameLength = 1.0f / 60.0f;
    eng::Engine::Init(o);
    eng::TestReset::All();
    eng::Resources::SetRoot(ZEL_RESOURCE_DIR);
    {
        zeltest::TempDataFolder data;
        GameObject* root = GameObject::Create("Base");
        GameObject* briefing = GameObject::Create("BriefingWindow", root->transform());
        briefing->SetActive(false);
        GameObject* window = GameObject::Create("TestMissions", root->transform());
        // Inactive until its parts and handles are in place; showing it later builds the entries.
        window->SetActive(false);
        GameObject* entry = GameObject::Create("Entry", window->transform());
        GameObject::Create("Text", entry->transform())->AddComponent<eng::TextMesh>();
        auto* call = entry->AddComponent<MUI_click_CallFunction_Int>();
        call->objectToCall = eng::Handle<GameObject>(window);
        // The click calls this function on the window by name with an int, which is how a copied
        // entry can carry the mission it stands for.
        call->functionToCall = "SelectMission";
        GameObject* next = GameObject::Create("EntryNext", window->transform());
        // The template lies at y 0, so entries are half a unit apart and the third is at -1.
        next->transform()->SetPosition({0, -0.5f, 0});
        auto* tm = window->AddComponent<MenuTestMissions>();
        tm->missionItem = eng::Handle<GameObject>(entry);
        tm->missionItemNext = eng::Handle<GameObject>(next);
        root->AddComponent<BaseMenu>()->menuBriefing = eng::Handle<GameObject>(briefing);
        window->SetActive(true);
        eng::Engine::RunFrame();
        // The campaign is there once the window has been shown and a frame has run, so it is
        // checked before it is used.
        ASSERT_TRUE(MenuTestMissions::campaign_test);
        const int n = MenuTestMissions::campaign_test->MissionsNum();
        // The checks below use entry 2, so at least three missions are needed.
        ASSERT_GT(n, 2);
        std::vector<GameObject*> entries;
        // The template and the marker are children as well; the count equals n only if both are
        // hidden.
        for (eng::Transform* c : window->transform()->children())
            if (c->gameObject()->activeSelf()) entries.push_back(c->gameObject());
        ASSERT_EQ(static_cast<int>(entries.size()), n);
        // The label counts from 1 while missions are indexed from 0, so entry 2 begins with 3.
        EXPECT_EQ(entries[2]->GetComponentInChildren<eng::TextMesh>()->text(), "3. Mission_2");
        EXPECT_FLOAT_EQ(entries[2]->transform()->position().y, -1.0f);
        entries[2]->SendMessage("Click");
        EXPECT_FALSE(window->activeSelf());
        EXPECT_TRUE(briefing->activeSelf());
        // Compares the object itself: the pick must hand over the campaign's own template at index
        // 2.
        EXPECT_EQ(MissionGenerator::missionT.get(), MenuTestMissions::campaign_test->GetMission(2));
    }
    eng::Engine::Shutdown();
    eng::TestReset::All();
}

}  // namespace
