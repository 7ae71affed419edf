// Drawn offscreen (EGL on llvmpipe) and compared with committed reference images.
#include "RenderFixture.h"

#include "engine/render/TextMesh.h"

using namespace eng;

TEST_F(RenderTest, LitCubeMatchesReference) {
    auto* cam = MakeCamera({0, 0, -3}, Color(0.1f, 0.1f, 0.15f, 1));
    (void)cam;
    auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
    sun->transform()->SetRotation(Quaternion::Euler(40, -30, 0));
    sun->color = Color(1, 0.95f, 0.9f, 1);
    auto* r = MakeMesh("Cube", Mesh::CreateCube(), Colored("Lit", Color(0.8f, 0.3f, 0.2f, 1)), {0, 0, 0});
    r->transform()->SetRotation(Quaternion::Euler(25, 40, 0));
    Engine::RunFrame();
    auto shot = RenderSystem::CaptureScreen();
    ASSERT_TRUE(shot);
    // The lit faces are brighter than the ambient-only ones, and the background shows at the corners.
    EXPECT_TRUE(Near(shot->GetPixel(2, 2), Color(0.1f, 0.1f, 0.15f, 1)));
    ExpectMatchesReference(*shot, "lit_cube");
}

TEST_F(RenderTest, TransparentQuadBlendsOverOpaque) {
    MakeCamera({0, 0, -2});
    auto* back = MakeMesh("Back", Mesh::CreateQuad(), Colored("Unlit", Color(1, 0, 0, 1)), {0, 0, 1});
    back->transform()->SetLocalScale({1.5f, 1.5f, 1});
    // Nearer, half transparent, and created first: it must still be drawn after the opaque quad.
    auto* front = MakeMesh("Front", Mesh::CreateQuad(), Colored("Transparent", Color(0, 0, 1, 0.5f)), {0.3f, 0.3f, 0});
    (void)front;
    Engine::RunFrame();
    auto shot = RenderSystem::CaptureScreen();
    ASSERT_TRUE(shot);
    EXPECT_TRUE(Near(shot->GetPixel(kSize / 2, kSize / 2), Color(0.5f, 0, 0.5f, 1)));  // overlap
    EXPECT_TRUE(Near(shot->GetPixel(kSize / 2 - 20, kSize / 2 - 20), Color(1, 0, 0, 1)));  // opaque only
    ExpectMatchesReference(*shot, "transparent_quad");
}

TEST_F(RenderTest, TextMatchesReference) {
    auto* cam = MakeCamera({0, 0, -5}, Color(0.05f, 0.05f, 0.05f, 1));
    cam->orthographic = true;
    cam->orthographicSize = 1.0f;
    auto* go = GameObject::Create("Label");
    auto* text = go->AddComponent<TextMesh>();
    text->SetCharacterSize(0.16f);
    text->SetAnchor(TextAnchor::MiddleCenter);
    text->SetAlignment(TextAlignment::Center);
    text->SetText("Zel <b>3D</b>\n<color=#40FF40FF>\xE2\x80\xA2 ok \xE2\x80\x93</color>");
    ASSERT_TRUE(go->GetComponent<MeshRenderer>());
    Engine::RunFrame();
    auto shot = RenderSystem::CaptureScreen();
    ASSERT_TRUE(shot);
    ExpectMatchesReference(*shot, "text");
}
