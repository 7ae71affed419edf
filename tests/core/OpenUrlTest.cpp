// Opening addresses in the browser: only web links get through.
#include "core/web/OpenUrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/device/Device.h"

namespace {

// Puts a recorder in place of the system's opener, so no browser starts and each test can see
// exactly which addresses got through.
class OpenUrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Device::SetUrlOpenerForTests([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // The opener captures this fixture, so it must be taken out before the fixture is destroyed.
    void TearDown() override { eng::Device::SetUrlOpenerForTests(nullptr); }
    std::vector<std::string> opened;
};

TEST_F(OpenUrlTest, OnlyWebLinksReachTheBrowser) {
    struct Case {
        std::string url;
        bool opened;
        bool error;
    };
    // The scheme is matched without regard to case, and the address is passed on unchanged. A
    // space or a line break is refused even behind https, and an address without a scheme is an
    // error, not completed.
    const Case cases[] = {
        {"https://store.example.test/zel?id=1", true, false},
        {"http://127.0.0.1:8080/help", true, false},
        {"HTTPS://EXAMPLE.TEST", true, false},
        {"", false, false},  // nothing to open, nothing to report
        {"file:///etc/passwd", false, true},
        {"javascript:alert(1)", false, true},
        {"steam://store/1", false, true},
        {"https://example.test/a b", false, true},
        {"https://example.test/\n--x", false, true},
        {"example.test", false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.url);
        opened.clear();
        // A new capture for each case keeps an earlier refusal from counting here.
        eng::LogCapture cap;
        OpenUrl::Open(k.url, "bundle.id.unused");
        EXPECT_EQ(opened, k.opened ? std::vector<std::string>{k.url} : std::vector<std::string>{});
        EXPECT_EQ(cap.ContainsError("only http and https"), k.error);
    }
    OpenUrl::Open("https://example.test/one");
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.test/one"});
}

}  // namespace
