// Image downloads against the local HTTPS test server: at most 3 at once, failures, the cache.
#include "core/web/TextureWWWDownloader.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "CoreServicesTestSupport.h"
#include "engine/base/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "support/TestHttpsServer.h"

namespace {

// Builds a solid red square and returns its PNG bytes as a string, usable as a response body or a
// resource file. The tests tell images apart by their size: 2, 3 or 4 pixels.
std::string Png(int size) {
    eng::Texture2D t(size, size, eng::TextureFormat::RGBA32, false);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) t.SetPixel(x, y, eng::Color(1, 0, 0, 1));
    auto bytes = t.EncodeToPNG();
    return std::string(bytes.begin(), bytes.end());
}

// One HTTPS server serves the whole suite. Its handlers run outside the test's thread, so the
// counters and flags they share with the tests are guarded by the mutex. Each test starts with
// fresh counters and with image holding switched on.
class TextureWWWDownloaderTest : public zeltest::CoreServicesTest {
protected:
    static void SetUpTestSuite() {
        ca = new zeltest::TestCa("Zelvanith Image Test CA");
        server = new zeltest::TestHttpsServer(*ca);
        // Each held image waits for a token the test hands out, so the test decides when it ends.
        server->server().Get(R"(/held/(\d+)\.png)", [](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex);
            ++arrived;
            ++waiting;
            // Remembers the largest number of requests held at the same time, which is the
            // server's own view of the download limit.
            maxWaiting = std::max(maxWaiting, waiting);
            cv.notify_all();
            // Ends on a token, on the open flag, or after ten seconds, so a failed test cannot
            // block a handler for good.
            cv.wait_for(lock, std::chrono::seconds(10), [] { return tokens > 0 || open; });
            // A wait ended by the open flag or the timeout may find no token, and the count must
            // not drop below zero.
            if (tokens > 0) --tokens;
            --waiting;
            res.set_content(Png(2), "image/png");
        });
        server->server().Get(R"(/(a|b)/same\.png)", [](const httplib::Request& req, httplib::Response& res) {
            // Same file name, different content: the address under /a is 2 pixels wide and the one
            // under /b is 3.
            res.set_content(Png(req.matches[1] == "a" ? 2 : 3), "image/png");
        });
        server->server().Get("/missing.png", [](const httplib::Request&, httplib::Response& res) {
            std::lock_guard lock(mutex);
            ++missingRequests;
            res.status = 404;
        });
        server->server().Get("/x/dev_mode", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(Png(2), "image/png");
        });
        server->Start();
    }
    static void TearDownTestSuite() {
        {
            std::lock_guard lock(mutex);
            // Set under the lock, so a handler that has just tested its condition but is not yet
            // asleep cannot miss the wake-up. Held requests are let go before the server is
            // deleted.
            open = true;
        }
        cv.notify_all();
        eng::Http::Shutdown();
        // The reverse of creation: the server was built from the certificate authority, so it goes
        // first.
        delete server;
        delete ca;
    }
    void SetUp() override {
        CoreServicesTest::SetUp();
        // The server's certificate comes from the test authority, so the client has to be told to
        // accept that one.
        eng::Http::SetCaFile(ca->pemPath());
        std::lock_guard lock(mutex);
        // The counters are static and keep the last test's values. Clearing open also undoes the
        // previous TearDown, which let all images through.
        arrived = waiting = maxWaiting = tokens = missingRequests = 0;
        open = false;
    }
    void TearDown() override {
        {
            std::lock_guard lock(mutex);
            // Opens the gate before the client shuts down, so that no request is still held by its
            // handler at that point.
            open = true;
        }
        cv.notify_all();
        eng::Http::Shutdown();
        eng::Http::SetCaFile("");
        CoreServicesTest::TearDown();
    }
    // Hands out n tokens, each letting one held image finish. All waiters wake, and those that
    // find no token sleep again. Unused tokens stay for requests that arrive later.
    static void Release(int n) {
        {
            std::lock_guard lock(mutex);
            tokens += n;
        }
        cv.notify_all();
    }
    // Counts held images requested so far, including those already answered, so it does not fall
    // when one finishes.
    static int Arrived() {
        std::lock_guard lock(mutex);
        return arrived;
    }

    static inline zeltest::TestCa* ca = nullptr;
    static inline zeltest::TestHttpsServer* server = nullptr;
    static inline std::mutex mutex;
    static inline std::condition_variable cv;
    static inline int arrived = 0, waiting = 0, maxWaiting = 0, tokens = 0, missingRequests = 0;
    static inline bool open = false;
};

TEST_F(TextureWWWDownloaderTest, FiveImagesAtMostThreeInFlight) {
    std::vector<std::shared_ptr<TextureWWWDownloader::DownloadedTexture>> recs;
    for (int i = 1; i <= 5; ++i) recs.push_back(TextureWWWDownloader::GetTexture(server->Url("/held/" + std::to_string(i) + ".png")));
    RunFrames(1);
    TextureWWWDownloader* dl = TextureWWWDownloader::instance.get();
    ASSERT_NE(dl, nullptr);
    EXPECT_EQ(dl->DownloadsInFlight(), 3);
    EXPECT_FALSE(recs[3]->request || recs[4]->request);
    // Requests reach the server in real time rather than by frame count, so this polls before
    // checking that ten more frames bring no fourth.
    ASSERT_TRUE(RunUntil([] { return Arrived() == 3; }));
    RunFrames(10);
    EXPECT_EQ(Arrived(), 3);

    Release(1);
    ASSERT_TRUE(RunUntil([&] { return recs[0]->done || recs[1]->done || recs[2]->done; }));
    EXPECT_TRUE(recs[3]->request);  // started in the frame the first one finished
    EXPECT_FALSE(recs[4]->request);
    // Four images remain but at most three can be in flight. The last one finds its token waiting
    // when it arrives.
    Release(4);
    ASSERT_TRUE(RunUntil([&] {
        EXPECT_LE(dl->DownloadsInFlight(), 3);
        for (auto& r : recs)
            if (!r->done) return false;
        return true;
    }));
    std::lock_guard lock(mutex);
    // Checked on the server's side too, besides the client's own count above.
    EXPECT_LE(maxWaiting, 3);
    for (auto& r : recs) {
        ASSERT_TRUE(r->texture);
        EXPECT_EQ(r->texture->width(), 2);
        EXPECT_TRUE(eng::DataFolder::Exists(TextureWWWDownloader::CacheFileName(r->filePath)));
    }
}

TEST_F(TextureWWWDownloaderTest, NotFoundEndsDoneWithoutTextureAndIsNotAskedAgain) {
    auto rec = TextureWWWDownloader::GetTexture(server->Url("/missing.png"));
    ASSERT_TRUE(RunUntil([&] { return rec->done; }));
    EXPECT_FALSE(rec->texture);
    // Compares the shared pointers: an address differing just in letter case gives the same
    // record, so the failure is remembered.
    EXPECT_EQ(TextureWWWDownloader::GetTexture(server->Url("/MISSING.png")), rec);
    RunFrames(5);
    std::lock_guard lock(mutex);
    EXPECT_EQ(missingRequests, 1);
}

TEST_F(TextureWWWDownloaderTest, SameFileNameDifferentAddressesGetTheirOwnCacheFiles) {
    auto a = TextureWWWDownloader::GetTexture(server->Url("/a/same.png"));
    auto b = TextureWWWDownloader::GetTexture(server->Url("/b/same.png"));
    ASSERT_TRUE(RunUntil([&] { return a->done && b->done; }));
    ASSERT_TRUE(a->texture && b->texture);
    EXPECT_NE(TextureWWWDownloader::CacheFileName(a->filePath), TextureWWWDownloader::CacheFileName(b->filePath));
    // A new run serves both from the cache, each its own image, without asking the server.
    eng::Engine::Shutdown();
    // The restart drops the records held in memory, while the files in the data folder stay.
    eng::Engine::Init();
    TextureWWWDownloader::instance = eng::Handle<TextureWWWDownloader>();
    eng::Http::SetCaFile("/nonexistent");  // any download would now fail
    auto a2 = TextureWWWDownloader::GetTexture(server->Url("/a/same.png"));
    auto b2 = TextureWWWDownloader::GetTexture(server->Url("/b/same.png"));
    // Done with no frame run in between, so a cached image is loaded within GetTexture itself.
    ASSERT_TRUE(a2->done && b2->done);
    ASSERT_TRUE(a2->texture && b2->texture);
    EXPECT_EQ(a2->texture->width(), 2);
    EXPECT_EQ(b2->texture->width(), 3);
}

TEST_F(TextureWWWDownloaderTest, AnAddressNeverNamesAFileOfTheDataFolder) {
    // The last part of this address equals a file name that has a meaning in the data folder. The
    // download must succeed without creating that file or switching developer mode on.
    auto rec = TextureWWWDownloader::GetTexture(server->Url("/x/dev_mode"));
    ASSERT_TRUE(RunUntil([&] { return rec->done; }));
    ASSERT_TRUE(rec->texture);
    EXPECT_FALSE(eng::DataFolder::Exists("dev_mode"));
    Platform::CheckDevMode();
    EXPECT_FALSE(Platform::dev_mode);
}

TEST_F(TextureWWWDownloaderTest, BuiltInResourceFirstAndABadCacheFileIsDownloadedAgain) {
    const std::string png = Png(4);
    WriteResource("Promo/pic.png", png);
    // The .invalid domain never resolves, so the picture can come from the resources alone. The
    // address asks for .jpg while the resource is a .png, so the extension does not matter.
    auto res = TextureWWWDownloader::GetTexture("https://nowhere.invalid/promo/pic.jpg", "Promo");
    ASSERT_TRUE(res->done && res->texture);
    EXPECT_EQ(res->texture->width(), 4);

    const std::string url = server->Url("/a/same.png");
    // Plants text that is no image under the very name the cache uses for this address.
    ASSERT_TRUE(eng::DataFolder::WriteText(TextureWWWDownloader::CacheFileName(url), "garbage"));
    eng::LogCapture cap;
    auto rec = TextureWWWDownloader::GetTexture(url);
    // The unreadable cache file is logged and does not finish the record, so the 2 pixel image
    // checked below comes from the server.
    EXPECT_FALSE(rec->done);
    EXPECT_TRUE(cap.ContainsError("TextureWWWDownloader: Load from cache exception"));
    ASSERT_TRUE(RunUntil([&] { return rec->done; }));
    ASSERT_TRUE(rec->texture);
    EXPECT_EQ(rec->texture->width(), 2);
}

}  // namespace
