// The main menu's multiplayer button on a phone build: placed once the promotion catalogue holds the
// online game with this store's link, in the start button's row (which moves one row up), and its
// page opens that game and closes back to the main screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SceneTestSupport.h"
#include "ads/GamePromoScreen.h"
#include "ads/GamesPromoConfig.h"
#include "core/config/GameConfig.h"
#include "core/motion/ChangeParentPosition.h"
#include "core/platform/Platform.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/Resources.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "menus/MainMenu.h"
#include "support/TempDataFolder.h"
#include "ui/actions/MUI_click_Actions.h"

namespace {

using eng::GameObject;

// Each entry ends in a newline, so tests can build a longer catalogue by plain concatenation;
// without it the next entry's ID would run on into this link. The only link given is the Google
// one, and the first test compares it with installLink.
const char* kOnline =
    "ID=ZelvanithOnline\nTitle_EN=Zelvanith Online\nDescr_EN=Fly with other pilots.\nIcon=online.png\n"
    "Screen=online_1.png\nGoogleLink=https://127.0.0.1/store/online\n";
// A different ID with a generic OpenLink, used as the entry the menu must pass over. Put ahead of
// kOnline, it shows that the online game is not simply taken from the first place in the list.
const char* kOther = "ID=harbour\nTitle_EN=Harbour Patrol\nIcon=harbour.png\nOpenLink=https://127.0.0.1/harbour\n";

// Loads the real menu scene for each check. OpenMenu puts platform, config and cached catalogue in
// place first, and the tests then run frames and look at what the menu did with its buttons.
class AdsMultiplayerPromoTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        data_ = std::make_unique<zeltest::TempDataFolder>();
        eng::Resources::SetRoot(ZEL_RESOURCE_DIR);
    }
    void TearDown() override {
        // Reset by hand because the member's destructor would run only after SceneTest::TearDown.
        // This way the folder is made after the base set-up and gone before the base tear-down.
        data_.reset();
        SceneTest::TearDown();
    }
    /// The menu on a build of that profile, with the remote switch and a cached catalogue.
    MainMenu* OpenMenu(const PlatformProfile& profile, bool showButton, const std::string& catalogue) {
        // Platform, promotion config and game config are static, so values from an earlier case
        // would carry over without these resets. All of them must be ready before LoadScene,
        // because the menu starts working from them in its first frames.
        Platform::ResetForTests(profile);
        GamesPromoConfig::ResetForTests();
        GameConfig::ResetForTests();
        GameConfig::Initialize();
        // Inserted after Initialize() and at the front, so a search from the start of the list
        // meets the test's values before any that Initialize() added.
        GameConfig::configValues.insert(GameConfig::configValues.begin(),
                                        {{"GamesPromoNewFile", "https://127.0.0.1:9/promo/list.txt"},
                                         {"GamesPromoNewVer", "3"},
                                         {"GameID", "Zelvanith"},
                                         {"ShowMultiplayerButton", showButton ? "1" : "0"}});
        // The key ends in the same "3" as GamesPromoNewVer above. Change one without the other and
        // the stored catalogue no longer belongs to the configured version.
        eng::PlainStore::Instance().SetString(std::string(GamesPromoConfig::kCacheKeyPrefix) + "3", catalogue);
        eng::SceneManager::LoadScene("menu");
        // One frame only: the first test still has to measure the start button before the menu
        // moves it.
        RunFrames(1);
        auto menus = GameObject::FindObjectsOfType<MainMenu>(false);
        // Null unless exactly one menu is found, so callers assert the result before using it.
        return menus.size() == 1 ? menus[0] : nullptr;
    }
    // World height, so that objects under different parents can be compared.
    static float Y(const eng::Handle<GameObject>& h) { return h->transform()->position().y; }

private:
    std::unique_ptr<zeltest::TempDataFolder> data_;
};

PlatformProfile SwitchBuild() {
    PlatformProfile p;
    p.console = true;
    p.nintendoSwitch = true;
    return p;
}

TEST_F(AdsMultiplayerPromoTest, TheButtonIsPlacedOnceTheCatalogueHoldsTheOnlineGameWithThisStoresLink) {
    struct Case {
        const char* what;
        PlatformProfile profile;
        bool showButton;
        std::string catalogue;
        bool placed;
        // Compared with checkMultiplayer. On the phone profile the flag drops even when the button
        // is refused, as the answer is final; on the console profile it stays set.
        bool stillWaiting;  // the menu looks again in later frames
    };
    // Holds the right ID but only a Steam link, which separates "the game is listed" from "this
    // build's store can open it".
    const std::string steamOnly = std::string(kOther) + "ID=ZelvanithOnline\nTitle_EN=Zelvanith Online\nSteamLink=https://127.0.0.1/steam\n";
    const Case cases[] = {
        {"the online game with a store link", PlatformProfile::GooglePlayPhone(), true,
         std::string(kOther) + kOnline, true, false},
        {"named twice: one button, one row", PlatformProfile::GooglePlayPhone(), true,
         std::string(kOnline) + kOnline, true, false},
        {"remote switch off", PlatformProfile::GooglePlayPhone(), false, kOnline, false, false},
        {"no link for this build's store", PlatformProfile::GooglePlayPhone(), true, steamOnly, false, false},
        {"the online game is not in the catalogue", PlatformProfile::GooglePlayPhone(), true, kOther, false, false},
        {"a console build", SwitchBuild(), true, kOnline, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MainMenu* menu = OpenMenu(c.profile, c.showButton, c.catalogue);
        // A failed ASSERT leaves the whole test, so later cases do not run; the trace above names
        // the case that stopped it.
        ASSERT_TRUE(menu);
        ASSERT_TRUE(menu->buttonMultiplayer && menu->buttonStart && menu->buttonCommunityNormal);
        const eng::Vector3 start = menu->buttonStart->transform()->position();
        // The row height is the drop from the start button to the community button. With start at
        // 2.0 and community at 1.5 the row is 0.5, and a placed button must push start up to 2.5.
        // The catalogue that names the game twice must also give 2.5, not 3.0.
        const float row = start.y - Y(menu->buttonCommunityNormal);
        // With a row near zero, a moved and an unmoved start button would look the same and the
        // checks below would prove nothing.
        ASSERT_GT(row, 0.1f);
        RunFrames(5);
        EXPECT_EQ(menu->buttonMultiplayer->activeSelf(), c.placed);
        EXPECT_EQ(menu->checkMultiplayer, c.stillWaiting);
        if (c.placed) {
            EXPECT_EQ(menu->buttonMultiplayer->transform()->position(), start);
            EXPECT_NEAR(Y(menu->buttonStart), start.y + row, 1e-4f);
            ASSERT_TRUE(menu->multiplayerPromoConfig);
            EXPECT_EQ(menu->multiplayerPromoConfig->installLink, "https://127.0.0.1/store/online");
        } else {
            // A refusal must leave the layout untouched as well: no gap where the button would
            // have been.
            EXPECT_EQ(menu->buttonStart->transform()->position(), start);
            EXPECT_FALSE(menu->multiplayerPromoConfig);
        }
    }
}

TEST_F(AdsMultiplayerPromoTest, TheButtonWaitsUntilTheStartButtonHasBeenMovedIntoPlace) {
    MainMenu* menu = OpenMenu(PlatformProfile::GooglePlayPhone(), true, kOnline);
    ASSERT_TRUE(menu);
    // A marker that moves the start button down by one unit after half a second.
    GameObject* marker = GameObject::Create("Place", menu->buttonStart->transform());
    marker->transform()->SetLocalPosition({0, -1, 0});
    // Read now, because the marker is a child of the start button and will itself travel down once
    // the button moves.
    const float placedY = marker->transform()->position().y;
    marker->AddComponent<ChangeParentPosition>()->delay = 0.5f;
    // Ten frames have to stay short of the half-second delay, and the fifty in total have to go
    // past it.
    RunFrames(10);
    EXPECT_FALSE(menu->buttonMultiplayer->activeSelf());
    EXPECT_TRUE(menu->checkMultiplayer);
    RunFrames(40);
    ASSERT_TRUE(menu->buttonMultiplayer->activeSelf());
    // The multiplayer button takes the height the start button was moved to, not the one it had
    // when the scene loaded.
    EXPECT_NEAR(Y(menu->buttonMultiplayer), placedY, 1e-4f);
}

TEST_F(AdsMultiplayerPromoTest, ItsPageShowsTheOnlineGameAndClosesBackToTheMainScreen) {
    MainMenu* menu = OpenMenu(PlatformProfile::GooglePlayPhone(), true, std::string(kOther) + kOnline);
    ASSERT_TRUE(menu);
    RunFrames(5);
    ASSERT_TRUE(menu->buttonMultiplayer->activeSelf());
    ASSERT_TRUE(menu->gamePromoScreen);
    GameObject* page = menu->gamePromoScreen.get();
    auto* screen = page->GetComponentInChildren<GamePromoScreen>(true);
    ASSERT_TRUE(screen);
    auto* close = page->GetComponentInChildren<MUI_click_ShowHideObjects>(true);
    // The list must not be empty, as its first element is read again at the end.
    ASSERT_TRUE(close && !close->objectToShow.empty());
    // The close button was set to show something else: the menu takes its place while the page is open.
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    elsewhere->SetActive(false);
    close->SetObjectToShow(elsewhere);

    menu->buttonMultiplayer->SendMessage("Click");
    RunFrames(2);
    EXPECT_FALSE(menu->mainScreen->activeSelf());
    EXPECT_TRUE(page->activeInHierarchy());
    // Harbour Patrol comes first in this catalogue, so these checks fail if the page merely shows
    // the first entry.
    ASSERT_TRUE(screen->gameInfo);
    EXPECT_EQ(screen->gameInfo->ID, "ZelvanithOnline");
    EXPECT_EQ(screen->title->text(), "Zelvanith Online");
    EXPECT_TRUE(screen->buttonInstall->activeSelf());

    close->gameObject()->SendMessage("Click");
    RunFrames(2);
    EXPECT_TRUE(menu->mainScreen->activeSelf());
    EXPECT_FALSE(page->activeInHierarchy());
    // The borrowed close button must lead to the main screen without opening its usual target, and
    // must have that target back afterwards. Otherwise it would go on leading to the menu wherever
    // else the page is used.
    EXPECT_FALSE(elsewhere->activeSelf());
    EXPECT_EQ(close->objectToShow[0].get(), elsewhere);
}

}  // namespace
