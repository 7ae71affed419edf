// The loading warm-up (each new pairing of material and mesh drawn once into one pixel, in view or
// not), frames left to the raster while the next frame's steps run, and the mesh upload's staging.
#include "RenderFixture.h"

using namespace eng;

TEST_F(RenderTest, AWarmUpDrawsEachNewPairingOnceOutOfViewAndLeavesThePictureAlone) {
    MakeCamera({0, 0, -3}, Color(0.1f, 0.2f, 0.3f, 1));
    auto quad = Mesh::CreateQuad();
    auto behindMesh = Mesh::CreateCube();
    MakeMesh("InView", quad, Colored("Unlit", Color(0, 1, 0, 1)), {0, 0, 0});
    // Behind the camera: no frame draws it, so only a warm-up uploads its mesh.
    MakeMesh("Behind", behindMesh, Colored("Lit", Color(1, 0, 0, 1)), {0, 0, -10});
    Engine::RunFrame();
    auto plain = RenderSystem::CaptureScreen();
    ASSERT_TRUE(plain);
    const int plainDraws = RenderSystem::stats().drawCalls;
    EXPECT_FALSE(behindMesh->gpu());

    struct Step {
        const char* what;
        bool addObject;
        int warmUpDraws;
    };
    const Step steps[] = {
        {"first warm-up: both pairings", false, 2},
        {"nothing new", false, 0},
        {"one new material on a known mesh", true, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.addObject) MakeMesh("Later", behindMesh, Colored("Unlit", Color(0, 0, 1, 1)), {3, 0, -10});
        RenderSystem::WarmUpThisFrame();
        Engine::RunFrame();
        EXPECT_EQ(RenderSystem::stats().warmUpDraws, s.warmUpDraws);
        EXPECT_EQ(RenderSystem::stats().drawCalls, plainDraws);  // the frame's own draws are unchanged
        auto shot = RenderSystem::CaptureScreen();
        ASSERT_TRUE(shot);
        for (auto [x, y] : {std::pair{0, 0}, std::pair{kSize / 2, kSize / 2}, std::pair{kSize - 1, kSize - 1}})
            EXPECT_TRUE(Near(shot->GetPixel(x, y), plain->GetPixel(x, y))) << x << ", " << y;
    }
    EXPECT_TRUE(behindMesh->gpu());

    // Without a request, and with warm-ups switched off, a frame draws nothing extra.
    MakeMesh("Unrequested", quad, Colored("Unlit", Color(1, 1, 0, 1)), {0, 0, -10});
    Engine::RunFrame();
    EXPECT_EQ(RenderSystem::stats().warmUpDraws, 0);
    RenderSystem::warmUpWhileLoading = false;
    RenderSystem::WarmUpThisFrame();
    Engine::RunFrame();
    RenderSystem::warmUpWhileLoading = true;
    EXPECT_EQ(RenderSystem::stats().warmUpDraws, 0);
}

TEST_F(RenderTest, AFrameLeftToTheRasterIsTheOneACaptureRightAfterItShows) {
    for (bool overlap : {true, false}) {
        SCOPED_TRACE(overlap ? "overlapped" : "shown at once");
        RenderSystem::overlapRaster = overlap;
        MakeCamera({0, 0, -3});
        auto* r = MakeMesh("Quad", Mesh::CreateQuad(), Colored("Unlit", Color(0, 1, 0, 1)), {0, 0, 0});
        Engine::RunFrame();
        auto first = RenderSystem::CaptureScreen();
        r->material()->SetColor("_Color", Color(1, 0, 0, 1));
        Engine::RunFrame();
        auto second = RenderSystem::CaptureScreen();
        ASSERT_TRUE(first && second);
        EXPECT_TRUE(Near(first->GetPixel(kSize / 2, kSize / 2), Color(0, 1, 0, 1)));
        EXPECT_TRUE(Near(second->GetPixel(kSize / 2, kSize / 2), Color(1, 0, 0, 1)));
        Engine::Shutdown();
    }
    RenderSystem::overlapRaster = true;
}

TEST_F(RenderTest, ABigMeshsUploadStagingIsLetGoAndASmallOnesIsKept) {
    // A grid of quads covering the view, in one colour; CreatePlane(n) has (n + 1)^2 vertices.
    struct Case {
        int segments;
        bool stagingKept;
    };
    // The big one first: its vertices and indices (over 2 MB each) both let go leave no staging at all, so
    // what the small one leaves is its own.
    for (const Case& c : {Case{300, false}, Case{8, true}}) {
        SCOPED_TRACE(c.segments);
        MakeCamera({0, 5, 0})->transform()->SetEulerAngles({90, 0, 0});
        auto mesh = Mesh::CreatePlane(c.segments);
        MakeMesh("Grid", mesh, Colored("Unlit", Color(0, 0, 1, 1)), {0, 0, 0});
        Engine::RunFrame();
        // Position, normal and uv: the streams a plane has.
        const size_t staged = static_cast<size_t>(mesh->vertexCount()) * 8 * sizeof(float);
        if (c.stagingKept) EXPECT_GE(GLBackend::uploadScratchBytes(), staged);
        else EXPECT_EQ(GLBackend::uploadScratchBytes(), 0u);
        auto shot = RenderSystem::CaptureScreen();
        ASSERT_TRUE(shot);
        EXPECT_TRUE(Near(shot->GetPixel(kSize / 2, kSize / 2), Color(0, 0, 1, 1)));  // drawn from the driver's copy
        Engine::Shutdown();
    }
}
