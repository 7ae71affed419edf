// Shutting the render service down and starting it again in one process: shaders, meshes, textures
// and render textures made under the first context draw again under the second, and names of the
// first that die later do not delete what the second made.
#include <gtest/gtest.h>

#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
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

using namespace eng;

namespace {

constexpr int kSize = 32;

std::shared_ptr<Texture2D> Plain(Color c) {
    auto t = Object::New<Texture2D>(4, 4, TextureFormat::RGBA32, false);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) t->SetPixel(x, y, c);
    t->Apply();
    return t;
}

bool Near(Color a, Color b) {
    return std::fabs(a.r - b.r) < 0.03f && std::fabs(a.g - b.g) < 0.03f && std::fabs(a.b - b.b) < 0.03f;
}

// A camera before a quad textured with `tex`; the screen's centre pixel after one frame.
Color DrawQuad(const std::shared_ptr<Mesh>& quad, const std::shared_ptr<Material>& mat) {
    auto* camGo = GameObject::Create("Camera");
    camGo->transform()->SetPosition({0, 0, -1});
    auto* cam = camGo->AddComponent<Camera>();
    cam->backgroundColor = Color(0, 0, 0, 1);
    cam->nearClipPlane = 0.1f;
    cam->farClipPlane = 10;
    auto* go = GameObject::Create("Quad");
    go->transform()->SetLocalScale({4, 4, 1});
    go->AddComponent<MeshFilter>()->SetSharedMesh(quad);
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(mat);
    Engine::RunFrame();
    auto shot = RenderSystem::CaptureScreen();
    Color c = shot ? shot->GetPixel(kSize / 2, kSize / 2) : Color(1, 0, 1, 0);
    Object::Destroy(camGo);
    Object::Destroy(go);
    Engine::RunFrame();
    return c;
}

TEST(RenderRestart, EverythingDrawsAgainAfterASecondStart) {
    Engine::Init({});
    Resources::SetRoot(ZEL_RESOURCE_DIR);
    // Made once and kept across both starts, as the shader cache and loaded resources are.
    auto quad = Mesh::CreateQuad();
    auto red = Plain(Color(1, 0, 0, 1));
    auto mat = Material::Create("Unlit");
    mat->SetMainTexture(red);
    auto target = Object::New<RenderTexture>(kSize, kSize, 24);
    auto viaTarget = Material::Create("Unlit");
    viaTarget->SetMainTexture(target);
    std::shared_ptr<Texture2D> fromFirst;
    std::shared_ptr<RenderTexture> targetFromFirst;

    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start == 0 ? "first start" : "second start");
        ASSERT_TRUE(RenderSystem::Init(RenderMode::Offscreen, kSize, kSize));
        EXPECT_TRUE(Near(DrawQuad(quad, mat), Color(1, 0, 0, 1)));

        // A camera into the kept render texture, then that texture on the quad.
        auto* camGo = GameObject::Create("Into target");
        auto* cam = camGo->AddComponent<Camera>();
        cam->clearFlags = CameraClearFlags::SolidColor;
        cam->backgroundColor = Color(0, 0, 1, 1);
        cam->targetTexture = target;
        cam->cullingMask = 0;
        RenderSystem::RenderCamera(*cam);
        cam->targetTexture = nullptr;
        Object::Destroy(camGo);
        EXPECT_TRUE(Near(DrawQuad(quad, viaTarget), Color(0, 0, 1, 1)));

        if (start == 0) {
            // Uploaded under the first context, destroyed under the second.
            targetFromFirst = Object::New<RenderTexture>(kSize, kSize, 24);
            auto* into = GameObject::Create("Into the first target")->AddComponent<Camera>();
            into->clearFlags = CameraClearFlags::SolidColor;
            into->cullingMask = 0;
            into->targetTexture = targetFromFirst;
            RenderSystem::RenderCamera(*into);
            into->targetTexture = nullptr;
            Object::Destroy(into->gameObject());
            fromFirst = Plain(Color(0, 1, 0, 1));
            auto m = Material::Create("Unlit");
            m->SetMainTexture(fromFirst);
            EXPECT_TRUE(Near(DrawQuad(quad, m), Color(0, 1, 0, 1)));
        } else {
            // Enough new textures that some take the names the first context's target had.
            std::vector<std::shared_ptr<Material>> fresh;
            for (int i = 0; i < 6; ++i) {
                fresh.push_back(Material::Create("Unlit"));
                fresh.back()->SetMainTexture(Plain(Color(0.1f * i, 1, 1, 1)));
                EXPECT_TRUE(Near(DrawQuad(quad, fresh.back()), Color(0.1f * i, 1, 1, 1)));
            }
            fromFirst.reset();
            targetFromFirst->Release();
            targetFromFirst.reset();
            Engine::RunFrame();  // deletes what was queued
            EXPECT_TRUE(Near(DrawQuad(quad, mat), Color(1, 0, 0, 1)));
            for (int i = 0; i < 6; ++i) EXPECT_TRUE(Near(DrawQuad(quad, fresh[i]), Color(0.1f * i, 1, 1, 1))) << i;
            auto* again = GameObject::Create("Into target again")->AddComponent<Camera>();
            again->clearFlags = CameraClearFlags::SolidColor;
            again->backgroundColor = Color(0, 1, 0, 1);
            again->cullingMask = 0;
            again->targetTexture = target;
            RenderSystem::RenderCamera(*again);
            again->targetTexture = nullptr;
            Object::Destroy(again->gameObject());
            EXPECT_TRUE(Near(DrawQuad(quad, viaTarget), Color(0, 1, 0, 1)));
        }
        if (start == 0) RenderSystem::Shutdown();
    }
    Engine::Shutdown();
}

}  // namespace
