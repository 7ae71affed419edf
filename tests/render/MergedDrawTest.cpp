// World-space meshes rebuilt every frame (trails, world-space particles) of one material, side by
// side in the draw order, go out as one mesh and one draw, and look as drawn one by one.
#include <memory>

#include "RenderFixture.h"
#include "engine/render/ParticleSystem.h"

using namespace eng;

namespace {

struct Drawn {
    std::shared_ptr<Texture2D> shot;
    RenderStats stats;
};

// Six wide crossing trails of one material in six colours, half see-through, so that the order of
// their triangles shows where they overlap; `overridden` gives that trail a property block.
Drawn DrawTrails(bool merge, int overridden = -1) {
    GLBackend::mergeWorldSpaceMeshes = merge;
    auto* cam = GameObject::Create("Camera")->AddComponent<Camera>();
    cam->transform()->SetPosition({0, 0, -6});
    cam->nearClipPlane = 0.1f;
    cam->farClipPlane = 100;
    cam->backgroundColor = Color(0, 0, 0, 1);
    auto mat = Material::Create("Trail");
    std::vector<TrailRenderer*> trails;
    for (int i = 0; i < 6; ++i) {
        auto* t = GameObject::Create("Trail")->AddComponent<TrailRenderer>();
        t->SetSharedMaterial(mat);
        t->time = 100;
        t->startWidth = t->endWidth = 0.6f;
        const Color c(i % 2 ? 1.0f : 0.2f, i % 3 ? 0.9f : 0.1f, i < 3 ? 0.3f : 1.0f, 0.6f);
        t->startColor = t->endColor = c;
        if (i == overridden) {
            MaterialPropertyBlock b;
            b.SetColor("_Color", Color(1, 1, 1, 1));
            t->SetPropertyBlock(b);
        }
        trails.push_back(t);
    }
    for (int f = 0; f <= 10; ++f) {
        for (int i = 0; i < 6; ++i) {
            const float x = -2.0f + 0.4f * static_cast<float>(f);
            const float slope = (static_cast<float>(i) - 2.5f) * 0.35f;
            trails[static_cast<size_t>(i)]->transform()->SetPosition({x, slope * x + 0.2f * static_cast<float>(i - 3), 0});
        }
        Engine::RunFrame();
    }
    Drawn d{RenderSystem::CaptureScreen(), RenderSystem::stats()};
    GLBackend::mergeWorldSpaceMeshes = true;
    Engine::Shutdown();
    return d;
}

}  // namespace

TEST_F(RenderTest, WorldSpaceMeshesOfOneMaterialDrawAsOneAndLookTheSame) {
    const Drawn apart = DrawTrails(false);
    const Drawn merged = DrawTrails(true);
    ASSERT_TRUE(apart.shot && merged.shot);
    EXPECT_EQ(apart.stats.drawCalls, 6);
    EXPECT_EQ(apart.stats.mergedDraws, 0);
    EXPECT_EQ(merged.stats.drawCalls, 1);
    EXPECT_EQ(merged.stats.mergedDraws, 1);
    EXPECT_EQ(merged.stats.merged, 6);
    EXPECT_EQ(merged.stats.triangles, apart.stats.triangles);
    EXPECT_EQ(merged.stats.meshUploads, 1);
    int differ = 0, lit = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Color a = apart.shot->GetPixel(x, y), b = merged.shot->GetPixel(x, y);
            if (!Near(a, b, 0.01f)) ++differ;
            if (a.r + a.g + a.b > 0.1f) ++lit;
        }
    }
    EXPECT_GT(lit, kSize * kSize / 8);  // the trails are on screen and overlap
    EXPECT_EQ(differ, 0);
}

TEST_F(RenderTest, ARendererWithItsOwnValuesSplitsTheMergedRun) {
    // Trails 0-2 merge, 3 draws alone with its override, 4-5 merge.
    const Drawn split = DrawTrails(true, 3);
    EXPECT_EQ(split.stats.drawCalls, 3);
    EXPECT_EQ(split.stats.mergedDraws, 2);
    EXPECT_EQ(split.stats.merged, 5);
    const Drawn apart = DrawTrails(false, 3);
    ASSERT_TRUE(split.shot && apart.shot);
    int differ = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) differ += !Near(apart.shot->GetPixel(x, y), split.shot->GetPixel(x, y), 0.01f);
    EXPECT_EQ(differ, 0);
}
