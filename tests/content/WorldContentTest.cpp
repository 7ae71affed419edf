// The world's built-in content: every biome's forest and ground material carrier, their materials'
// shaders and pictures, and the locations' heightmaps.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "missions/MissionGenerator.h"

using namespace eng;

namespace {

// The materials a template's first renderer lists.
std::vector<std::string> MaterialPaths(const Template& t) {
    // Works on the raw JSON and builds no object. A missing "components" or "materials" key counts
    // as an empty list, and paths keep the order in which the template lists them, which the tests
    // below rely on.
    std::vector<std::string> out;
    for (const auto& c : t.data().value("components", nlohmann::json::array()))
        if (c.value("type", std::string()) == "MeshRenderer")
            for (const auto& m : c.value("materials", nlohmann::json::array())) out.push_back(m.get<std::string>());
    return out;
}

// The ASSERTs return from this helper only. The calling test runs on after a failure, so it cannot
// take the material as loaded because this returned.
void ExpectMaterial(const std::string& path, const std::string& shader) {
    auto m = Resources::Load<Material>(path);
    ASSERT_TRUE(m) << path;
    ASSERT_TRUE(m->shader()) << path;
    EXPECT_EQ(m->shader()->name(), shader) << path;
    EXPECT_TRUE(m->mainTexture()) << path << " has its picture";
}

}  // namespace

TEST(WorldContent, EveryBiomeHasItsForestAndGroundMaterials) {
    Resources::SetRoot(ZEL_RESOURCE_DIR);
    // One index serves both tables: forestP[b] and missionMat[b] must describe the same biome.
    for (int b = 0; b < 5; ++b) {
        SCOPED_TRACE(b);
        auto forest = Template::Load("MISSIONS/" + MissionGenerator::forestP[b]);
        ASSERT_TRUE(forest);
        // Searches the dumped text for the quoted type name, so the component is found at any
        // depth of the template.
        EXPECT_NE(forest->data().dump().find("\"ForestGenerator\""), std::string::npos);
        const auto fm = MaterialPaths(*forest);
        ASSERT_EQ(fm.size(), 1u);
        ExpectMaterial(fm[0], "Forest");
        auto atlas = Resources::Load<Material>(fm[0])->mainTexture();
        // With a sprite of height h, three columns are 3 x 2/3 h = 2h wide and two rows are 2h
        // high, hence a square picture.
        EXPECT_EQ(atlas->width(), atlas->height()) << "3 x 2 sprites two-thirds as wide as tall";

        auto carrier = Template::Load("MISSIONS/" + MissionGenerator::missionMat[b]);
        ASSERT_TRUE(carrier);
        const auto mats = MaterialPaths(*carrier);
        // The position in the list gives each material its role, so reordering the carrier's
        // materials breaks the checks below.
        ASSERT_GE(mats.size(), 5u) << "ground, shore, water, rail, road";
        // Ground, shore and water share the Terrain shader. Shore and water are told apart by the
        // keyword that each one switches on.
        for (int i = 0; i < 3; ++i) ExpectMaterial(mats[i], "Terrain");
        EXPECT_TRUE(Resources::Load<Material>(mats[1])->IsKeywordEnabled("SHORE"));
        EXPECT_TRUE(Resources::Load<Material>(mats[2])->IsKeywordEnabled("WATER"));
        // Rail and road need only load; their shader and picture are left open.
        for (int i = 3; i < 5; ++i) EXPECT_TRUE(Resources::Load<Material>(mats[i])) << mats[i];
    }
}

TEST(WorldContent, HeightmapsForEveryKindOfPlace) {
    Resources::SetRoot(ZEL_RESOURCE_DIR);
    for (const char* name : {"hm_coast", "hm_islands", "hm_hills", "hm_lakes", "hm_desert", "hm_winter"}) {
        auto t = Resources::Load<Texture2D>(std::string("MISSIONS/TERRAIN/") + name);
        ASSERT_TRUE(t) << name;
        EXPECT_EQ(t->width(), 512) << name;
        EXPECT_EQ(t->height(), 512) << name;
        // Sea and land: the coast and the islands reach below sea level (red under 0.13), inland
        // maps keep a raised interior.
        float lo = 1, hi = 0, forest = 0;
        // Red is read as height and alpha as forest cover. The limits start at the opposite ends
        // of the 0 to 1 range, so the first pixel replaces both unless it lies on an end itself.
        for (const Color& c : t->GetPixels()) {
            lo = std::min(lo, c.r);
            hi = std::max(hi, c.r);
            forest += c.a;
        }
        EXPECT_LT(lo, 0.13f) << name;
        EXPECT_GT(hi, 0.2f) << name;
        // The sum over 512 x 512 pixels must pass about 5243, which means an average forest value
        // above 0.02.
        EXPECT_GT(forest, 512 * 512 * 0.02f) << name << " has forest";
    }
}
