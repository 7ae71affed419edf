// Drawing many renderers of one mesh and material at once, material values around per-renderer
// overrides, the screen read back into a kept buffer, the order and state of opaque draws, and
// programs without the point-light loop where no point light shines.
#include <cstddef>
#include <memory>
#include <new>

#include "RenderFixture.h"

using namespace eng;

// One test suite with the rest of tests/render: the render system starts once per program.
TEST_F(RenderTest, OneMeshAndMaterialDrawnTogetherLooksAsDrawnOneByOne) {
    // A 6 x 6 grid of lit cubes turned so that their sides catch the sun differently; with
    // overrideEach every cube carries the material's own colour as an override, which rules out
    // drawing them together.
    auto DrawGrid = [](bool overrideEach) {
        MakeCamera({0, 0, -6});
        auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
        sun->transform()->SetRotation(Quaternion::Euler(40, -30, 0));
        auto mat = Colored("Lit", Color(0.8f, 0.4f, 0.2f, 1));
        auto cube = Mesh::CreateCube();
        for (int i = 0; i < 36; ++i) {
            auto* r = MakeMesh("Cube", cube, mat, {(i % 6) * 1.2f - 3.0f, (i / 6) * 1.2f - 3.0f, 4});
            r->transform()->SetRotation(Quaternion::Euler(static_cast<float>(i * 10), static_cast<float>(i * 7), 0));
            r->transform()->SetLocalScale({0.6f + 0.01f * i, 0.6f, 0.6f});
            if (overrideEach) {
                MaterialPropertyBlock b;
                b.SetColor("_Color", Color(0.8f, 0.4f, 0.2f, 1));
                r->SetPropertyBlock(b);
            }
        }
        Engine::RunFrame();
        return RenderSystem::CaptureScreen();
    };
    auto together = DrawGrid(false);
    ASSERT_TRUE(together);
    const RenderStats batched = RenderSystem::stats();
    EXPECT_EQ(batched.instances, 36);
    EXPECT_EQ(batched.instancedDraws, 1);
    Engine::Shutdown();

    auto single = DrawGrid(true);
    ASSERT_TRUE(single);
    EXPECT_EQ(RenderSystem::stats().instances, 0);
    EXPECT_GE(RenderSystem::stats().drawCalls, 36);

    int differ = 0, lit = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            Color a = together->GetPixel(x, y), b = single->GetPixel(x, y);
            if (!Near(a, b, 0.02f)) ++differ;
            if (a.r > 0.05f) ++lit;
        }
    }
    EXPECT_GT(lit, kSize * kSize / 10);  // the grid is on screen at all
    EXPECT_LE(differ, kSize * kSize / 500);
}

TEST_F(RenderTest, ARendererAfterAnOverrideGetsTheMaterialValuesBack) {
    MakeCamera({0, 0, -3});
    auto mat = Colored("Unlit", Color(0, 1, 0, 1));
    auto quad = Mesh::CreateQuad();
    // Drawn in creation order within the material: left plain, middle overridden, right plain.
    MakeMesh("Left", quad, mat, {-1.1f, 0, 0});
    auto* mid = MakeMesh("Mid", quad, mat, {0, 0, 0});
    MakeMesh("Right", quad, mat, {1.1f, 0, 0});
    MaterialPropertyBlock b;
    b.SetColor("_Color", Color(1, 0, 0, 1));
    mid->SetPropertyBlock(b);
    Engine::RunFrame();
    auto shot = RenderSystem::CaptureScreen();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Near(shot->GetPixel(kSize / 2, kSize / 2), Color(1, 0, 0, 1)));
    EXPECT_TRUE(Near(shot->GetPixel(kSize / 2 - 36, kSize / 2), Color(0, 1, 0, 1)));
    EXPECT_TRUE(Near(shot->GetPixel(kSize / 2 + 36, kSize / 2), Color(0, 1, 0, 1)));
}

TEST_F(RenderTest, TheScreenReadsBackIntoOneKeptBufferAsTheCaptureShowsIt) {
    MakeCamera({0, 0, -3}, Color(0.2f, 0.4f, 0.6f, 0.0f));
    MakeMesh("Quad", Mesh::CreateQuad(), Colored("Unlit", Color(1, 1, 0, 1)), {0, 0, 0});
    Engine::RunFrame();
    int w = 0, h = 0;
    const std::vector<Color32>* first = RenderSystem::CaptureScreen32(w, h);
    ASSERT_TRUE(first);
    ASSERT_EQ(w, kSize);
    ASSERT_EQ(h, kSize);
    const Color32 corner = (*first)[0];
    EXPECT_EQ(corner.a, 255);  // the screen is opaque whatever the camera's clear alpha
    EXPECT_NEAR(corner.b, 153, 2);
    auto tex = RenderSystem::CaptureScreen();
    ASSERT_TRUE(tex);
    EXPECT_TRUE(Near(tex->GetPixel(0, 0), Color(0.2f, 0.4f, 0.6f, 1)));
    EXPECT_TRUE(Near(tex->GetPixel(kSize / 2, kSize / 2), Color(1, 1, 0, 1)));
    EXPECT_FLOAT_EQ(tex->GetPixel(kSize / 2, kSize / 2).a, 1.0f);
    int w2 = 0, h2 = 0;
    EXPECT_EQ(RenderSystem::CaptureScreen32(w2, h2), first);  // the same memory again
}

TEST_F(RenderTest, AfterARestartTheSameMeshesTexturesAndTargetsDrawAgain) {
    // Everything here outlives the render system's stop and start in between.
    auto tex = Object::New<Texture2D>(2, 2, TextureFormat::RGBA32, false);
    tex->SetPixels(std::vector<Color>(4, Color(1, 0.5f, 0, 1)));
    tex->Apply();
    auto mat = Colored("Unlit", Color(1, 1, 1, 1));
    mat->SetMainTexture(tex);
    auto quad = Mesh::CreateQuad();
    auto target = Object::New<RenderTexture>(16, 16, 16);
    auto draw = [&]() {
        MakeCamera({0, 0, -2});
        auto* side = MakeCamera({0, 0, -2});
        side->targetTexture = target;
        auto* a = MakeMesh("Quad", quad, mat, {0, 0, 0});
        a->transform()->SetLocalScale({3, 3, 1});
        Engine::RunFrame();
        auto shot = RenderSystem::CaptureScreen();
        EXPECT_TRUE(shot && Near(shot->GetPixel(kSize / 2, kSize / 2), Color(1, 0.5f, 0, 1)));
        auto px = target->ReadPixels();
        EXPECT_TRUE(!px.empty() && Near(px[8 * 16 + 8], Color(1, 0.5f, 0, 1)));
        Engine::Shutdown();
    };
    draw();
    RenderSystem::Shutdown();
    ASSERT_TRUE(RenderSystem::Init(RenderMode::Offscreen, kSize, kSize));
    draw();
}

TEST_F(RenderTest, EverySubMeshOfARendererDrawsWhereItsVariantIsLinkedMidList) {
    // One renderer, two sub-meshes side by side, each with a variant no draw has linked yet (their
    // own keywords): whichever draws second links its program in the middle of the list and must
    // still get the renderer's matrices.
    auto quad = Mesh::CreateQuad();
    auto mesh = std::make_shared<Mesh>();
    std::vector<Vector3> v = quad->vertices();
    std::vector<Vector3> n = quad->normals();
    std::vector<Vector2> uv = quad->uv();
    const size_t count = v.size();
    for (size_t i = 0; i < count; ++i) {
        v.push_back(v[i] + Vector3(0.6f, 0, 0));
        v[i] = v[i] - Vector3(0.6f, 0, 0);
        n.push_back(n[i]);
        uv.push_back(uv[i]);
    }
    mesh->SetVertices(v);
    mesh->SetNormals(n);
    mesh->SetUV(uv);
    std::vector<uint32_t> left = quad->GetTriangles(0), right = left;
    for (uint32_t& i : right) i += static_cast<uint32_t>(count);
    mesh->SetTriangles(left, 0);
    mesh->SetTriangles(right, 1);
    mesh->RecalculateBounds();

    MakeCamera({0, 0, -3});
    auto red = Colored("Unlit", Color(1, 0, 0, 1));
    red->EnableKeyword("SUBMESH_LINK_LEFT");
    auto green = Colored("Unlit", Color(0, 1, 0, 1));
    green->EnableKeyword("SUBMESH_LINK_RIGHT");
    auto* r = MakeMesh("Pair", mesh, red, {0, 0, 0});
    r->SetSharedMaterials({red, green});
    Engine::RunFrame();
    auto shot = RenderSystem::CaptureScreen();
    ASSERT_TRUE(shot);
    const int off = 22;  // the quads' centres, 0.6 m at 3 m: half the screen is 3 tan 30 deg = 1.73 m
    EXPECT_TRUE(Near(shot->GetPixel(kSize / 2 - off, kSize / 2), Color(1, 0, 0, 1)));
    EXPECT_TRUE(Near(shot->GetPixel(kSize / 2 + off, kSize / 2), Color(0, 1, 0, 1)));
}

namespace {

// Hands out memory from the top of a fixed block downwards: what it makes later lies lower.
struct DownwardArena {
    alignas(std::max_align_t) unsigned char bytes[1 << 14];
    size_t top = sizeof bytes;
};
DownwardArena gArena;

template <class T>
struct DownwardAllocator {
    using value_type = T;
    DownwardAllocator() = default;
    template <class U>
    DownwardAllocator(const DownwardAllocator<U>&) {}
    T* allocate(size_t n) {
        const size_t size = (n * sizeof(T) + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
        if (size > gArena.top) throw std::bad_alloc();
        gArena.top -= size;
        return reinterpret_cast<T*>(gArena.bytes + gArena.top);
    }
    void deallocate(T*, size_t) {}
    template <class U>
    bool operator==(const DownwardAllocator<U>&) const { return true; }
    template <class U>
    bool operator!=(const DownwardAllocator<U>&) const { return false; }
};

}  // namespace

TEST_F(RenderTest, OpaqueMaterialsDrawInTheOrderTheyWereMade) {
    // Two quads in one plane: with depth test less-or-equal the one drawn later shows. The later
    // material lies at the lower address, so an order by address would draw it first.
    MakeCamera({0, 0, -3});
    auto quad = Mesh::CreateQuad();
    auto make = [](Color c) {
        auto m = std::allocate_shared<Material>(DownwardAllocator<Material>(), Shader::Find("Unlit"));
        m->SetColor("_Color", c);
        return m;
    };
    auto first = make(Color(1, 0, 0, 1));
    auto second = make(Color(0, 1, 0, 1));
    ASSERT_LT(static_cast<void*>(second.get()), static_cast<void*>(first.get()));
    MakeMesh("Second", quad, second, {0, 0, 0});
    MakeMesh("First", quad, first, {0, 0, 0});
    Engine::RunFrame();
    auto shot = RenderSystem::CaptureScreen();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Near(shot->GetPixel(kSize / 2, kSize / 2), Color(0, 1, 0, 1)));
}

TEST_F(RenderTest, WithoutPointLightsTheSunOnlyProgramsDrawTheSamePictureAndAPointLightStillLights) {
    // Lit cubes under the sun, drawn with the sun-only programs and with the point-light loop; then
    // with a point light beside them, which only the loop can show.
    auto Draw = [](bool sunOnly, bool pointLight) {
        GLBackend::sunOnlyPrograms = sunOnly;
        MakeCamera({0, 0, -6});
        auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
        sun->transform()->SetRotation(Quaternion::Euler(40, -30, 0));
        if (pointLight) {
            auto* lamp = GameObject::Create("Lamp")->AddComponent<Light>();
            lamp->type = LightType::Point;
            lamp->range = 6;
            lamp->color = Color(1, 1, 1, 1);
            lamp->intensity = 2;
            lamp->transform()->SetPosition({0, 0, 1});
        }
        auto mat = Colored("Lit", Color(0.3f, 0.5f, 0.7f, 1));
        auto cube = Mesh::CreateCube();
        for (int i = 0; i < 9; ++i) {
            auto* r = MakeMesh("Cube", cube, mat, {(i % 3) * 1.6f - 1.6f, (i / 3) * 1.6f - 1.6f, 4});
            r->transform()->SetRotation(Quaternion::Euler(static_cast<float>(i * 20), static_cast<float>(i * 13), 0));
        }
        Engine::RunFrame();
        auto shot = RenderSystem::CaptureScreen();
        GLBackend::sunOnlyPrograms = true;
        Engine::Shutdown();
        return shot;
    };
    auto sunOnly = Draw(true, false), withLoop = Draw(false, false), lamp = Draw(true, true);
    ASSERT_TRUE(sunOnly && withLoop && lamp);
    int differ = 0, lit = 0, brighter = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const Color a = sunOnly->GetPixel(x, y), b = withLoop->GetPixel(x, y), c = lamp->GetPixel(x, y);
            if (!(a == b)) ++differ;
            if (a.b > 0.05f) ++lit;
            if (c.r > a.r + 0.1f) ++brighter;
        }
    }
    EXPECT_GT(lit, kSize * kSize / 20);  // the cubes are on screen at all
    EXPECT_EQ(differ, 0);
    EXPECT_GT(brighter, kSize * kSize / 50);
}
