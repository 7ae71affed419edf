// The trailer panel: its time text, and a trailer served by the local HTTPS server, fetched into the
// cache under a hashed name, played onto its surface to the end, with the buttons following it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

#include "ads/GamePromoVideoPlayer.h"
#include "engine/io/DataFolder.h"
#include "engine/net/Http.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TextMesh.h"
#include "engine/video/VideoPlayback.h"
#include "support/SceneTestSupport.h"
#include "support/TestHttpsServer.h"
#include "support/TestTrailer.h"

namespace {

TEST(GamePromoVideoPlayerTime, RemainingTimeText) {
    struct Case {
        double length, time;
        const char* text;
    };
    // The remaining time is cut down to whole seconds, not rounded: 65 - 0.3 leaves 64.7, shown as
    // 1:04, and 600.5 shows as 10:00. Seconds take two digits, minutes as many as they need, and a
    // remainder below zero shows as zero.
    const Case cases[] = {
        {65, 0, "-1:05"}, {65, 0.3, "-1:04"}, {600.5, 0, "-10:00"}, {9, 0, "-0:09"},
        {10, 12, "-0:00"},  // a time reported past the length
        {0, 0, "-0:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(GamePromoVideoPlayer::TimeText(c.length, c.time), c.text) << c.length << " " << c.time;
}

class GamePromoVideoPlayerTest : public SceneTest {
protected:
    // The CA, the server and the trailer bytes are made once for the whole suite. The raw pointers
    // are owned here and freed in TearDownTestSuite.
    static inline zeltest::TestCa* ca = nullptr;
    static inline zeltest::TestHttpsServer* server = nullptr;
    static inline std::string trailerBytes;
    // Counts downloads over the whole suite and is not reset between tests.
    static inline int requests = 0;
    static inline std::mutex mutex;

    static void SetUpTestSuite() {
        // The process id in the name keeps test processes running side by side from writing the
        // same file. It is removed once read, as the server answers from memory.
        const std::string path = (std::filesystem::temp_directory_path() / ("zel-promo-trailer-" + std::to_string(getpid()) + ".mkv")).string();
        zeltest::WriteTestTrailer(path);
        std::ifstream in(path, std::ios::binary);
        trailerBytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        std::filesystem::remove(path);
        ca = new zeltest::TestCa("Zelvanith Trailer Test CA");
        server = new zeltest::TestHttpsServer(*ca);
        server->server().Get("/promo/trailer.mkv", [](const httplib::Request&, httplib::Response& res) {
            // The handler runs on a thread of the server, not on the test's.
            std::lock_guard lock(mutex);
            ++requests;
            res.set_content(trailerBytes, "video/x-matroska");
        });
        server->Start();
    }
    static void TearDownTestSuite() {
        // Torn down in reverse: the HTTP client first, then the server it may still talk to, then
        // the CA the server was built from.
        eng::Http::Shutdown();
        delete server;
        delete ca;
    }
    void SetUp() override {
        SceneTest::SetUp();
        // Makes the client accept the local server's certificate, which is signed by the test's
        // own CA.
        eng::Http::SetCaFile(ca->pemPath());
    }
    void TearDown() override {
        eng::Http::SetCaFile("");
        SceneTest::TearDown();
    }
};

TEST_F(GamePromoVideoPlayerTest, ATrailerFromTheWebIsCachedThenPlaysToItsEnd) {
    auto* go = eng::GameObject::Create("VideoPlayer");
    auto* root = eng::GameObject::Create("Root", go->transform());
    root->SetActive(false);
    auto* starting = eng::GameObject::Create("Starting", root->transform());
    auto* surface = eng::GameObject::Create("Video", root->transform());
    auto* renderer = surface->AddComponent<eng::MeshRenderer>();
    // The renderer needs a material of its own, because the picture is checked through that
    // material's _MainTex.
    renderer->SetMaterial(std::make_shared<eng::Material>());
    auto* replay = eng::GameObject::Create("Replay", root->transform());
    auto* paused = eng::GameObject::Create("Paused", root->transform());
    auto* muteOn = eng::GameObject::Create("MuteOn", root->transform());
    auto* time = eng::GameObject::Create("Time", root->transform())->AddComponent<eng::TextMesh>();
    auto* p = go->AddComponent<GamePromoVideoPlayer>();
    p->root = root;
    p->startingScreen = starting;
    p->videoObject = renderer;
    p->buttonReplay = replay;
    p->buttonPaused = paused;
    p->buttonMuteOn = muteOn;
    p->textTime = time;

    GamesPromoConfig::GameInfo game;
    game.ID = "skies";
    game.videoUrl = server->Url("/promo/trailer.mkv");
    // Muted before anything is loaded, so the player has to remember it until the video starts.
    p->OnClickMute();
    p->Show(game, true);
    EXPECT_TRUE(GamePromoVideoPlayer::IsVisible());
    // IsPlaying() already holds while the starting screen is up; the field playing is waited for
    // below.
    EXPECT_TRUE(p->IsPlaying());
    EXPECT_TRUE(starting->activeSelf());
    // The download runs in real time while the frames do not wait for it, so each round also
    // sleeps: 600 rounds of 2 ms give it at least 1.2 seconds.
    for (int i = 0; i < 600 && !p->playing; ++i) {
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(p->playing);
    EXPECT_TRUE(eng::DataFolder::Exists(GamePromoVideoPlayer::CacheFileName(game.videoUrl)));
    EXPECT_FALSE(starting->activeSelf());
    EXPECT_TRUE(surface->activeSelf());
    EXPECT_EQ(renderer->material()->GetTexture("_MainTex"), p->player->texture());
    EXPECT_TRUE(muteOn->activeSelf());  // the mute state carried into the start
    RunFrames(30);
    // Between one and two seconds are left after these 30 frames; 120 more run past the end.
    EXPECT_EQ(time->text(), "-0:01");
    RunFrames(120);
    EXPECT_FALSE(p->playing);
    EXPECT_TRUE(p->videoFinished);
    EXPECT_TRUE(replay->activeSelf());
    EXPECT_FALSE(paused->activeSelf());

    // The next start reads the cached file: no second download.
    p->StartPlayer();
    // Ten frames without a sleep are enough here, since nothing has to come over the network.
    for (int i = 0; i < 10 && !p->playing; ++i) RunFrames(1);
    EXPECT_TRUE(p->playing);
    EXPECT_EQ(requests, 1);
    p->Hide();
    EXPECT_FALSE(GamePromoVideoPlayer::IsVisible());
    EXPECT_FALSE(p->playing);
}

// A file address must be refused before any request: the player logs it, stays stopped and the
// server sees nothing.
TEST_F(GamePromoVideoPlayerTest, AnAddressThatIsNotOnTheWebNeverStarts) {
    auto* go = eng::GameObject::Create("VideoPlayer");
    auto* root = eng::GameObject::Create("Root", go->transform());
    auto* starting = eng::GameObject::Create("Starting", root->transform());
    auto* p = go->AddComponent<GamePromoVideoPlayer>();
    p->root = root;
    p->startingScreen = starting;
    GamesPromoConfig::GameInfo game;
    game.videoUrl = "file:///etc/passwd";
    // Compared with the count so far, not with zero, as the other test may have run first.
    const int before = requests;
    eng::LogCapture cap;
    p->Show(game, true);
    RunFrames(10);
    EXPECT_FALSE(p->playing);
    EXPECT_TRUE(cap.Contains("#Promo: the trailer address is not a web address"));
    EXPECT_EQ(requests, before);
}

}  // namespace
