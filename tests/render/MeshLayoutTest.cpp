// Meshes go to the driver with the vertex attributes they have, and read defaults for the others.
#include <functional>
#include <memory>
#include <vector>

#include "RenderFixture.h"

using namespace eng;

TEST_F(RenderTest, AMeshSendsOnlyItsStreamsAndReadsDefaultsForTheRest) {
    MakeCamera({0, 0, -3});
    auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
    sun->color = Color(0.5f, 0.5f, 0.5f, 1);  // straight onto the quad's face: 0.2 ambient + 0.5
    std::shared_ptr<Mesh> quad = Mesh::CreateQuad();
    MakeMesh("Quad", quad, Colored("Lit", Color(1, 1, 1, 1)), {0, 0, 0});
    auto blitTarget = Object::New<RenderTexture>(8, 8, 0);
    const std::vector<Color> red(4, Color(1, 0, 0, 1));
    const std::vector<Vector3> facing(4, Vector3(0, 0, -1));
    struct Step {
        const char* what;
        std::function<void()> change;
        Color expected;
        int64_t bytes;  // vertex bytes sent that frame: 4 vertices of position (12), normal (12), uv (8), colour (16)
    };
    const Step steps[] = {
        {"as made: positions, normals, uv", [] {}, Color(0.7f, 0.7f, 0.7f), 4 * 32},
        {"nothing changed: nothing sent", [] {}, Color(0.7f, 0.7f, 0.7f), 0},
        {"colours added", [&] { quad->SetColors(red); }, Color(0.7f, 0, 0), 4 * 48},
        {"normals dropped: unlit by the sun", [&] { quad->SetNormals({}); }, Color(0.2f, 0, 0), 4 * 36},
        // A blit in between leaves the defaults as they were.
        {"colours dropped after a blit: white",
         [&] {
             quad->SetColors({});
             GLBackend::Blit(Texture2D::whiteTexture().get(), blitTarget.get(), nullptr);
         },
         Color(0.2f, 0.2f, 0.2f), 4 * 20},
        {"normals back", [&] { quad->SetNormals(facing); }, Color(0.7f, 0.7f, 0.7f), 4 * 32},
    };
    for (const Step& s : steps) {
        s.change();
        Engine::RunFrame();
        auto shot = RenderSystem::CaptureScreen();
        ASSERT_TRUE(shot) << s.what;
        EXPECT_TRUE(Near(shot->GetPixel(kSize / 2, kSize / 2), s.expected)) << s.what;
        EXPECT_EQ(RenderSystem::stats().meshUploadBytes, s.bytes) << s.what;
    }
}
