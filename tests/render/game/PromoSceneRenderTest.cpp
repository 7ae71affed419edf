// The cross-promotion objects drawn offscreen with a catalogue from the local HTTPS server: the icon
// rotates through the linked games, the list shows linked and link-less records, a link-only game's
// tap reaches the URL opener, and a game page shows its still frame, then the trailer's decoded
// frames, then its screenshot. The main menu places the same objects and hands the catalogue the
// remote config's address.
#include <chrono>
#include <filesystem>
#include <unistd.h>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

#include "ads/GamePromoScreen.h"
#include "ads/GamePromoVideoPlayer.h"
#include "ads/GamesPromoConfig.h"
#include "ads/GamesPromoIcon.h"
#include "ads/GamesPromoListScreen.h"
#include "ads/GamesPromoRootScreen.h"
#include "core/config/GameConfig.h"
#include "core/platform/Platform.h"
#include "engine/device/Device.h"
#include "engine/net/Http.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/SceneManager.h"
#include "engine/video/VideoPlayback.h"
#include "menus/MainMenu.h"
#include "render/RenderFixture.h"
#include "support/TempDataFolder.h"
#include "ui/Fade.h"
#include "support/TestHttpsServer.h"
#include "support/TestTrailer.h"

using namespace eng;

namespace {

// Encodes a w by h picture of one flat colour. Because every texel is the same, a test may sample
// anywhere in it, whatever the scaling or row order. The bytes go into a std::string since that is
// what the file table and the HTTP response body hold.
std::string Png(Color c, int w, int h) {
    Texture2D t(w, h, TextureFormat::RGBA32, false);
    t.SetPixels(std::vector<Color>(static_cast<size_t>(w) * h, c));
    auto bytes = t.EncodeToPNG();
    return std::string(bytes.begin(), bytes.end());
}

// The colours lie far apart, so a sampled pixel tells which picture is shown: the icons A and B
// differ by 0.65 in red and in blue, against tolerances of about 0.05.
const Color kIconA(0.85f, 0.2f, 0.2f, 1), kIconB(0.2f, 0.3f, 0.85f, 1), kIconC(0.6f, 0.6f, 0.6f, 1);
const Color kStill(0.9f, 0.6f, 0.1f, 1), kScreen(0.15f, 0.7f, 0.3f, 1);

// The certificate authority, the server and its files are made once for the suite, while the hooks
// into the engine are set for each test. The tests drive the real download path and then read both
// object state and drawn pixels.
class PromoSceneRenderTest : public RenderTest {
protected:
    static constexpr int kW = 640, kH = 360;
    static inline zeltest::TestCa* ca = nullptr;
    // Built from `ca`, so it is created after it and deleted before it.
    static inline zeltest::TestHttpsServer* server = nullptr;
    static inline std::map<std::string, std::string> files;
    // Held by the request handler while it looks up and copies a file. The table is filled before
    // the server starts, so the setup code takes no lock.
    static inline std::mutex mutex;
    // The addresses handed to the URL opener, in order. It belongs to the fixture object, which is
    // new for each test, so it starts empty.
    std::vector<std::string> opened;

    static void SetUpTestSuite() {
        RenderTest::SetUpTestSuite();
        // The process id keeps test processes running side by side from writing the same file.
        const std::string trailer = (std::filesystem::temp_directory_path() / ("zel-promo-render-trailer-" + std::to_string(getpid()) + ".mkv")).string();
        zeltest::WriteTestTrailer(trailer, 64, 36, 20, 10);
        std::ifstream in(trailer, std::ios::binary);
        // Stream buffer iterators copy the raw bytes; formatted reading would skip those that look
        // like white space. Once they are in memory the file on disk can go.
        files["trailer.mkv"].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        std::filesystem::remove(trailer);
        files["icon_a.png"] = Png(kIconA, 32, 32);
        files["icon_b.png"] = Png(kIconB, 32, 32);
        files["icon_c.png"] = Png(kIconC, 32, 32);
        files["still.png"] = Png(kStill, 64, 36);
        files["s1.png"] = Png(kScreen, 64, 36);
        // The first record has a link but no description; the second has a description, a
        // screenshot and a store link but no trailer, so its page has nothing to show before the
        // screenshot.
        files["online.txt"] =
            "ID=harbour\nTitle_EN=Harbour Patrol\nIcon=icon_b.png\nOpenLink=https://127.0.0.1/harbour\n"
            "ID=ZelvanithOnline\nTitle_EN=Zelvanith Online\nDescr_EN=Fly with other pilots.\nIcon=icon_a.png\n"
            "Screen=s1.png\nGoogleLink=https://127.0.0.1/store/online\n";
        // Three records for three cases: `skies` has a description, a still, a trailer and a
        // screenshot, `harbour` has just a link, and `old` has the link `null`, which counts as
        // none. The doubled backslash puts a literal backslash and n into the file, so the three
        // lines of Info_EN stay within one line of the list.
        files["list.txt"] =
            "ShowIconTime=1\n"
            "ID=skies\nTitle_EN=Skies of Steel\nInfo_EN=Fly the heavy bombers\\nover the northern sea\\nand home again\n"
            "Descr_EN=Take a squadron of heavy bombers across the northern sea, through flak and fighters, and bring "
            "them home.\nIcon=icon_a.png\nScreen=s1.png\nVideoStillFrame=still.png\nVideoUrl=trailer.mkv\n"
            "OpenLink=https://127.0.0.1/skies\n"
            "ID=harbour\nTitle_EN=Harbour Patrol\nInfo_EN=Guard the harbour\nIcon=icon_b.png\nOpenLink=https://127.0.0.1/harbour\n"
            "ID=old\nTitle_EN=Old Times\nInfo_EN=No longer offered\nIcon=icon_c.png\nOpenLink=null\n";
        ca = new zeltest::TestCa("Zelvanith Promo Render CA");
        server = new zeltest::TestHttpsServer(*ca);
        // The part of the path after /promo/ is the key into `files`, so /promo/icon_a.png serves
        // "icon_a.png". A name that isn't in the table gets a 404.
        server->server().Get(R"(/promo/(.+))", [](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            auto it = files.find(req.matches[1]);
            if (it == files.end()) {
                res.status = 404;
                return;
            }
            res.set_content(it->second, "application/octet-stream");
        });
        server->Start();
    }
    static void TearDownTestSuite() {
        // The client stops first, so that no request is still running against the server when it
        // is deleted.
        Http::Shutdown();
        delete server;
        delete ca;
        RenderTest::TearDownTestSuite();
    }
    void SetUp() override {
        RenderTest::SetUp();
        HookUp();
    }
    // Can be called again within a test: it sets the CA file, the opener and the catalogue's
    // callbacks anew and leaves `opened` as it is.
    void HookUp() {
        // The server's certificate comes from the test CA, so the client has to be given that CA
        // before its first request.
        Http::SetCaFile(ca->pemPath());
        // Records the address and reports success, so no browser starts. It captures the fixture,
        // which is why TearDown must remove it before the fixture is destroyed.
        Device::SetUrlOpenerForTests([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        // Captured by value below, because the callback is still used after this function has
        // returned.
        const std::string listUrl = server->Url("/promo/list.txt");
        GamesPromoConfig::Init([] { return std::string("EN"); }, nullptr,
                               [listUrl](const std::string& k) {
                                   if (k == "GamesPromoNewFile") return listUrl;
                                   if (k == "GamesPromoNewVer") return std::string("1");
                                   // "own" equals none of the IDs in the lists. A key not named
                                   // here reads as an empty string.
                                   return k == "GameID" ? std::string("own") : std::string();
                               },
                               [](const std::string&) { return TwoStringArrays(); });
    }
    void TearDown() override {
        Device::SetUrlOpenerForTests(nullptr);
        Http::SetCaFile("");
        GamesPromoConfig::ResetForTests();
        // Back to the size the base fixture works with, since the tests here switch to a 640 by
        // 360 screen.
        RenderSystem::SetScreenSize(kSize, kSize);
        RenderTest::TearDown();
    }
    /// Runs frames (with a little wall time for the local server) until `done`, at most `frames`.
    static bool RunUntil(const std::function<bool()>& done, int frames = 900) {
        // The condition is tested before each frame, so nothing runs if it already holds, and once
        // more after the last. With a sleep of 2 ms per frame, 900 frames last at least 1.8 s,
        // enough for a download or for one turn of an icon whose ShowIconTime is 1.
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Engine::RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    // Reads the texture set on the icon's material, not the screen, so it works while the icon is
    // hidden or covered. Without a Texture2D it gives transparent black, which is none of the icon
    // colours.
    static Color IconColor(GamesPromoIcon* icon) {
        auto tex = std::dynamic_pointer_cast<Texture2D>(icon->iconGame->material()->GetTexture("_MainTex"));
        return tex ? tex->GetPixel(4, 4) : Color(0, 0, 0, 0);
    }
};

TEST_F(PromoSceneRenderTest, IconListLinkPageAndTrailer) {
    RenderSystem::SetScreenSize(kW, kH);
    SceneManager::LoadScene("promo_test");
    Engine::RunFrame();
    GamesPromoIcon* icon = GameObject::FindObjectsOfType<GamesPromoIcon>(true).at(0);
    // The index is negative until there is an icon to show, so both conditions are needed before
    // the colour is read.
    ASSERT_TRUE(RunUntil([&] { return icon->currentIconIndex >= 0 && icon->root->activeSelf(); }));

    // The icon rotates through the two linked games; the link-less one is left out.
    ASSERT_EQ(icon->games.size(), 2u);
    EXPECT_TRUE(Near(IconColor(icon), kIconA));
    ASSERT_TRUE(RunUntil([&] { return icon->currentIconIndex == 1; }, 900));
    EXPECT_TRUE(Near(IconColor(icon), kIconB));
    // With two games, coming back to index 0 after 1 shows that the rotation wraps round. It also
    // leaves icon A in place for the capture.
    ASSERT_TRUE(RunUntil([&] { return icon->currentIconIndex == 0; }, 900));
    GamesPromoConfig::ShowIconTime = 1e6f;  // the rotation runs on wall time: hold it for the capture
    Engine::RunFrame();
    auto iconShot = RenderSystem::CaptureScreen();
    ASSERT_TRUE(iconShot);
    EXPECT_TRUE(Near(UiPixel(*iconShot, 7.2f, 3.6f), kIconA, 0.05f));

    // The window opens on the list: three records, the link-less one without buttons.
    icon->OnClickIcon();
    auto* root = GameObject::FindObjectsOfType<GamesPromoRootScreen>(true).at(0);
    auto* list = GameObject::FindObjectsOfType<GamesPromoListScreen>(true).at(0);
    ASSERT_TRUE(RunUntil([&] { return root->started; }, 10));
    for (int i = 0; i < 10; ++i) Engine::RunFrame();
    // Passing false leaves out inactive objects, so this counts the rows the player would see.
    auto items = GameObject::FindObjectsOfType<GamesPromoItem>(false);
    ASSERT_EQ(items.size(), 3u);
    // Keyed by title, so the checks don't depend on the order in which the objects are found.
    std::map<std::string, GamesPromoItem*> byTitle;
    for (auto* it : items) byTitle[it->title->text()] = it;
    // Must come before the lookups below: operator[] would insert a null pointer for a missing
    // title, and the next step would dereference it.
    ASSERT_TRUE(byTitle.count("Old Times") && byTitle.count("Harbour Patrol") && byTitle.count("Skies of Steel"));
    EXPECT_FALSE(byTitle["Old Times"]->buttonLink->activeSelf());
    EXPECT_FALSE(byTitle["Old Times"]->buttonInstall->activeSelf());
    EXPECT_TRUE(byTitle["Harbour Patrol"]->buttonLink->activeSelf());
    // The record has three lines of info; the row keeps the first two.
    EXPECT_EQ(byTitle["Skies of Steel"]->info->text(), "Fly the heavy bombers\nover the northern sea");
    auto listShot = RenderSystem::CaptureScreen();
    ASSERT_TRUE(listShot);
    ExpectMatchesReference(*listShot, "promo_list");

    // A game with no description: its link opens in the browser, through the URL opener only.
    list->OnClickLink(1);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://127.0.0.1/harbour"}));
    list->OnClickLink(7);  // outside the catalogue: ignored
    EXPECT_EQ(opened.size(), 1u);

    // A game with a description: its page, with the trailer's still frame and the play button.
    list->OnClickLink(0);
    auto* page = GameObject::FindObjectsOfType<GamePromoScreen>(true).at(0);
    ASSERT_TRUE(RunUntil([&] { return page->gameObject()->activeSelf() && page->currentScreenshotLoaded; }));
    Engine::RunFrame();
    // Index -1 stands for the trailer's still frame; the screenshots count from 0.
    EXPECT_EQ(page->currentScreenshotIndex, -1);
    EXPECT_TRUE(page->buttonPlayVideo->activeSelf());
    auto pageShot = RenderSystem::CaptureScreen();
    ASSERT_TRUE(pageShot);
    // The same point is read again at the end of the test, where it must have changed from the
    // still's colour to the screenshot's.
    EXPECT_TRUE(Near(UiPixel(*pageShot, -2.5f, -0.2f), kStill, 0.05f));
    ExpectMatchesReference(*pageShot, "promo_page");

    // The trailer: fetched into the cache, decoded, and its pictures drawn on the panel.
    page->OnClickPlayVideo();
    GamePromoVideoPlayer* video = page->videoPlayer.get();
    ASSERT_TRUE(video);
    // `player` is tested before its time is read, as it can still be null while the trailer loads.
    // Waiting past 0.32 s means that playback has moved beyond the first pictures.
    ASSERT_TRUE(RunUntil([&] { return video->playing && video->player && video->player->time() > 0.32; }));
    EXPECT_FALSE(page->buttonNext->activeSelf());
    auto trailerShot = RenderSystem::CaptureScreen();
    ASSERT_TRUE(trailerShot);
    // Ten pictures a second, rounded down: a time of 0.34 s gives 3.4, so picture 3. The time is
    // read right after the capture with no frame run between, so that it matches what was drawn.
    const int frame = static_cast<int>(video->player->time() * 10);
    const auto want = zeltest::TrailerFrameColor(frame);
    EXPECT_TRUE(Near(UiPixel(*trailerShot, -3.2f, 1.6f), Color(want.r / 255.0f, want.g / 255.0f, want.b / 255.0f, 1), 0.06f))
        << "frame " << frame;
    ExpectMatchesReference(*trailerShot, "promo_trailer", 0.1f);

    // At its end the replay button shows, and next leads to the screenshot.
    ASSERT_TRUE(RunUntil([&] { return video->videoFinished; }, 300));
    // One more frame lets the page react to the end of the trailer before its buttons are checked.
    Engine::RunFrame();
    EXPECT_TRUE(page->buttonNext->activeSelf());
    page->OnClickNextScreenshot();
    // Next moves the index from -1 to 0. The load flag is waited for as well, since the screenshot
    // has to be fetched.
    ASSERT_TRUE(RunUntil([&] { return page->currentScreenshotLoaded && page->currentScreenshotIndex == 0; }));
    Engine::RunFrame();
    auto screenShot = RenderSystem::CaptureScreen();
    ASSERT_TRUE(screenShot);
    EXPECT_TRUE(Near(UiPixel(*screenShot, -2.5f, -0.2f), kScreen, 0.05f));
}

TEST_F(PromoSceneRenderTest, TheMainMenuShowsTheIconAndItsWindowInPlaceOfTheMainScreen) {
    zeltest::TempDataFolder data;  // resets every hook, so they are set again
    HookUp();
    // Drops the callbacks that HookUp has just set while keeping its CA file and opener. The check
    // for a config callback further down then proves that the menu installed one itself.
    GamesPromoConfig::ResetForTests();  // the main menu hands over its own
    GameConfig::Initialize();
    // Added after Initialize and ahead of the entries already there, so a search from the front
    // meets these values first. It has to happen before the menu scene loads and asks for them.
    GameConfig::configValues.insert(GameConfig::configValues.begin(),
                                    {{"GamesPromoNewFile", server->Url("/promo/list.txt")}, {"GamesPromoNewVer", "1"},
                                     {"GameID", "own"}});
    RenderSystem::SetScreenSize(kW, kH);
    SceneManager::LoadScene("menu");
    Engine::RunFrame();
    MainMenu* menu = MainMenu::instance.get();
    ASSERT_TRUE(menu);
    ASSERT_TRUE(GamesPromoConfig::GameConfig_GetConfigValue);
    auto icons = GameObject::FindObjectsOfType<GamesPromoIcon>(true);
    ASSERT_EQ(icons.size(), 1u);
    GamesPromoIcon* icon = icons[0];
    // As a child of the main screen the icon disappears along with it when the window opens.
    EXPECT_TRUE(icon->transform()->IsChildOf(menu->mainScreen->transform()));
    ASSERT_TRUE(RunUntil([&] { return icon->currentIconIndex >= 0 && icon->root->activeInHierarchy(); }));
    ASSERT_TRUE(RunUntil([&] { return icon->currentIconIndex == 1; }, 900));
    // Held before the wait for the fade: that wait may take up to 900 frames, long enough for the
    // icon to turn away from B.
    GamesPromoConfig::ShowIconTime = 1e6f;
    // The fade lies over the picture and would darken the sampled colours.
    ASSERT_TRUE(RunUntil([&] { return Fade::GetVal() <= 0; }, 900));
    Engine::RunFrame();
    auto mainShot = RenderSystem::CaptureScreen();
    ASSERT_TRUE(mainShot);
    EXPECT_TRUE(Near(UiPixel(*mainShot, 7.4f, 3.0f), kIconB, 0.05f));
    ExpectMatchesReference(*mainShot, "menu_promo_icon");

    // The window takes the main screen's place and gives it back on close.
    icon->OnClickIcon();
    auto* root = GameObject::FindObjectsOfType<GamesPromoRootScreen>(true).at(0);
    ASSERT_TRUE(RunUntil([&] { return root->started; }, 10));
    for (int i = 0; i < 10; ++i) Engine::RunFrame();
    EXPECT_FALSE(menu->mainScreen->activeSelf());
    EXPECT_EQ(GameObject::FindObjectsOfType<GamesPromoItem>(false).size(), 3u);
    auto listShot = RenderSystem::CaptureScreen();
    ASSERT_TRUE(listShot);
    ExpectMatchesReference(*listShot, "menu_promo_list");
    root->OnClickClose();
    Engine::RunFrame();
    EXPECT_TRUE(menu->mainScreen->activeSelf());
    EXPECT_FALSE(root->gameObject()->activeSelf());
}

// A phone build whose catalogue holds the online game: the multiplayer button takes the start
// button's row, and its page shows the game with its screenshot and closes back to the main screen.
TEST_F(PromoSceneRenderTest, TheMultiplayerButtonAndItsPage) {
    zeltest::TempDataFolder data;
    // Set before the menu loads, so that the menu is built for a phone.
    Platform::ResetForTests(PlatformProfile::GooglePlayPhone());
    HookUp();
    GamesPromoConfig::ResetForTests();
    GameConfig::Initialize();
    GameConfig::configValues.insert(GameConfig::configValues.begin(),
                                    {{"GamesPromoNewFile", server->Url("/promo/online.txt")}, {"GamesPromoNewVer", "2"},
                                     {"GameID", "own"}, {"ShowMultiplayerButton", "1"}});
    RenderSystem::SetScreenSize(kW, kH);
    SceneManager::LoadScene("menu");
    Engine::RunFrame();
    MainMenu* menu = MainMenu::instance.get();
    ASSERT_TRUE(menu);
    // The button depends on the downloaded catalogue, so it may appear some frames after the scene
    // has loaded.
    ASSERT_TRUE(RunUntil([&] { return menu->buttonMultiplayer->activeSelf(); }, 900));
    ASSERT_TRUE(RunUntil([&] { return Fade::GetVal() <= 0; }, 900));
    GamesPromoConfig::ShowIconTime = 1e6f;
    Engine::RunFrame();
    auto mainShot = RenderSystem::CaptureScreen();
    ASSERT_TRUE(mainShot);
    ExpectMatchesReference(*mainShot, "menu_multiplayer");

    // Sent as a message to the button object, so the button's own link to its page is tested too.
    menu->buttonMultiplayer->SendMessage("Click");
    auto* page = menu->gamePromoScreen->GetComponentInChildren<GamePromoScreen>(true);
    ASSERT_TRUE(page);
    // This record has no trailer, so the page goes straight to screenshot 0 instead of starting at
    // -1.
    ASSERT_TRUE(RunUntil([&] { return page->currentScreenshotLoaded && page->currentScreenshotIndex == 0; }));
    Engine::RunFrame();
    auto pageShot = RenderSystem::CaptureScreen();
    ASSERT_TRUE(pageShot);
    EXPECT_TRUE(Near(UiPixel(*pageShot, -2.5f, -0.2f), kScreen, 0.05f));
    ExpectMatchesReference(*pageShot, "menu_multiplayer_page");
    page->OnInstall();
    // Under the phone profile the install button opens the record's GoogleLink. Comparing the
    // whole list also shows that nothing else was opened during the test.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://127.0.0.1/store/online"}));
}

}  // namespace
