// Every location with water traffic carries sea tracks: loops of at least three named points that
// the tracks' own point lists name.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace {

TEST(SeaTracksContent, LocationsWithShipsOrBoatsHaveLoopsOfNamedPoints) {
    int withTraffic = 0;
    for (int i = 1; i <= 12; ++i) {
        const std::string path = std::string(ZEL_RESOURCE_DIR) + "/MISSIONS/LOCATION_" + std::to_string(i) + ".json";
        SCOPED_TRACE(path);
        std::ifstream in(path);
        ASSERT_TRUE(in.good());
        const nlohmann::json loc = nlohmann::json::parse(in);
        bool traffic = false;
        for (const auto& c : loc["components"])
            if (c.value("type", "") == "Location") traffic = c.value("boats", false) || c.value("ships", false);
        int tracks = 0;
        for (const auto& child : loc["children"]) {
            for (const auto& c : child.value("components", nlohmann::json::array())) {
                if (c.value("type", "") != "TrackBoat") continue;
                ++tracks;
                std::set<std::string> names;
                for (const auto& p : child.value("children", nlohmann::json::array()))
                    names.insert(child.value("name", "") + "/" + p.value("name", ""));
                ASSERT_GE(c["point"].size(), 3u) << child.value("name", "");
                for (const auto& p : c["point"]) EXPECT_TRUE(names.count(p.get<std::string>())) << p;
            }
        }
        if (traffic) {
            ++withTraffic;
            EXPECT_GE(tracks, 1);
        } else {
            EXPECT_EQ(tracks, 0);
        }
    }
    EXPECT_GE(withTraffic, 8);
}

}  // namespace
