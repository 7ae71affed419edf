// Video playback of local files through FFmpeg: a trailer made for the test plays into its texture;
// addresses, playlists, lists of other files and files over the limits are refused.
#include "engine/video/VideoPlayback.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/base/TestReset.h"
#include "engine/render/Texture.h"
#include "support/TestTrailer.h"

namespace {

namespace fs = std::filesystem;

// One trailer is written for the whole suite and shared through static members, because each test
// runs on its own fixture object.
class VideoPlaybackTest : public ::testing::Test {
protected:
    static inline fs::path dir;
    static inline std::string trailer;
    static void SetUpTestSuite() {
        // The process id keeps test processes running at the same time out of each other's
        // directory, which is removed whole at the end.
        dir = fs::temp_directory_path() / ("zel-video-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        trailer = (dir / "trailer.mkv").string();
        zeltest::WriteTestTrailer(trailer);
    }
    static void TearDownTestSuite() { fs::remove_all(dir); }
    // Limits and the decoder factory are set on the class, not on a player, so a test's settings
    // must not reach the next one.
    void SetUp() override { eng::TestReset::All(); }
    void TearDown() override { eng::TestReset::All(); }
    static std::string Write(const std::string& name, const std::string& text) {
        const std::string p = (dir / name).string();
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is returned.
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    // The texture's colour away from the moving square (its top-left corner).
    static eng::Color32 Background(const eng::VideoPlayback& v) {
        const auto& t = *v.texture();
        // Rows count from the bottom: with a height of 48 this reads row 46, just below the top
        // edge.
        return eng::Color32(t.GetPixel(1, t.height() - 2));
    }
    static bool Near(eng::Color32 c, zeltest::TrailerColor want) {
        return std::abs(c.r - want.r) <= 3 && std::abs(c.g - want.g) <= 3 && std::abs(c.b - want.b) <= 3;
    }
};

TEST_F(VideoPlaybackTest, ATrailerPlaysItsFramesIntoTheTextureAndEnds) {
    ASSERT_TRUE(eng::VideoPlayback::IsSupported());
    eng::VideoPlayback v;
    int prepared = 0;
    v.prepared = [&] { ++prepared; };
    v.SetUrl(trailer);
    // The callback runs inside Prepare, so it has to be set before this call, and the first frame
    // is in the texture on return.
    ASSERT_TRUE(v.Prepare()) << v.error();
    EXPECT_EQ(prepared, 1);
    EXPECT_NEAR(v.length(), 2.0, 0.15);
    ASSERT_TRUE(v.texture());
    EXPECT_EQ(v.texture()->width(), 64);
    EXPECT_EQ(v.texture()->height(), 48);
    EXPECT_TRUE(Near(Background(v), zeltest::TrailerFrameColor(0)));
    v.Step(1.0f);
    EXPECT_TRUE(Near(Background(v), zeltest::TrailerFrameColor(0)));  // not playing yet
    v.Play();
    // The trailer shows 20 frames in 2 seconds, 0.1 s each, so 0.35 s falls within frame 3 (0.3 to
    // 0.4 s).
    for (int i = 0; i < 7; ++i) v.Step(0.05f);  // 0.35 s: frame 3 is due
    EXPECT_TRUE(Near(Background(v), zeltest::TrailerFrameColor(3)));
    EXPECT_NEAR(v.time(), 0.35, 1e-4);
    v.Pause();
    v.Step(1.0f);
    EXPECT_NEAR(v.time(), 0.35, 1e-4);
    v.Play();
    // About 33 steps cover the remaining 1.65 s; the bound of 60 keeps a player that never stops
    // from hanging the test.
    for (int i = 0; i < 60 && v.isPlaying(); ++i) v.Step(0.05f);
    EXPECT_FALSE(v.isPlaying());
    EXPECT_TRUE(Near(Background(v), zeltest::TrailerFrameColor(19)));
    v.Play();  // after the end: from the start again
    EXPECT_TRUE(v.isPlaying());
    EXPECT_NEAR(v.time(), 0, 1e-9);
    EXPECT_TRUE(Near(Background(v), zeltest::TrailerFrameColor(0)));
}

TEST_F(VideoPlaybackTest, RefusesWhatIsNotASmallLocalVideoFile) {
    struct Case {
        const char* what;
        std::string url;
        eng::VideoLimits limits;
    };
    // The limits are width, height and seconds. The trailer is 64 by 48 and 2 s long, so each of
    // the last two cases breaks one kind of limit. The "file:" address and the concatenation list
    // lead to that same playable trailer, so their refusal is due to the form of the input.
    const std::vector<Case> cases = {
        {"an https address", "https://127.0.0.1:9/trailer.mkv", {}},
        {"a file address", "file:" + trailer, {}},
        {"a playlist pointing at an address",
         Write("list.m3u8", "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\nhttp://127.0.0.1:9/a.ts\n#EXT-X-ENDLIST\n"), {}},
        {"a concatenation list of other files", Write("list.ffconcat", "ffconcat version 1.0\nfile " + trailer + "\n"), {}},
        {"not a video", Write("garbage.mkv", std::string(4096, '\x1a')), {}},
        {"missing", (dir / "missing.mkv").string(), {}},
        {"frames larger than the limit", trailer, {32, 32, 600}},
        {"longer than the limit", trailer, {1920, 1080, 1.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        eng::VideoPlayback::SetLimits(c.limits);
        eng::VideoPlayback v;
        bool prepared = false;
        v.prepared = [&] { prepared = true; };
        v.SetUrl(c.url);
        eng::LogCapture cap;
        EXPECT_FALSE(v.Prepare());
        EXPECT_FALSE(prepared);
        EXPECT_FALSE(v.isPrepared());
        EXPECT_FALSE(v.error().empty());
        EXPECT_TRUE(cap.Contains("VideoPlayback: "));
        // Play after a failed Prepare must leave the player stopped.
        v.Play();
        EXPECT_FALSE(v.isPlaying());
    }
}

TEST_F(VideoPlaybackTest, TheDecoderLibrarysMessagesGoToTheGameLogOnly) {
    // A refused playlist and a file of garbage both make the library complain.
    const std::vector<std::string> files = {
        Write("log.m3u8", "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2,\nhttp://127.0.0.1:9/a.ts\n#EXT-X-ENDLIST\n"),
        Write("log.mkv", std::string(64, '\0') + "\x1a\x45\xdf\xa3" + std::string(4096, '\xff'))};
    const bool echo = eng::Log::Echo();
    // With echo off, the log's own lines stay out of the captured stderr, which leaves only what
    // the library writes there directly.
    eng::Log::SetEcho(false);
    eng::LogCapture cap;
    testing::internal::CaptureStderr();
    for (const auto& f : files) {
        eng::VideoPlayback v;
        v.SetUrl(f);
        // A non-fatal check, so that a failure still reaches the lines below that end the capture
        // and restore the echo setting.
        EXPECT_FALSE(v.Prepare());
    }
    const std::string terminal = testing::internal::GetCapturedStderr();
    eng::Log::SetEcho(echo);
    EXPECT_EQ(terminal, "");
    int library = 0;
    for (const auto& l : cap.Lines()) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        if (l.text.rfind("FFmpeg: ", 0) != 0) continue;
        ++library;
        EXPECT_EQ(l.level, eng::LogLevel::Info) << l.text;
        EXPECT_EQ(l.text.find('\n'), std::string::npos) << l.text;
    }
    // Without this the loop above would pass even if no library message had reached the log.
    EXPECT_GT(library, 0);
    EXPECT_EQ(cap.ErrorCount(), 2);  // the player's own refusal of each file
}

TEST_F(VideoPlaybackTest, WithTheNullBackendNothingPlays) {
    // The factory is replaced before the player is made, and IsSupported answers for the current
    // factory.
    eng::VideoPlayback::SetDecoderFactory([] { return std::make_unique<eng::NullVideoDecoder>(); });
    EXPECT_FALSE(eng::VideoPlayback::IsSupported());
    eng::VideoPlayback v;
    v.SetUrl(trailer);
    EXPECT_FALSE(v.Prepare());
    EXPECT_EQ(v.error(), "video playback is not supported on this build");
}

}  // namespace
