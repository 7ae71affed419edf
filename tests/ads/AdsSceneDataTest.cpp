// The scenes as shipped: one ad manager, in the start scene (loaded once per process), and no ad or
// offer button in any scene that would show on this build.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

TEST(AdsSceneData, OneAdManagerInTheStartSceneOnly) {
    int managers = 0;
    for (const auto& e : std::filesystem::directory_iterator(ZEL_RESOURCE_DIR "/scenes")) {
        std::ifstream in(e.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const int here = Count(text, "\"type\": \"AdsManager\"");
        SCOPED_TRACE(e.path().filename().string());
        if (e.path().filename() == "start.json") {
            EXPECT_EQ(here, 1);
        } else {
            EXPECT_EQ(here, 0);
        }
        managers += here;
        // Offer buttons sit only under a platform condition that hides them on the Linux desktop.
        if (Count(text, "AdsRewardedVideoButton") + Count(text, "OfferWallButton") > 0) {
            EXPECT_NE(text.find("\"showIfLinuxSteam\": false"), std::string::npos);
        }
    }
    EXPECT_EQ(managers, 1);
}

}  // namespace
