// The promotion catalogue: its line format, the language rule, records and their links, the limits
// on what a download can make the game keep, and the download with its cache (local HTTPS server).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "ads/GamesPromoConfig.h"
#include "core/platform/Platform.h"
#include "engine/base/Log.h"
#include "engine/io/KeyValueStore.h"
#include "engine/net/Http.h"
#include "support/SceneTestSupport.h"
#include "support/TestHttpsServer.h"

namespace {

class GamesPromoConfigTest : public SceneTest {
protected:
    // The hooks read lang and remote through this on each call, so a test changes the player's
    // language or the remote config by assigning to them.
    std::string lang = "EN";
    ConfigLines remote;

    void SetUp() override {
        SceneTest::SetUp();
        // Downloaded catalogues are cached in this store, so one left by an earlier test would be
        // found in place of a download.
        eng::PlainStore::Instance().DeleteAll();
        HookUp();
    }
    // Installs the hooks again after GamesPromoConfig::ResetForTests, which drops them. The
    // lambdas capture the fixture, so they must not be called after the test has ended.
    void HookUp() {
        GamesPromoConfig::Init([this] { return lang; }, nullptr,
                               [this](const std::string& k) { return GameConfig::GetConfigValue(remote, k); },
                               [this](const std::string& p) { return GameConfig::GetConfigKeysAndValuesStartingWith(remote, p); });
    }
    const std::vector<GamesPromoConfig::GameInfo>& Read(const std::string& text,
                                                         const std::string& path = "https://127.0.0.1/promo/list.txt") {
        GamesPromoConfig::configPath = path;
        GamesPromoConfig::ReadConfig(text);
        // This is the shared static list, not a copy, so check it before the next Read.
        return *GamesPromoConfig::games;
    }
};

TEST_F(GamesPromoConfigTest, LanguageRuleTakesThePlayersLineOverEnglishWhereverItStands) {
    struct Case {
        const char* what;
        const char* lang;
        const char* lines;
        const char* title;
    };
    // The player's codes GE and UA stand for the catalogue's DE and UK. The pairing goes one way
    // and replaces nothing else: a player with DE looks for DE, so Title_GE is passed over and the
    // English line is taken. The first two rows differ just in line order, which must not matter.
    const Case cases[] = {
        {"GE player, DE after EN", "GE", "Title_EN=Sky\nTitle_DE=Himmel", "Himmel"},
        {"GE player, DE before EN", "GE", "Title_DE=Himmel\nTitle_EN=Sky", "Himmel"},
        {"no line of the player's language", "PL", "Title_FR=Ciel\nTitle_EN=Sky", "Sky"},
        {"case of the code does not matter", "pl", "Title_PL=Niebo\nTitle_en=Sky", "Niebo"},
        {"UA player takes UK", "UA", "Title_UK=Nebo\nTitle_EN=Sky", "Nebo"},
        {"the pairs are exact: a DE player does not take GE", "DE", "Title_GE=Himmel\nTitle_EN=Sky", "Sky"},
        {"plain Title is taken as it is", "DE", "Title=Sky", "Sky"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        lang = c.lang;
        // The ID opens a record and the link keeps it in the list, since a record without a usable
        // link is dropped. That leaves the title as the one thing that varies.
        const auto& games = Read(std::string("ID=a\nOpenLink=https://127.0.0.1/a\n") + c.lines);
        ASSERT_EQ(games.size(), 1u);
        EXPECT_EQ(games[0].title, c.title);
    }
}

TEST_F(GamesPromoConfigTest, RecordsTheirFilesAndLinks) {
    // The phone profile decides which store keys count: the Google bundle and link are taken, and
    // a record with nothing but a SteamLink has no link here.
    Platform::ResetForTests(PlatformProfile::GooglePlayPhone());
    // The game's own ID, which the catalogue writes as "own": the comparison ignores case, and the
    // game does not advertise itself.
    remote = {{"GameID", "Own"}};
    // Five records go in and three come out: "own" is this game and "nolink" has no link for this
    // platform. The text starts with a UTF-8 byte order mark and uses CRLF line ends, and neither
    // may end up in a key or value.
    const auto& games = Read(
        "\xEF\xBB\xBF// the catalogue\r\n"
        "NewGameID=skies2\r\n"
        "ID=first\r\nOpenLink=https://127.0.0.1/first\r\n"  // before nothing new: not new
        "ID=skies2\r\nTitle_EN=Skies\r\nInfo_EN=one\\ntwo\r\nIcon=icons/a.png\r\nScreen=s1.png\r\nScreen=s2.png\r\n"
        "VideoUrl=https://127.0.0.1/v/trailer.webm\r\nVideoStillFrame=still.png\r\nVideoVolume=0,5\r\n"
        "GoogleBundleID=com.skies\r\nGoogleLink=https://127.0.0.1/store\r\nSteamLink=https://127.0.0.1/steam\r\n"
        "ID=own\r\nOpenLink=https://127.0.0.1/own\r\n"
        "ID=nolink\r\nSteamLink=https://127.0.0.1/steam\r\n"
        "ID=nulled\r\nOpenLink=null\r\nVideoUrl=bare.webm\r\n");
    ASSERT_EQ(games.size(), 3u);
    EXPECT_EQ(games[0].ID, "first");
    EXPECT_FALSE(games[0].isNew);
    const auto& g = games[1];
    EXPECT_TRUE(g.isNew);
    EXPECT_EQ(g.title, "Skies");
    // The catalogue holds a backslash and an n, as a value cannot span lines; reading turns the
    // pair into a line break.
    EXPECT_EQ(g.info, "one\ntwo");
    // icons/a.png is cut to icons, then gets the list's folder in front. Web addresses such as
    // VideoUrl keep their slashes.
    EXPECT_EQ(g.iconFile, "https://127.0.0.1/promo/icons");  // a "/" in a value starts a comment
    EXPECT_EQ(g.screensFiles, (std::vector<std::string>{"https://127.0.0.1/promo/s1.png", "https://127.0.0.1/promo/s2.png"}));
    EXPECT_EQ(g.videoUrl, "https://127.0.0.1/v/trailer.webm");
    EXPECT_EQ(g.videoStillFrameFile, "https://127.0.0.1/promo/still.png");
    EXPECT_FLOAT_EQ(g.videoVolume, 1);  // "0,5" reads as 5 (a thousands separator), clamped to 1
    EXPECT_EQ(g.boundleID, "com.skies");
    EXPECT_EQ(g.installLink, "https://127.0.0.1/store");
    EXPECT_EQ(games[2].ID, "nulled");
    // The word null as a link reads as an empty link, yet the record stays in the list.
    EXPECT_EQ(games[2].openLink, "");
    EXPECT_EQ(games[2].videoUrl, "https://127.0.0.1/promo/bare.webm");
    EXPECT_EQ(GamesPromoConfig::NewGameID, "skies2");
}

TEST_F(GamesPromoConfigTest, SettingsTheRemoteConfigAndTheCatalogueGive) {
    struct Case {
        const char* what;
        ConfigLines remote;
        const char* text;
        const char* newGameId;
        float showIconTime;
        int popupDelay;
        bool switchIcons;
    };
    // Precedence differs by key: for NewGameID the remote config beats the catalogue, while for
    // PopupDelayTime the catalogue's 5 beats the remote 9. ShowIconTime reads "2,5" as 2.5, unlike
    // VideoVolume, and has a floor of 0.5, so 0.01 is raised to it. NaN, inf and letters are
    // ignored and the default of 3 stays.
    const Case cases[] = {
        {"defaults", {}, "", "", 3, 3, false},
        {"two NewGameID lines: the first counts", {}, "NewGameID=a\nNewGameID=b", "a", 3, 3, false},
        {"the remote config's NewGameID wins", {{"GamesPromo_NewGameID", "r"}}, "NewGameID=a", "r", 3, 3, false},
        {"the catalogue's settings win over the remote config's", {{"GamesPromo_PopupDelayTime", "9"}},
         "PopupDelayTime=5", "", 3, 5, false},
        {"a comma is read as a point", {}, "ShowIconTime=2,5", "", 2.5f, 3, false},
        {"numbers that do not parse leave the setting", {}, "ShowIconTime=NaN\nPopupDelayTime=x\nShowIconTime=inf", "", 3, 3, false},
        {"a rotation too fast to see is slowed down", {}, "ShowIconTime=0.01", "", 0.5f, 3, false},
        {"switch", {}, "SwitchIconsWhenNewGame=1", "", 3, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The settings are statics, so without a reset a case would start from the values of the
        // one before, and the rows that expect defaults would fail. The reset also drops the
        // hooks, hence HookUp before Read.
        GamesPromoConfig::ResetForTests();
        remote = c.remote;
        HookUp();
        Read(c.text);
        EXPECT_EQ(GamesPromoConfig::NewGameID, c.newGameId);
        EXPECT_FLOAT_EQ(GamesPromoConfig::ShowIconTime, c.showIconTime);
        EXPECT_EQ(GamesPromoConfig::PopupDelayTime, c.popupDelay);
        EXPECT_EQ(GamesPromoConfig::SwitchIconsWhenNewGame, c.switchIcons);
    }
}

TEST_F(GamesPromoConfigTest, BadLinesAreLoggedAndTheLimitsHold) {
    // The two bad lines stand first to show that they are skipped with a message and do not stop
    // the records after them.
    std::string text = "broken line\nWhatever=1\n";
    for (int i = 0; i < 60; ++i) text += "ID=g" + std::to_string(i) + "\nOpenLink=https://127.0.0.1/" + std::to_string(i) + "\n";
    // These lines and the title belong to the record opened last, g59.
    for (int i = 0; i < 25; ++i) text += "Screen=s" + std::to_string(i) + ".png\n";
    text += "Title=" + std::string(3000, 'x') + "\nVideoVolume=1e39\n";
    eng::LogCapture cap;
    const auto& games = Read(text);
    EXPECT_TRUE(cap.Contains("GamesPromo: Incorrect config line num 2 without = : broken line"));
    EXPECT_TRUE(cap.Contains("GamesPromo: Unknown config key Whatever=1"));
    ASSERT_EQ(games.size(), GamesPromoConfig::kMaxGames);
    // Of the 60 records g0 to g59 the first 50 are kept; later ones are dropped and do not push
    // out earlier ones.
    EXPECT_EQ(games.back().ID, "g49");
    // The last record was dropped by the cap; read it alone to see its own limits.
    const auto& one = Read("ID=x\nOpenLink=https://127.0.0.1/x\n" + text.substr(text.find("Screen=s0")));
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].screensFiles.size(), GamesPromoConfig::kMaxScreens);
    // The limit counts code points, while size() counts bytes. The two agree here because x is a
    // single byte.
    EXPECT_EQ(one[0].title.size(), GamesPromoConfig::kMaxValueCodePoints);
    // 1e39 is beyond the range of a float, and the volume must still end up in range, at 1.
    EXPECT_FLOAT_EQ(one[0].videoVolume, 1);
    // One byte over the limit refuses the whole text. The record read just before is gone too: the
    // list exists but is empty, whereas a failed download leaves no list at all.
    EXPECT_EQ(GamesPromoConfig::ReadConfig(std::string(GamesPromoConfig::kMaxTextBytes + 1, 'a')), 0);
    EXPECT_TRUE(GamesPromoConfig::games->empty());
}

// What the test server replies with; 404 until a test calls Serve.
struct Answer {
    int status = 404;
    std::string body;
};

class GamesPromoDownloadTest : public GamesPromoConfigTest {
protected:
    static inline zeltest::TestCa* ca = nullptr;
    static inline zeltest::TestHttpsServer* server = nullptr;
    // Guards answer and requests, which the server's handler and the test thread share.
    static inline std::mutex mutex;
    static inline Answer answer;
    static inline int requests = 0;

    static void SetUpTestSuite() {
        ca = new zeltest::TestCa("Zelvanith Promo Test CA");
        server = new zeltest::TestHttpsServer(*ca);
        server->server().Get("/promo/list.txt", [](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex);
            ++requests;
            res.status = answer.status;
            res.set_content(answer.body, "text/plain");
        });
        server->Start();
    }
    static void TearDownTestSuite() {
        // The client is shut down before the server it talks to, and the server before the CA it
        // was built from.
        eng::Http::Shutdown();
        delete server;
        delete ca;
    }
    void SetUp() override {
        GamesPromoConfigTest::SetUp();
        eng::Http::SetCaFile(ca->pemPath());
        std::lock_guard lock(mutex);
        // The counter is static, so it would otherwise carry over from the test before.
        requests = 0;
    }
    void TearDown() override {
        eng::Http::SetCaFile("");
        GamesPromoConfigTest::TearDown();
    }
    static void Serve(int status, const std::string& body) {
        std::lock_guard lock(mutex);
        // Status and body change together under the lock, so a request cannot see a new status
        // with an old body.
        answer = {status, body};
    }
    // One run of the game: fresh statics, the loader object of a new scene, until the catalogue is in.
    void RunOnce(const std::string& version) {
        // Clears the statics as a restart would but leaves the store alone, which is how a
        // catalogue cached in one run is found in the next.
        GamesPromoConfig::ResetForTests();
        // The version becomes part of the store key: version 1 is cached as GamesPromoConfigNew_1.
        remote = {{"GamesPromoNewFile", server->Url("/promo/list.txt")}, {"GamesPromoNewVer", version}};
        HookUp();
        GamesPromoConfig::GetGames();
        // Waits at least 3 seconds of real time (600 rounds of 5 ms) before giving up. initialized
        // is also set after a failed download, so error answers end the loop as well.
        for (int i = 0; i < 600 && !GamesPromoConfig::initialized; ++i) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // A failure here leaves RunOnce but not the test that called it.
        ASSERT_TRUE(GamesPromoConfig::initialized);
        eng::Object::Destroy(GamesPromoConfig::instance.get());
        // Lets the destroyed loader go, so that the next run starts with a new one.
        RunFrames(1);
    }
};

TEST_F(GamesPromoDownloadTest, CachesByVersionOnlyWhatReadsAsACatalogue) {
    auto& store = eng::PlainStore::Instance();
    // The status is 200, so the text itself has to show that it is no catalogue.
    Serve(200, "<html>maintenance</html>");
    RunOnce("1");
    EXPECT_EQ(requests, 1);
    EXPECT_FALSE(store.HasKey("GamesPromoConfigNew_1"));  // an error page is not cached

    Serve(200, "ID=a\nOpenLink=https://127.0.0.1/a\n");
    // The same version is asked for again, because the first run cached nothing under it.
    RunOnce("1");
    EXPECT_EQ(requests, 2);
    ASSERT_TRUE(GamesPromoConfig::games);
    EXPECT_EQ(GamesPromoConfig::games->size(), 1u);
    EXPECT_TRUE(store.HasKey("GamesPromoConfigNew_1"));

    RunOnce("1");
    EXPECT_EQ(requests, 2);  // the cached text, no download
    EXPECT_EQ(GamesPromoConfig::games->size(), 1u);

    Serve(200, "ID=a\nOpenLink=https://127.0.0.1/a\nID=b\nOpenLink=https://127.0.0.1/b\n");
    RunOnce("2");
    EXPECT_EQ(requests, 3);
    EXPECT_EQ(GamesPromoConfig::games->size(), 2u);
    EXPECT_TRUE(store.HasKey("GamesPromoConfigNew_2"));
    EXPECT_FALSE(store.HasKey("GamesPromoConfigNew_1"));  // the older version makes room

    Serve(500, "down");
    eng::LogCapture cap;
    RunOnce("3");
    // A null list tells a failed download from a catalogue that was read but holds no games.
    EXPECT_FALSE(GamesPromoConfig::games);
    EXPECT_TRUE(cap.Contains("GamesPromo: Finished downloading config - error"));
    EXPECT_FALSE(store.HasKey("GamesPromoConfigNew_3"));
}

TEST_F(GamesPromoDownloadTest, WithoutHooksOrAddressNothingIsAsked) {
    eng::LogCapture cap;
    // Drops the hooks SetUp installed, so that GetGames meets a game that never called Init.
    GamesPromoConfig::ResetForTests();
    GamesPromoConfig::GetGames();
    RunFrames(2);
    EXPECT_TRUE(cap.ContainsError("GamesPromo: Init not called"));
    // Cleared so that the error count at the end covers just the second half, where a missing
    // address is a plain message and not an error.
    cap.Clear();
    eng::Object::Destroy(GamesPromoConfig::instance.get());
    RunFrames(1);
    // The second half needs fresh statics as well as a fresh loader; now the hooks are there but
    // remote is empty and gives no address.
    GamesPromoConfig::ResetForTests();
    HookUp();
    GamesPromoConfig::GetGames();
    RunFrames(2);
    EXPECT_TRUE(cap.Contains("GamesPromo: no configPath"));
    EXPECT_EQ(cap.ErrorCount(), 0);  // the desktop build has no catalogue address
    EXPECT_EQ(requests, 0);
}

}  // namespace
