// Offscreen GL rendering for tests: one EGL context for the whole program, a fresh scene per test,
// and comparison of captures with committed reference images.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

class RenderTest : public ::testing::Test {
protected:
    static constexpr int kSize = 128;

    static void SetUpTestSuite() {
        eng::Engine::Init({});
        eng::Resources::SetRoot(ZEL_RESOURCE_DIR);
        ASSERT_TRUE(eng::RenderSystem::Init(eng::RenderMode::Offscreen, kSize, kSize)) << "no EGL offscreen context";
    }
    static void TearDownTestSuite() {
        eng::Engine::Shutdown();
        // The context stays until exit: terminating EGL unloads Mesa's driver, and LeakSanitizer
        // can then no longer name (and so suppress) the driver's one-time allocations.
    }
    void SetUp() override {
        ASSERT_TRUE(eng::RenderSystem::hasGL());
        eng::RenderSettings::ambientLight = eng::Color(0.2f, 0.2f, 0.2f, 1);
        eng::RenderSettings::fog = false;
    }
    void TearDown() override { eng::Engine::Shutdown(); }

    static eng::Camera* MakeCamera(eng::Vector3 pos, eng::Color background = eng::Color(0, 0, 0, 1)) {
        auto* go = eng::GameObject::Create("Camera");
        go->transform()->SetPosition(pos);
        auto* cam = go->AddComponent<eng::Camera>();
        cam->backgroundColor = background;
        cam->nearClipPlane = 0.1f;
        cam->farClipPlane = 100.0f;
        return cam;
    }

    static eng::MeshRenderer* MakeMesh(const std::string& name, std::shared_ptr<eng::Mesh> mesh,
                                       std::shared_ptr<eng::Material> mat, eng::Vector3 pos) {
        auto* go = eng::GameObject::Create(name);
        go->transform()->SetPosition(pos);
        go->AddComponent<eng::MeshFilter>()->SetSharedMesh(std::move(mesh));
        auto* r = go->AddComponent<eng::MeshRenderer>();
        r->SetSharedMaterial(std::move(mat));
        return r;
    }

    static std::shared_ptr<eng::Material> Colored(const std::string& shader, eng::Color c, int queue = -1) {
        auto m = eng::Material::Create(shader);
        m->SetColor("_Color", c);
        if (queue >= 0) m->SetRenderQueue(queue);
        return m;
    }

    /// Pixel of the offscreen screen after the last frame (x, y from the bottom left).
    static eng::Color ScreenPixel(const eng::Texture2D& screen, int x, int y) { return screen.GetPixel(x, y); }

    /// Compares a capture with tests/render/ref/<name>.png: every channel within `tolerance` on all
    /// but 0.5% of the pixels (software rasterisers differ on edges). ZEL_UPDATE_REFS=1 rewrites it.
    static void ExpectMatchesReference(const eng::Texture2D& shot, const std::string& name, float tolerance = 0.06f) {
        std::string path = ZEL_SOURCE_DIR;
        path += "/tests/render/ref/";
        path += name;
        path += ".png";
        if (const char* u = std::getenv("ZEL_UPDATE_REFS"); u && std::string(u) == "1") {
            auto png = shot.EncodeToPNG();
            std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()),
                                                        static_cast<std::streamsize>(png.size()));
        }
        auto ref = eng::Texture2D::LoadFile(path);
        ASSERT_TRUE(ref) << "missing reference " << path;
        ASSERT_EQ(ref->width(), shot.width());
        ASSERT_EQ(ref->height(), shot.height());
        int bad = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                eng::Color a = shot.GetPixel(x, y), b = ref->GetPixel(x, y);
                float d = std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
                if (d > tolerance) ++bad;
            }
        }
        EXPECT_LE(bad, shot.width() * shot.height() / 200) << name << ": " << bad << " pixels differ";
    }

    /// The pixel at a world point of an interface camera's view (orthographic size 5, centred on 0, 0).
    static eng::Color UiPixel(const eng::Texture2D& shot, float x, float y) {
        const float ppu = shot.height() / 10.0f;
        return shot.GetPixel(static_cast<int>(shot.width() / 2 + x * ppu), static_cast<int>(shot.height() / 2 + y * ppu));
    }
    static eng::Color Html(const char* s) {
        eng::Color c;
        EXPECT_TRUE(eng::Color::TryParseHtmlString(s, c)) << s;
        return c;
    }
};

inline ::testing::AssertionResult Near(eng::Color a, eng::Color b, float tol = 0.03f) {
    if (std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.r << ", " << a.g << ", " << a.b << ") vs (" << b.r << ", " << b.g
                                         << ", " << b.b << ")";
}
