// Every location with water traffic carries sea tracks: loops of at least three named points that
// the tracks' own point lists name, on the location's water and inside the mission area, with a common
// one near the middle for the boats.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/Resources.h"
#include "engine/render/Texture.h"

namespace {

nlohmann::json ReadLocation(int id) {
    std::ifstream in(std::string(ZEL_RESOURCE_DIR) + "/MISSIONS/LOCATION_" + std::to_string(id) + ".json");
    return in.good() ? nlohmann::json::parse(in) : nlohmann::json();
}

bool Flag(const nlohmann::json& component, const char* name) { return component.value(name, false); }

TEST(SeaTracksContent, LocationsWithShipsOrBoatsHaveLoopsOfNamedPoints) {
    int withTraffic = 0;
    for (int i = 1; i <= 12; ++i) {
        SCOPED_TRACE("LOCATION_" + std::to_string(i));
        const nlohmann::json loc = ReadLocation(i);
        ASSERT_TRUE(loc.is_object());
        bool traffic = false;
        for (const auto& c : loc["components"])
            if (c.value("type", "") == "Location") traffic = Flag(c, "boats") || Flag(c, "ships");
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

TEST(SeaTracksContent, LoopsLieOnWaterInTheMissionAreaAndBoatsFindACommonOneNearTheMiddle) {
    eng::Resources::SetRoot(ZEL_RESOURCE_DIR);
    for (int i = 1; i <= 12; ++i) {
        SCOPED_TRACE("LOCATION_" + std::to_string(i));
        const nlohmann::json loc = ReadLocation(i);
        ASSERT_TRUE(loc.is_object());
        bool boats = false;
        for (const auto& c : loc["components"])
            if (c.value("type", "") == "Location") boats = Flag(c, "boats");
        auto hmap = eng::Resources::Load<eng::Texture2D>("MISSIONS/LOCATION_" + std::to_string(i) + "/heightmap");
        ASSERT_TRUE(hmap);
        // The terrain lies below the sea where the heightmap's red is under 0.1 (Height: (r - 0.2) * 150 + 20).
        const auto water = [&](float x, float z) {
            return hmap->GetPixelBilinear(0.5f + x / 16000, 0.5f + z / 16000).r < 0.1f;
        };
        int commonNearMiddle = 0;
        for (const auto& child : loc["children"]) {
            for (const auto& c : child.value("components", nlohmann::json::array())) {
                if (c.value("type", "") != "TrackBoat") continue;
                const std::string name = child.value("name", "");
                const auto& at = child["position"];
                const float x0 = at[0].get<float>(), z0 = at[2].get<float>();
                if (!Flag(c, "ourShip") && !Flag(c, "enemyShip") && std::hypot(x0, z0) < 1500) ++commonNearMiddle;
                std::vector<std::pair<float, float>> pts;
                for (const auto& p : child["children"])
                    pts.emplace_back(x0 + p["position"][0].get<float>(), z0 + p["position"][2].get<float>());
                for (size_t k = 0; k < pts.size(); ++k) {
                    const auto [x, z] = pts[k];
                    const auto [nx, nz] = pts[(k + 1) % pts.size()];
                    EXPECT_LE(std::hypot(x, z), 4500) << name << " point " << k << " is outside the mission area";
                    EXPECT_TRUE(water(x, z) && water((x + nx) / 2, (z + nz) / 2)) << name << " leg " << k << " is on land";
                }
            }
        }
        if (boats) {
            EXPECT_GE(commonNearMiddle, 1) << "no common loop within 1500 m of the middle";
        }
    }
}

}  // namespace
