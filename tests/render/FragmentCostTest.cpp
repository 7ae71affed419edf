// What a frame shades: the counting mode's sums by shader, the background drawn behind the solid
// surfaces only where it shows, and the weather's fog per vertex, each against the old way's picture.
#include <cmath>
#include <memory>
#include <string>

#include "RenderFixture.h"
#include "engine/render/Shader.h"

using namespace eng;

namespace {

constexpr int kSide = 128, kPixels = kSide * kSide;  // the fixture's screen

// An orthographic camera seeing x and y from -5 to 5 at z = 0, from z = -6.
Camera* FlatCamera(CameraClearFlags clear = CameraClearFlags::SolidColor) {
    auto* go = GameObject::Create("Camera");
    go->transform()->SetPosition({0, 0, -6});
    auto* cam = go->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 5;
    cam->nearClipPlane = 0.1f;
    cam->farClipPlane = 100;
    cam->backgroundColor = Color(0, 0, 0, 1);
    cam->clearFlags = clear;
    return cam;
}

// A quad facing the camera over x0..x1 (the full height), at depth z.
void Quad(const std::shared_ptr<Material>& mat, float x0, float x1, float z) {
    auto* go = GameObject::Create("Quad");
    go->transform()->SetPosition({(x0 + x1) / 2, 0, z});
    go->transform()->SetLocalScale({x1 - x0, 10, 1});
    go->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::CreateQuad());
    go->AddComponent<MeshRenderer>()->SetSharedMaterial(mat);
}

const FragmentCount* Count(const std::string& shader) {
    for (const FragmentCount& c : GLBackend::fragmentCounts())
        if (c.shader == shader) return &c;
    return nullptr;
}

std::shared_ptr<Texture2D> CountedFrame() {
    GLBackend::ClearFragmentCounts();
    GLBackend::countFragments = true;
    Engine::RunFrame();
    GLBackend::countFragments = false;
    return RenderSystem::CaptureScreen();
}

int PixelsThatDiffer(const Texture2D& a, const Texture2D& b, float tolerance) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!Near(a.GetPixel(x, y), b.GetPixel(x, y), tolerance)) ++n;
    return n;
}

}  // namespace

TEST_F(RenderTest, TheCountingModeSumsEachShadersFragmentsAndWhatPassedTheDepthTest) {
    FlatCamera();
    // Made first, so drawn first within the queue: the half in front, then the whole screen behind.
    auto front = Colored("Unlit", Color(1, 0, 0, 1));
    auto back = Material::Create("Lit");
    Quad(front, 0, 5, 0);
    Quad(back, -5, 5, 1);
    Engine::RunFrame();
    EXPECT_TRUE(GLBackend::fragmentCounts().empty());  // nothing is counted while the mode is off
    const auto shot = CountedFrame();
    const FragmentCount* f = Count("Unlit");
    const FragmentCount* b = Count("Lit");
    ASSERT_TRUE(f && b);
    EXPECT_EQ(f->draws, 1);
    EXPECT_EQ(f->queue, 2000);
    EXPECT_EQ(f->passed, kPixels / 2);
    EXPECT_EQ(b->passed, kPixels / 2);  // the covered half fails the depth test
    if (f->shaded >= 0) {
        EXPECT_GE(f->shaded, f->passed);
        EXPECT_GE(b->shaded, b->passed);
    }
    EXPECT_TRUE(Near(shot->GetPixel(kSize * 3 / 4, kSize / 2), Color(1, 0, 0, 1)));
    // Counting changes nothing on screen, and the next frame counts nothing.
    Engine::RunFrame();
    const auto uncounted = RenderSystem::CaptureScreen();
    EXPECT_EQ(PixelsThatDiffer(*shot, *uncounted, 0.0f), 0);
}

// A background layer over the whole screen, a solid half in front, a see-through layer in the opaque
// queues over both halves and one in the transparent queues: the picture with the background moved
// behind the solid half is the picture with it first, and it is shaded only where it shows, unless
// its kind keeps it first.
TEST_F(RenderTest, TheBackgroundIsShadedOnlyWhereNoSolidSurfaceCoversItAndLooksTheSame) {
    struct Case {
        const char* name;
        const char* backgroundShader;
        CameraClearFlags clear;
        bool moved;
    } cases[] = {
        {"sky-like layer", "Transparent", CameraClearFlags::SolidColor, true},
        {"after a depth clear only", "Transparent", CameraClearFlags::Depth, true},
        {"a layer that writes depth stays first", "Unlit", CameraClearFlags::SolidColor, false},
        {"a camera keeping the depth it finds", "Transparent", CameraClearFlags::Nothing, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<Texture2D> shots[2];
        int64_t backgroundPassed[2] = {0, 0};
        for (int after = 0; after < 2; ++after) {
            GLBackend::backgroundAfterOpaque = after == 1;
            FlatCamera(c.clear);
            auto background = Colored(c.backgroundShader, Color(0.2f, 0.4f, 0.9f, 1), 1000);
            Quad(background, -5, 5, 20);
            Quad(Colored("Unlit", Color(0.9f, 0.6f, 0.1f, 1)), 0, 5, 2);
            Quad(Colored("Transparent", Color(1, 1, 1, 0.5f), 2001), -3, 3, 1);
            Quad(Colored("Transparent", Color(0, 1, 0, 0.3f)), -4, 1, 0);
            Engine::RunFrame();
            shots[after] = CountedFrame();
            const FragmentCount* bg = Count(c.backgroundShader);
            ASSERT_TRUE(bg);
            // The background's shader name may be shared with a later layer: only its own draw.
            backgroundPassed[after] = bg->passed;
            Engine::Shutdown();
        }
        GLBackend::backgroundAfterOpaque = true;
        ASSERT_TRUE(shots[0] && shots[1]);
        EXPECT_EQ(PixelsThatDiffer(*shots[0], *shots[1], 0.002f), 0);
        if (c.moved) {
            // The Transparent count holds the background and the two see-through layers; the
            // background's covered half (8,192 samples) is no longer drawn.
            EXPECT_EQ(backgroundPassed[0] - backgroundPassed[1], kPixels / 2);
        } else {
            EXPECT_EQ(backgroundPassed[0], backgroundPassed[1]);
        }
    }
}

// Rolling ground, road and building surfaces under the weather's fog and the sun, near and far,
// against the sun and away from it, at a tenth of the game's sizes (its fog starts 400 m out or more
// and thickens over 3 km or more; its ground triangles are 100 m and up): fog and sunlight worked out
// per vertex look as they do per pixel.
TEST_F(RenderTest, TheWeatherFogPerVertexLooksAsItDoesPerPixel) {
    Shader::SetGlobalFloat("_FogStart", 40);
    Shader::SetGlobalFloat("_FogLength", 300);
    Shader::SetGlobalColor("_ColorFog", Color(0.7f, 0.75f, 0.8f, 1));
    Shader::SetGlobalColor("_ColorFogSun", Color(1.0f, 0.85f, 0.6f, 1));
    Shader::SetGlobalVector("_SunDir", Vector4(0.3f, -0.4f, 0.87f, 0));
    for (const char* shader : {"Terrain", "Road", "Building"}) {
        SCOPED_TRACE(shader);
        std::shared_ptr<Texture2D> shots[2];
        for (int perVertex = 0; perVertex < 2; ++perVertex) {
            GLBackend::vertexShading = perVertex == 1;
            auto* cam = MakeCamera({0, 3, 0});
            cam->farClipPlane = 600;
            cam->transform()->SetRotation(Quaternion::Euler(12, 30, 0));
            auto* sun = GameObject::Create("Sun");
            sun->transform()->SetRotation(Quaternion::Euler(50, 30, 0));
            sun->AddComponent<Light>()->type = LightType::Directional;
            // A ground of 10 m squares from the camera's feet to the far plane.
            auto plane = Mesh::CreatePlane(60);
            auto hills = plane->vertices();
            for (Vector3& v : hills) v.y = 3.0f * std::sin(v.x * 6.0f) * std::cos(v.z * 4.0f);
            plane->SetVertices(std::move(hills));
            plane->RecalculateNormals();
            auto* ground = MakeMesh("Ground", plane, Material::Create(shader), {0, 0, 300});
            ground->transform()->SetLocalScale({60, 1, 60});
            Engine::RunFrame();
            shots[perVertex] = RenderSystem::CaptureScreen();
            Engine::Shutdown();
        }
        GLBackend::vertexShading = true;
        ASSERT_TRUE(shots[0] && shots[1]);
        int lit = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) lit += shots[0]->GetPixel(x, y).r > 0.05f;
        EXPECT_GT(lit, kPixels / 4);  // the ground fills the lower part of the view
        EXPECT_EQ(PixelsThatDiffer(*shots[0], *shots[1], 2.0f / 255), 0);
    }
    Shader::SetGlobalFloat("_FogLength", 0);
}
