// The in-flight HUD's built-in resources: the sight with its three graphics in the order bomb, gun,
// gliding bomb, the unit marker with its atlas material, every HUD material's shader and textures,
// and an English text for every key the HUD shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "SceneTestSupport.h"
#include "core/localization/Trl.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "flight/Crosshair.h"
#include "flight/RadarSymbol.h"

namespace fs = std::filesystem;
using namespace eng;

namespace {

// Builds the HUD from its resources and looks at what comes out, without running a frame. SetUp
// starts the scene fixture first and then points Resources at the resource directory, since the
// tests name templates and materials by paths relative to it. The tests don't depend on each other
// and can run in any order.
class HudContent : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Resources::SetRoot(ZEL_RESOURCE_DIR);
    }
};

TEST_F(HudContent, TheSightAndTheMarkerBuildWithTheirGraphics) {
    GameObject* sight = Template::Instantiate("Crosshair");
    ASSERT_NE(sight, nullptr);
    Crosshair* c = sight->GetComponent<Crosshair>();
    ASSERT_NE(c, nullptr);
    // Fatal, because the loop below indexes entries 0 to 2.
    ASSERT_EQ(c->crosshairs.size(), 3u);
    // Order matters: crosshairs[i] must carry names[i], so swapping two graphics in the template
    // fails here even though all three exist.
    const char* names[] = {"BombSight", "GunSight", "GlideSight"};
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(c->crosshairs[i]) << i;
        EXPECT_EQ(c->crosshairs[i]->name(), names[i]);
        auto* r = c->crosshairs[i]->GetComponent<MeshRenderer>();
        ASSERT_NE(r, nullptr) << names[i];
        ASSERT_NE(r->sharedMaterial(), nullptr) << names[i];
        EXPECT_NE(r->sharedMaterial()->mainTexture(), nullptr) << names[i];
    }
    GameObject* marker = Template::Instantiate("RadarSymbol");
    ASSERT_NE(marker, nullptr);
    ASSERT_NE(marker->GetComponent<RadarSymbol>(), nullptr);
    auto* r = marker->GetComponent<MeshRenderer>();
    ASSERT_NE(r, nullptr);
    ASSERT_NE(r->sharedMaterial(), nullptr);
    EXPECT_EQ(r->sharedMaterial()->GetTextureScale("_MainTex"), Vector2(0.25f, 0.25f)) << "one cell of the 4 x 4 atlas";
}

TEST_F(HudContent, EveryHudMaterialHasItsShaderAndTexture) {
    int count = 0;
    // No filter on the extension: whatever lies in this folder must load as a Material under its
    // name without extension.
    for (const auto& e : fs::directory_iterator(fs::path(ZEL_RESOURCE_DIR) / "HUD" / "Materials")) {
        const std::string rel = "HUD/Materials/" + e.path().stem().string();
        auto m = Resources::Load<Material>(rel);
        ASSERT_NE(m, nullptr) << rel;
        EXPECT_NE(m->shader(), nullptr) << rel;
        // A texture is demanded only where the material has that property, so one without a mask
        // passes.
        for (const char* tex : {"_MainTex", "_MaskTex"})
            if (m->HasProperty(tex)) { EXPECT_NE(m->GetTexture(tex), nullptr) << rel << " " << tex; }
        ++count;
    }
    // An empty folder would otherwise pass with nothing checked.
    EXPECT_GE(count, 10);
}

TEST_F(HudContent, EveryTextTheHudShowsHasAnEnglishEntry) {
    Trl::SetLanguage("EN");
    for (const char* key : {"tAimed", "tActivePlane", "tFlyingToReload", "tHeadingBase", "tHeadingToMission",
                            "tShortCannon20mm", "tShortRockets", "tShortBombs"})
        EXPECT_TRUE(Trl::Has(key)) << key;
}

}  // namespace
