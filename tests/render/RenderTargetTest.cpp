// Draw order, render textures, cube render textures, blits and PNG capture, read back from GL.
#include "RenderFixture.h"

#include <cstdio>

#include "engine/render/ParticleSystem.h"

using namespace eng;

TEST_F(RenderTest, TransparentQueuesDrawInQueueOrderThenIndexOrder) {
    MakeCamera({0, 0, -2});
    // Opaque colours in transparent queues: whatever is drawn last shows.
    struct Case { const char* name; int queue; Color color; };
    const Case cases[] = {{"late", 3002, Color(0, 0, 1, 1)}, {"first", 3000, Color(1, 0, 0, 1)}, {"middle", 3001, Color(0, 1, 0, 1)}};
    for (const auto& c : cases) MakeMesh(c.name, Mesh::CreateQuad(), Colored("Transparent", c.color, c.queue), {0, 0, 0});
    // Inside one mesh, later triangles draw over earlier ones: a second sub-mesh-free quad pair.
    auto pair = Object::New<Mesh>();
    pair->SetVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0},
                       {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}});
    pair->SetColors({Color(1, 1, 0, 1), Color(1, 1, 0, 1), Color(1, 1, 0, 1), Color(1, 1, 0, 1),
                     Color(0, 1, 1, 1), Color(0, 1, 1, 1), Color(0, 1, 1, 1), Color(0, 1, 1, 1)});
    pair->SetTriangles({0, 1, 2, 1, 3, 2, 4, 5, 6, 5, 7, 6});
    pair->RecalculateBounds();
    auto* r = MakeMesh("pair", pair, Colored("Transparent", Color(1, 1, 1, 1), 3003), {0.6f, 0, 0});
    Engine::RunFrame();
    auto shot = RenderSystem::CaptureScreen();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Near(shot->GetPixel(kSize / 2 - 15, kSize / 2), Color(0, 0, 1, 1)));  // queue 3002 last
    EXPECT_TRUE(Near(shot->GetPixel(kSize / 2 + 15, kSize / 2), Color(0, 1, 1, 1)));  // second triangles win

    // Reversing the index order of the pair makes the first colour win; only indices were replaced.
    uint64_t v = pair->vertexVersion();
    pair->SetTriangles({4, 5, 6, 5, 7, 6, 0, 1, 2, 1, 3, 2}, 0);
    EXPECT_EQ(pair->vertexVersion(), v);
    // Switching the late quad off lets the middle one show.
    GameObject::Find("late")->GetComponent<MeshRenderer>()->SetEnabled(false);
    Engine::RunFrame();
    shot = RenderSystem::CaptureScreen();
    EXPECT_TRUE(Near(shot->GetPixel(kSize / 2 + 15, kSize / 2), Color(1, 1, 0, 1)));
    EXPECT_TRUE(Near(shot->GetPixel(kSize / 2 - 15, kSize / 2), Color(0, 1, 0, 1)));
    (void)r;
}

TEST_F(RenderTest, CullingMaskAndLayersAndPropertyBlock) {
    auto* cam = MakeCamera({0, 0, -2});
    cam->cullingMask = 1 << 0;
    auto* hidden = MakeMesh("hidden", Mesh::CreateQuad(), Colored("Unlit", Color(1, 0, 0, 1)), {0, 0, -0.5f});
    hidden->gameObject()->SetLayer(5);
    auto* shown = MakeMesh("shown", Mesh::CreateQuad(), Colored("Unlit", Color(1, 1, 1, 1)), {0, 0, 0});
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color(0, 1, 0, 1));
    shown->SetPropertyBlock(block);
    Engine::RunFrame();
    auto shot = RenderSystem::CaptureScreen();
    EXPECT_TRUE(Near(shot->GetPixel(kSize / 2, kSize / 2), Color(0, 1, 0, 1)));
    // The shared material kept its own colour.
    EXPECT_TRUE(Near(shown->sharedMaterial()->GetColor("_Color"), Color(1, 1, 1, 1)));
}

TEST_F(RenderTest, RenderTextureOnRequestReadsBack) {
    auto* cam = MakeCamera({0, 0, -2}, Color(0, 0, 1, 1));
    cam->SetEnabled(false);  // drawn only when asked
    auto rt = Object::New<RenderTexture>(32, 32, 24);
    cam->targetTexture = rt;
    MakeMesh("quad", Mesh::CreateQuad(), Colored("Unlit", Color(1, 0.5f, 0, 1)), {0, 0, 0});
    Engine::RunFrame();
    EXPECT_FALSE(rt->IsCreated());  // a disabled camera draws nothing by itself
    cam->Render();
    ASSERT_TRUE(rt->IsCreated());
    auto px = rt->ReadPixels();
    ASSERT_EQ(px.size(), 32u * 32u);
    EXPECT_TRUE(Near(px[16 * 32 + 16], Color(1, 0.5f, 0, 1)));
    EXPECT_TRUE(Near(px[0], Color(0, 0, 1, 1)));

    // Blit through a material into a second texture, then into a CPU texture.
    auto tinted = Material::Create("Unlit");
    tinted->SetColor("_Color", Color(0.5f, 1, 1, 1));
    auto dst = Object::New<RenderTexture>(32, 32, 0);
    Graphics::Blit(rt.get(), dst.get(), tinted.get());
    Texture2D cpu(1, 1);
    ASSERT_TRUE(dst->ReadInto(cpu));
    EXPECT_EQ(cpu.width(), 32);
    EXPECT_TRUE(Near(cpu.GetPixel(16, 16), Color(0.5f, 0.5f, 0, 1)));
    rt->Release();
    EXPECT_FALSE(rt->IsCreated());
}

TEST_F(RenderTest, CubeRenderTextureFacesSeeTheirDirections) {
    auto* cam = MakeCamera({0, 0, 0}, Color(0, 0, 0, 1));
    cam->SetEnabled(false);
    auto cube = Object::New<RenderTexture>(16, 16, 16);
    cube->SetDimension(TextureDimension::Cube);
    // A coloured quad facing the centre on each axis, in face order +x, -x, +y, -y, +z, -z.
    const Vector3 dirs[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    const Color colors[6] = {Color(1, 0, 0, 1), Color(0, 1, 1, 1), Color(0, 1, 0, 1),
                             Color(1, 0, 1, 1), Color(0, 0, 1, 1), Color(1, 1, 0, 1)};
    for (int i = 0; i < 6; ++i) {
        auto* r = MakeMesh("face", Mesh::CreateQuad(), Colored("Unlit", colors[i]), dirs[i] * 2.0f);
        r->transform()->SetLocalScale({3, 3, 3});
        // The quad's front faces -z: turn it so it faces the camera at the centre.
        r->transform()->SetRotation(Quaternion::LookRotation(dirs[i], std::fabs(dirs[i].y) > 0.5f ? Vector3(0, 0, 1) : Vector3(0, 1, 0)));
    }
    ASSERT_TRUE(cam->RenderToCubemap(*cube, 63));
    for (int f = 0; f < 6; ++f) {
        auto px = cube->ReadPixels(static_cast<CubemapFace>(f));
        ASSERT_EQ(px.size(), 16u * 16u);
        EXPECT_TRUE(Near(px[8 * 16 + 8], colors[f])) << "face " << f;
    }
    // A mask draws only the chosen faces.
    auto second = Object::New<RenderTexture>(4, 4, 16);
    second->SetDimension(TextureDimension::Cube);
    ASSERT_TRUE(cam->RenderToCubemap(*second, 1 << 2));
    EXPECT_TRUE(Near(second->ReadPixels(CubemapFace::PositiveY)[5], colors[2]));
}

TEST_F(RenderTest, ScreenCaptureWritesPng) {
    MakeCamera({0, 0, -2}, Color(0.2f, 0.4f, 0.6f, 1));
    Engine::RunFrame();
    const std::string path = testing::TempDir() + "zel_capture.png";
    ASSERT_TRUE(RenderSystem::CaptureScreenshot(path));
    auto back = Texture2D::LoadFile(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), kSize);
    EXPECT_TRUE(Near(back->GetPixel(3, 3), Color(0.2f, 0.4f, 0.6f, 1), 0.01f));
    std::remove(path.c_str());
    EXPECT_FALSE(RenderSystem::CaptureScreenshot("/nonexistent-dir/x.png"));
}

// The screen is what a window shows: opaque black before the first frame and without a camera, and
// never transparent where a camera's background is.
TEST_F(RenderTest, TheScreenIsOpaqueBlackWithoutACameraAndNeverTransparent) {
    auto everyPixel = [](const Texture2D& shot, Color want) {
        for (int y = 0; y < shot.height(); y += 7)
            for (int x = 0; x < shot.width(); x += 7) {
                const Color c = shot.GetPixel(x, y);
                if (!Near(c, want) || std::fabs(c.a - want.a) > 0.01f)
                    return ::testing::AssertionFailure() << "alpha " << c.a << ", " << Near(c, want).message() << " at " << x << "," << y;
            }
        return ::testing::AssertionSuccess();
    };
    RenderSystem::SetScreenSize(kSize + 8, kSize);  // a new screen, nothing drawn yet
    auto shot = RenderSystem::CaptureScreen();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(everyPixel(*shot, Color(0, 0, 0, 1)));

    auto* cam = MakeCamera({0, 0, -2}, Color(1, 0, 0, 1));
    Engine::RunFrame();
    cam->backgroundColor = Color(0, 0, 1, 0);
    Engine::RunFrame();
    EXPECT_TRUE(everyPixel(*RenderSystem::CaptureScreen(), Color(0, 0, 1, 1)));
    // Without a camera the last frame's picture does not stay.
    Object::Destroy(cam->gameObject());
    Engine::RunFrame();
    Engine::RunFrame();
    EXPECT_TRUE(everyPixel(*RenderSystem::CaptureScreen(), Color(0, 0, 0, 1)));
    RenderSystem::SetScreenSize(kSize, kSize);
}

TEST_F(RenderTest, ShaderFallbackVariantFollowsGlobalLod) {
    MakeCamera({0, 0, -2});
    auto* point = GameObject::Create("Point")->AddComponent<Light>();
    point->type = LightType::Point;
    point->range = 5;
    point->color = Color(0, 1, 0, 1);
    point->transform()->SetPosition({0, 0, -1});
    RenderSettings::ambientLight = Color(0.2f, 0.2f, 0.2f, 1);
    MakeMesh("quad", Mesh::CreateQuad(), Colored("Lit", Color(1, 1, 1, 1)), {0, 0, 0});
    Engine::RunFrame();
    Color full = RenderSystem::CaptureScreen()->GetPixel(kSize / 2, kSize / 2);
    Shader::globalMaximumLOD = 200;  // the fallback lights with sun and ambient only
    Engine::RunFrame();
    Color low = RenderSystem::CaptureScreen()->GetPixel(kSize / 2, kSize / 2);
    Shader::globalMaximumLOD = 1000;
    EXPECT_GT(full.g, 0.5f);
    EXPECT_TRUE(Near(low, Color(0.2f, 0.2f, 0.2f, 1)));
}

TEST_F(RenderTest, ParticlesAndTrailsFaceTheCamera) {
    auto* cam = MakeCamera({0, 0, -2});
    cam->transform()->SetRotation(Quaternion::Euler(0, 20, 0));  // quads still face it
    cam->transform()->SetPosition(Quaternion::Euler(0, 20, 0) * Vector3(0, 0, -2));
    auto* go = GameObject::Create("FX");
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    go->SetActive(true);
    ps->startSpeed = MinMaxFloat(0.0f);
    ps->startSize = MinMaxFloat(0.5f);
    ps->startColor = Color(1, 0, 0, 1);
    ps->Emit(1);
    Engine::RunFrame();
    auto shot = RenderSystem::CaptureScreen();
    EXPECT_TRUE(Near(shot->GetPixel(kSize / 2, kSize / 2), Color(1, 0, 0, 1)));
    EXPECT_TRUE(Near(shot->GetPixel(kSize / 2 + 25, kSize / 2), Color(0, 0, 0, 1)));
}
