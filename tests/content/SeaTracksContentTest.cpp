// Every location with water traffic carries sea tracks: loops of at least three named points that
// the tracks' own point lists name, on the location's water and inside the mission area, with a common
// one near the middle for the boats and one for each side's warships where there are ships.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/io/Resources.h"
#include "engine/math/Random.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "forces/naval/TrackVehicleBoat.h"

namespace {

nlohmann::json ReadLocation(int id) {
    std::ifstream in(std::string(ZEL_RESOURCE_DIR) + "/MISSIONS/LOCATION_" + std::to_string(id) + ".json");
    return in.good() ? nlohmann::json::parse(in) : nlohmann::json();
}

bool Flag(const nlohmann::json& component, const char* name) { return component.value(name, false); }

// Whether the location's terrain lies below the sea at (x, z): the heightmap's red under 0.1 (Height:
// (r - 0.2) * 150 + 20).
bool Water(const eng::Texture2D& hmap, float x, float z) {
    return hmap.GetPixelBilinear(0.5f + x / 16000, 0.5f + z / 16000).r < 0.1f;
}

TEST(SeaTracksContent, LocationsWithShipsOrBoatsHaveLoopsOfNamedPoints) {
    int withTraffic = 0;
    for (int i = 1; i <= 12; ++i) {
        SCOPED_TRACE("LOCATION_" + std::to_string(i));
        const nlohmann::json loc = ReadLocation(i);
        ASSERT_TRUE(loc.is_object());
        bool traffic = false, ships = false;
        for (const auto& c : loc["components"])
            if (c.value("type", "") == "Location") traffic = Flag(c, "boats") || Flag(c, "ships"), ships = Flag(c, "ships");
        int tracks = 0, ours = 0, enemys = 0;
        for (const auto& child : loc["children"]) {
            for (const auto& c : child.value("components", nlohmann::json::array())) {
                if (c.value("type", "") != "TrackBoat") continue;
                ++tracks;
                ours += Flag(c, "ourShip");
                enemys += Flag(c, "enemyShip");
                std::set<std::string> names;
                for (const auto& p : child.value("children", nlohmann::json::array()))
                    names.insert(child.value("name", "") + "/" + p.value("name", ""));
                ASSERT_GE(c["point"].size(), 3u) << child.value("name", "");
                for (const auto& p : c["point"]) EXPECT_TRUE(names.count(p.get<std::string>())) << p;
            }
        }
        if (ships) {
            // Each side's warships sail a loop of their own, not the boats' one.
            EXPECT_GE(ours, 1);
            EXPECT_GE(enemys, 1);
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
        const auto water = [&](float x, float z) { return Water(*hmap, x, z); };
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
                    // A boat moves on to the next point 80 m before it, so nearer points are skipped.
                    EXPECT_GE(std::hypot(nx - x, nz - z), 100) << name << " leg " << k << " is too short";
                }
            }
        }
        if (boats) {
            EXPECT_GE(commonNearMiddle, 1) << "no common loop within 1500 m of the middle";
        }
    }
}

class SeaTracksSailing : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        eng::Resources::SetRoot(ZEL_RESOURCE_DIR);
    }
};

// Boats of the game's own template, each with its own scatter, circle the common loop they pick in every
// location with boats (open sea, the bays of the seashore and island locations, the delta, the river and
// the canal, where they turn at the ends of a long thin loop) and never run onto land.
TEST_F(SeaTracksSailing, BoatsCircleTheCommonLoopOnWater) {
    int sailed = 0;
    for (int i = 1; i <= 12; ++i) {
        SCOPED_TRACE("LOCATION_" + std::to_string(i));
        const nlohmann::json loc = ReadLocation(i);
        bool withBoats = false;
        for (const auto& c : loc["components"])
            if (c.value("type", "") == "Location") withBoats = Flag(c, "boats");
        if (!withBoats) continue;
        ++sailed;
        auto hmap = eng::Resources::Load<eng::Texture2D>("MISSIONS/LOCATION_" + std::to_string(i) + "/heightmap");
        ASSERT_TRUE(hmap);
        // The sea tracks alone, under a root as in the location, so that their point paths resolve.
        nlohmann::json tracks = {{"name", "Location"}, {"children", nlohmann::json::array()}};
        for (const auto& child : loc["children"])
            for (const auto& c : child.value("components", nlohmann::json::array()))
                if (c.value("type", "") == "TrackBoat") tracks["children"].push_back(child);
        eng::Template t;
        t.SetData(tracks);
        eng::GameObject* root = t.Instantiate();
        ASSERT_NE(root, nullptr);
        eng::Random::InitState(i);
        std::vector<eng::Handle<TrackVehicleBoat>> boats;
        TrackBoat* common = nullptr;
        for (auto* tb : root->GetComponentsInChildren<TrackBoat>())
            if (tb->IsCommon()) common = tb;
        ASSERT_NE(common, nullptr);
        auto boatTemplate = eng::Template::Load("SHIPS/Boat");
        ASSERT_TRUE(boatTemplate);
        for (int b = 0; b < 4; ++b) {
            const eng::Vector3 at = common->nodes[b * common->nodes.size() / 4].position;
            eng::GameObject* boat = boatTemplate->Instantiate(at, eng::Quaternion::identity);
            ASSERT_NE(boat, nullptr);
            boats.emplace_back(boat->GetComponent<TrackVehicleBoat>());
            ASSERT_NE(boats.back(), nullptr);
        }
        RunFrames(2);
        // Time for a lap and a third at the boats' speed.
        float lap = 0;
        for (size_t k = 0; k < common->nodes.size(); ++k)
            lap += (common->nodes[(k + 1) % common->nodes.size()].position - common->nodes[k].position).magnitude();
        const int frames = static_cast<int>(lap * 1.33f / boats[0]->moveSpeed * 60);
        std::vector<int> passed(boats.size(), 0), last(boats.size(), -1);
        for (int f = 0; f < frames; ++f) {
            RunFrames(1);
            for (size_t b = 0; b < boats.size(); ++b) {
                ASSERT_TRUE(boats[b].get()) << "boat " << b << " kept its mover";
                ASSERT_EQ(boats[b]->track.get(), common);
                const int n = boats[b]->node.index;
                if (n != last[b]) ++passed[b], last[b] = n;
                if (f % 30) continue;
                const eng::Vector3 p = boats[b]->transform()->position();
                ASSERT_TRUE(Water(*hmap, p.x, p.z)) << "boat " << b << " ran aground at " << p.x << ", " << p.z;
            }
        }
        // Past every node of the loop.
        for (size_t b = 0; b < boats.size(); ++b)
            EXPECT_GT(passed[b], static_cast<int>(common->nodes.size())) << "boat " << b;
        eng::Object::DestroyImmediate(root);
        for (auto& boat : boats) eng::Object::DestroyImmediate(boat->gameObject());
    }
    EXPECT_GE(sailed, 8);
}

}  // namespace
