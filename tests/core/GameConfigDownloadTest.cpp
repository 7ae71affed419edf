// The config and language downloads against the local HTTPS test server.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "CoreServicesTestSupport.h"
#include "core/config/GameConfig.h"
#include "core/localization/Trl.h"
#include "engine/base/Log.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "support/TestHttpsServer.h"

namespace {

struct Answer {
    int status = 404;
    std::string body;
};

// The server and its certificate authority live for the whole suite, while the answers and request
// counts are cleared before each test. The request handler runs on a server thread, so both maps
// are touched only under the mutex.
class GameConfigDownloadTest : public zeltest::CoreServicesTest {
protected:
    static void SetUpTestSuite() {
        ca = new zeltest::TestCa("Zelvanith Core Test CA");
        server = new zeltest::TestHttpsServer(*ca);
        // The captured name has neither folder nor extension: a request for
        // /Zelvanith/Android/locDE.txt is looked up as "locDE", which is the key that Serve and
        // Requests take.
        server->server().Get(R"(/Zelvanith/Android/(.+)\.txt)", [](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            const std::string file = req.matches[1];
            ++requests[file];
            // A file that no test served gets the default Answer, a 404 with no body. Asking count
            // first keeps the lookup from adding an entry.
            Answer a = answers.count(file) ? answers[file] : Answer{};
            res.status = a.status;
            res.set_content(a.body, "text/plain");
        });
        server->Start();
    }
    static void TearDownTestSuite() {
        // The client stops first, then the server goes, and last the authority the server was
        // built from.
        eng::Http::Shutdown();
        delete server;
        delete ca;
    }
    void SetUp() override {
        CoreServicesTest::SetUp();
        // The server's certificate comes from the test's own authority, so the client has to be
        // given that authority's file for the HTTPS connection to be accepted.
        eng::Http::SetCaFile(ca->pemPath());
        GameConfig::SetWebFolderHost(server->Url(""));
        {
            std::lock_guard lock(mutex);
            answers.clear();
            requests.clear();
        }
        // The starting point of the tests: the built-in config has version 2, so a served one
        // needs at least 3 to be used. The German text has no tB, which lets a test see the
        // English one fill in.
        WriteResource("Localization/GameConfig.txt",
                      "GameID=Zelvanith3mobile\nConfigVersion=2\nApplicationVersion=1.0\n"
                      "loc=locEN.txt 1 English Switch?\nloc=locDE.txt 1 Deutsch Soll das Spiel Deutsch sprechen?");
        WriteResource("Localization/locEN.txt", "tA=Hello\ntB=B en\n");
        WriteResource("Localization/locDE.txt", "tA=Hallo\n");
    }
    void TearDown() override {
        eng::Http::SetCaFile("");
        CoreServicesTest::TearDown();
    }
    static void Serve(const std::string& file, int status, const std::string& body) {
        std::lock_guard lock(mutex);
        answers[file] = {status, body};
    }
    // Gives 0 for a file that was never asked for; the lookup then adds an entry, one more reason
    // for the lock.
    static int Requests(const std::string& file) {
        std::lock_guard lock(mutex);
        return requests[file];
    }
    // Creates the kept-alive component, which starts the download, and waits until it ended.
    void StartAndWaitForConfig() {
        Place("GameConfig");
        // A failed ASSERT leaves only this helper; the calling test still goes on to its own
        // checks.
        ASSERT_TRUE(RunUntil([] { return GameConfig::IsConfigDownloadAttemptFinished(); }));
    }
    // Sets up a German system whose player has the given language stored: "EN" for a game running
    // in English, "DE" for one already in German. Call it before the config download starts, which
    // is when the system language is weighed.
    static void SetSystemGerman(const std::string& chosen) {
        Trl::SetSystemLanguageForTests(eng::SystemLanguage::German);
        auto& plain = eng::PlainStore::Instance();
        plain.SetString("LastSystemLanguageID", "DE");
        plain.SetString("Language", chosen);
    }

    static inline zeltest::TestCa* ca = nullptr;
    static inline zeltest::TestHttpsServer* server = nullptr;
    static inline std::mutex mutex;
    static inline std::map<std::string, Answer> answers;
    static inline std::map<std::string, int> requests;
    static inline int callbackCalls = 0;
};

TEST_F(GameConfigDownloadTest, DownloadedConfigIsCheckedByGameIdAndVersion) {
    struct Case {
        const char* name;
        std::string body;
        bool used;
        const char* newerApp;
        const char* error;
    };
    // Using a config and reporting a newer application are separate decisions. The "lower version"
    // config is refused because 1 is below the built-in 2, yet its application version 2.0 is
    // still reported. Another game's config is refused in both respects. An equal version is
    // refused as well, since only a higher one replaces the built-in config.
    const Case cases[] = {
        {"accepted", "GameID=Zelvanith3mobile\nConfigVersion=3\nApplicationVersion=1.1\nNew=yes", true, "1.1", nullptr},
        {"other game", "GameID=SomeOtherGame\nConfigVersion=9\nApplicationVersion=5\nNew=yes", false, "",
         "GameConfig: !!! invalid gameID=SomeOtherGame on server !!!!"},
        {"no game id", "ConfigVersion=9\nNew=yes", false, "", nullptr},
        {"lower version", "GameID=Zelvanith3mobile\nConfigVersion=1\nApplicationVersion=2.0\nNew=yes", false, "2.0", nullptr},
        {"equal version", "GameID=Zelvanith3mobile\nConfigVersion=2\nNew=yes", false, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zeltest::ResetCoreServices();
        Trl::SetSystemLanguageForTests(eng::SystemLanguage::English);
        GameConfig::SetWebFolderHost(server->Url(""));
        // An accepted config is kept under this key, so it is removed to make the HasKey check
        // below speak for this case alone.
        eng::SecureStore::Instance().DeleteKey("GameConfig");
        callbackCalls = 0;
        // The unary plus turns the lambda into a plain function pointer. Such a lambda cannot
        // capture, which is why the counter is a static member.
        GameConfig::RegisterConfigValuesDownloadedCallback(+[] { ++callbackCalls; });
        Serve("GameConfig", 200, c.body);
        eng::LogCapture cap;
        StartAndWaitForConfig();
        // True for the refused configs as well: this tells that the server answered, not that the
        // content was used.
        EXPECT_TRUE(GameConfig::IsCurrentConfigDownloadConnectionSucceeded());
        EXPECT_EQ(GameConfig::GetConfigValue("New"), c.used ? "yes" : "");
        EXPECT_EQ(eng::SecureStore::Instance().HasKey("GameConfig"), c.used);
        EXPECT_EQ(callbackCalls, c.used ? 1 : 0);
        EXPECT_EQ(GameConfig::GetNewerApplicationVersionAvailable(), c.newerApp);
        if (c.error) {
            EXPECT_TRUE(cap.ContainsError(c.error));
        }
        EXPECT_TRUE(cap.Contains("GameConfig: Downloading GameConfig from: https://127.0.0.1:"));
        // Ends the engine that holds the kept-alive component, so the next case can place a new
        // one that downloads again instead of a duplicate. Init leaves a running engine for that
        // case and for TearDown.
        eng::Engine::Shutdown();
        eng::Engine::Init();
    }
}

TEST_F(GameConfigDownloadTest, AcceptedConfigServesTheNextStart) {
    Serve("GameConfig", 200, "GameID=Zelvanith3mobile\nConfigVersion=3\nNew=yes");
    StartAndWaitForConfig();
    // With the parsed config dropped too, the lookup below has to load it again, and the kept
    // version 3 wins over the built-in 2.
    GameConfig::ResetForTests();
    eng::SecureStore::ResetForTests();  // read back from the file
    EXPECT_EQ(GameConfig::GetConfigValue("New"), "yes");
}

// Nothing is served here, so the handler answers 404. That is still an answer, so the connection
// counts as succeeded while the built-in version 2 stays in use and nothing is stored.
TEST_F(GameConfigDownloadTest, NotFoundCountsAsConnectedWithNoFile) {
    eng::LogCapture cap;
    StartAndWaitForConfig();
    EXPECT_TRUE(GameConfig::IsCurrentConfigDownloadConnectionSucceeded());
    EXPECT_TRUE(cap.Contains("GameConfig: Download GameConfig connection succeeded but there is no file on server."));
    EXPECT_EQ(GameConfig::GetConfigValue("ConfigVersion"), "2");
    EXPECT_FALSE(eng::SecureStore::Instance().HasKey("GameConfig"));
}

TEST_F(GameConfigDownloadTest, UnreachableServerCountsAsFailed) {
    // Nothing is expected to listen on this port, so the connection itself fails, unlike the 404
    // in the test above.
    GameConfig::SetWebFolderHost("https://127.0.0.1:1");
    eng::LogCapture cap;
    StartAndWaitForConfig();
    EXPECT_FALSE(GameConfig::IsCurrentConfigDownloadConnectionSucceeded());
    EXPECT_TRUE(cap.Contains("GameConfig: Download GameConfig failed with error: "));
}

TEST_F(GameConfigDownloadTest, FirstSightOfTheSystemLanguageDownloadsAndSwitchesToIt) {
    SetSystemGerman("EN");
    Serve("locDE", 200, "tA=vom Server\n");
    StartAndWaitForConfig();
    // The end of the config attempt says nothing about the language file, which is fetched by a
    // request of its own, hence a second wait.
    ASSERT_TRUE(RunUntil([] { return Trl::current == "DE"; }));
    auto& plain = eng::PlainStore::Instance();
    EXPECT_EQ(Trl::Get("tA"), "vom Server");
    // Neither the served nor the built-in German text has tB, so the English text is used.
    EXPECT_EQ(Trl::Get("tB"), "B en");
    EXPECT_EQ(plain.GetString("locDE"), "tA=vom Server\n");
    EXPECT_EQ(plain.GetString("locDE_ver"), "1");
    EXPECT_EQ(plain.GetInt("locDE_available"), 1);
    EXPECT_EQ(plain.GetInt("locDE_syschecked"), 1);
    EXPECT_EQ(plain.GetString("Language"), "EN");  // switched, not stored as the player's choice
    EXPECT_FALSE(GameConfig::HaveNewLanguageInfo());
}

TEST_F(GameConfigDownloadTest, LanguageSeenBeforeIsOfferedAndAppliedWhenAccepted) {
    SetSystemGerman("EN");
    // The mark that a first sighting leaves behind, as the test above shows. With it set, the
    // language is offered to the player instead of being switched to.
    eng::PlainStore::Instance().SetInt("locDE_syschecked", 1);
    StartAndWaitForConfig();
    RunFrames(2);
    ASSERT_TRUE(GameConfig::HaveNewLanguageInfo());
    // Reading the message uses up the offer: HaveNewLanguageInfo is true before this call and
    // false after it, so it has to be asked first.
    EXPECT_EQ(GameConfig::GetNewLanguageInfoMessage(), "Soll das Spiel Deutsch sprechen?");
    EXPECT_FALSE(GameConfig::HaveNewLanguageInfo());
    EXPECT_EQ(eng::PlainStore::Instance().GetInt("locDE_available"), 1);
    GameConfig::instance->OnApplyNewLanguageChange();  // the built-in text serves, no download
    EXPECT_EQ(Trl::Get("tA"), "Hallo");
    // Accepting the offer stores the language as the player's choice, unlike the automatic switch
    // on first sight.
    EXPECT_EQ(eng::PlainStore::Instance().GetString("Language"), "DE");
    EXPECT_EQ(Requests("locDE"), 0);
}

TEST_F(GameConfigDownloadTest, LanguageInUseIsMarkedAvailableAndUpdatedWhenOfferedNewer) {
    SetSystemGerman("DE");
    // Offers German at version 4 while the built-in text is version 1, so the language file is
    // downloaded although the player already uses it.
    Serve("GameConfig", 200,
          "GameID=Zelvanith3mobile\nConfigVersion=3\nloc=locEN.txt 1 English Q\nloc=locDE.txt 4 Deutsch Frage");
    Serve("locDE", 200, "tA=Hallo v4\n");
    EXPECT_EQ(Trl::Get("tA"), "Hallo");
    StartAndWaitForConfig();
    ASSERT_TRUE(RunUntil([] { return Trl::Get("tA") == "Hallo v4"; }));
    auto& plain = eng::PlainStore::Instance();
    EXPECT_EQ(plain.GetInt("locDE_available"), 1);
    // The number comes from the config's loc line; the language file itself carries none.
    EXPECT_EQ(plain.GetString("locDE_ver"), "4");
    EXPECT_FALSE(GameConfig::HaveNewLanguageInfo());
}

TEST_F(GameConfigDownloadTest, BrokenLanguageDownloadKeepsWhatWasThere) {
    SetSystemGerman("DE");
    Serve("GameConfig", 200, "GameID=Zelvanith3mobile\nConfigVersion=3\nloc=locDE.txt 4 Deutsch Frage");
    // The status is 200, so only the content shows that this is no language file: without any "="
    // it yields no entries, and it is dropped before being stored.
    Serve("locDE", 200, "<html>not a language</html>");
    eng::LogCapture cap;
    StartAndWaitForConfig();
    ASSERT_TRUE(RunUntil([] { return Requests("locDE") == 1; }));
    // The server counts the request when it arrives; the answer reaches the game a little later.
    EXPECT_TRUE(RunUntil([&] { return cap.ContainsError("Downloaded localization file locDE has no entries"); }));
    EXPECT_FALSE(eng::PlainStore::Instance().HasKey("locDE"));
    EXPECT_EQ(Trl::Get("tA"), "Hallo");
}

}  // namespace
