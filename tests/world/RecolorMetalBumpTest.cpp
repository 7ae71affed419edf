// Colour variants: seven colours give two variants, a preset variant picks its triple, one material or
// all; the searchlight's barrel swings between its two tilts.
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "world/RecolorMetalBump.h"

using namespace eng;

namespace {

// Runs two components through real frames and reads their effect from the scene: RecolorMetalBump
// from the colours on its object's materials, SpotlightTurret from the barrel's local x angle.
// Fields and handles are set before the first frame, so start-up already sees them.
class RecolorMetalBumpTest : public SceneTest {};

std::vector<Color> Seven() {
    std::vector<Color> c;
    // Red holds a tenth of the index, so a colour read back tells which entry it came from.
    for (int i = 0; i < 7; ++i) c.emplace_back(i / 10.0f, 0, 0, 1);
    return c;
}

TEST_F(RecolorMetalBumpTest, VariantsAndMaterials) {
    // The variant is drawn at random. If a third one could come up equally often, forty draws
    // would miss it less than once in ten million runs.
    for (int k = 0; k < 40; ++k) {
        GameObject* go = GameObject::Create("unit");
        auto* r = go->AddComponent<RecolorMetalBump>();
        r->colors = Seven();
        RunFrames(1);
        EXPECT_GE(r->GetRand(), 0);
        EXPECT_LT(r->GetRand(), 2) << "the seventh colour makes no variant";
        Object::DestroyImmediate(go);
    }
    GameObject* go = GameObject::Create("unit");
    auto* mr = go->AddComponent<MeshRenderer>();
    mr->SetSharedMaterials({std::make_shared<Material>(), std::make_shared<Material>()});
    auto* r = go->AddComponent<RecolorMetalBump>();
    r->colors = Seven();
    // Variant 1 is the second triple, entries 3 to 5, hence 0.3, 0.4 and 0.5 below.
    r->InitRand(1);
    r->materialIdx = 1;
    RunFrames(1);
    const std::vector<Material*> mats = mr->materials();
    EXPECT_FLOAT_EQ(mats[1]->GetColor("_SndColorR").r, 0.3f);
    EXPECT_FLOAT_EQ(mats[1]->GetColor("_SndColorG").r, 0.4f);
    EXPECT_FLOAT_EQ(mats[1]->GetColor("_SndColorB").r, 0.5f);
    EXPECT_NE(mats[0]->GetColor("_SndColorR").r, 0.3f) << "only the chosen material";

    GameObject* few = GameObject::Create("few");
    auto* f = few->AddComponent<RecolorMetalBump>();
    // Two colours do not fill one triple, so there is no variant to pick and the index stays -1.
    f->colors = {Color(1, 1, 1, 1), Color(1, 1, 1, 1)};
    RunFrames(1);
    EXPECT_EQ(f->GetRand(), -1);
}

TEST_F(RecolorMetalBumpTest, SearchlightSwingsBetweenItsTilts) {
    GameObject* go = GameObject::Create("searchlight");
    GameObject* turret = GameObject::Create("turret");
    GameObject* barrel = GameObject::Create("barrel");
    auto* s = go->AddComponent<SpotlightTurret>();
    s->turret = Handle<Transform>(turret->transform());
    s->barrel = Handle<Transform>(barrel->transform());
    RunFrames(1);
    const float start = barrel->transform()->localEulerAngles().x;
    // Angles are read as 0 to 360, so 280 to 320 means tilts of -80 to -40 degrees.
    EXPECT_GE(start, 279.9f);
    EXPECT_LE(start, 320.1f);
    float lo = 360, hi = 0;
    bool reversed = false;
    for (int i = 0; i < 60 * 120; ++i) {
        RunFrames(1);
        const float a = barrel->transform()->localEulerAngles().x;
        lo = std::min(lo, a);
        hi = std::max(hi, a);
        // Latched over the whole run, because dir may have turned positive again by the last
        // frame.
        reversed |= s->dir < 0;
    }
    EXPECT_TRUE(reversed);
    EXPECT_GT(hi, 319.0f);
    EXPECT_LT(hi, 322.0f);
    // The start may lie below the lower turning point of 288. A start of 281 allows down to 280.5,
    // a start of 300 only to 287.5.
    EXPECT_GE(lo, std::min(start, 288.0f) - 0.5f);
}

}  // namespace
