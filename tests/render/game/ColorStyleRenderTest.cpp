// The colour pass drawn: the world camera into the off-screen texture, the interface camera showing
// it on the quad through the chosen style, the message-box style and a lower gain dimming it.
#include <gtest/gtest.h>

#include "render/RenderFixture.h"
#include "engine/physics/Layers.h"
#include "world/render/ColorSetup.h"

using namespace eng;

namespace {

class ColorStyleRenderTest : public RenderTest {};

TEST_F(ColorStyleRenderTest, TheWorldShowsThroughTheStyleMaterial) {
    // The world: a red wall before the world camera.
    auto* world = MakeCamera({0, 0, -2});
    world->cullingMask = 1 << Layers::Default;
    MakeMesh("Wall", Mesh::CreateQuad(), Colored("Unlit", Color(0.8f, 0.1f, 0.1f, 1)), {0, 0, 0})
        ->transform()
        ->SetLocalScale({6, 6, 1});
    // The interface: an orthographic camera 10 units high and the pass's quad before it.
    auto* ui = MakeCamera({0, 0, -1000});
    ui->orthographic = true;
    ui->depth = 1;
    ui->clearFlags = CameraClearFlags::Depth;
    ui->cullingMask = 1 << Layers::UI;
    GameObject* quad = GameObject::Create("ColorSetup quad");
    quad->SetLayer(Layers::UI);
    quad->transform()->SetPosition({0, 0, -990});
    quad->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::CreateQuad());
    quad->AddComponent<MeshRenderer>();
    GameObject* holder = GameObject::Create("ColorSetup");
    holder->SetActive(false);
    auto* cs = holder->AddComponent<ColorSetup>();
    cs->quad = Handle<GameObject>(quad);
    cs->cam = Handle<Camera>(world);
    holder->SetActive(true);
    ColorSetup::Set(1);
    ASSERT_EQ(world->targetTexture, ColorSetup::renderTexture);
    EXPECT_EQ(quad->transform()->localScale(), Vector3(10, 10, 1));

    Engine::RunFrame();
    auto shot = RenderSystem::CaptureScreen();
    ASSERT_TRUE(shot);
    const Color plain = shot->GetPixel(kSize / 2, kSize / 2);
    EXPECT_TRUE(Near(plain, Color(0.8f, 0.1f, 0.1f, 1), 0.06f));

    ColorSetup::Set(8);  // behind a message box: grey and dark
    Engine::RunFrame();
    shot = RenderSystem::CaptureScreen();
    const Color boxed = shot->GetPixel(kSize / 2, kSize / 2);
    EXPECT_LT(boxed.r, plain.r * 0.6f);
    EXPECT_GT(boxed.g, plain.g);

    ColorSetup::Set(1);
    quad->GetComponent<MeshRenderer>()->sharedMaterial()->SetFloat("_gain", 2.4f);  // into the sun
    Engine::RunFrame();
    shot = RenderSystem::CaptureScreen();
    EXPECT_NEAR(shot->GetPixel(kSize / 2, kSize / 2).r, plain.r * 0.8f, 0.04f);
    quad->GetComponent<MeshRenderer>()->sharedMaterial()->SetFloat("_gain", 3);
}

}  // namespace
