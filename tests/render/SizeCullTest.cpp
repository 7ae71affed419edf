// A perspective view leaves out renderers under a pixel across and draws the rest as before; an
// orthographic view, a material drawn whatever its bounds, and a size limit of 0 leave out nothing.
#include "RenderFixture.h"

using namespace eng;

namespace {

struct Scene {
    int drawn = 0, culledSmall = 0;
    std::shared_ptr<Texture2D> shot;
};

int Lit(const Texture2D& t) {
    int n = 0;
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) n += t.GetPixel(x, y).r > 0.05f;
    return n;
}

}  // namespace

TEST_F(RenderTest, RenderersUnderAPixelAcrossAreLeftOutOfAPerspectiveView) {
    // A row of cubes of side `side` at `distance` in front of a 128-pixel view of 60 degrees (111 pixels
    // per metre at one metre), lit white on black.
    auto Draw = [](float side, float distance, bool orthographic = false, bool drawnWhateverItsBounds = false) {
        Camera* cam = MakeCamera({0, 0, 0});
        cam->orthographic = orthographic;
        cam->orthographicSize = distance * 0.6f;
        cam->farClipPlane = distance * 2;
        auto mat = Material::Create("Unlit");
        mat->SetColor("_Color", Color(1, 1, 1, 1));
        mat->disableFrustumCulling = drawnWhateverItsBounds;
        auto cube = Mesh::CreateCube();
        for (int i = 0; i < 9; ++i) {
            auto* go = GameObject::Create("Cube");
            go->transform()->SetPosition({(i - 4) * distance * 0.1f, 0, distance});
            go->transform()->SetLocalScale({side, side, side});
            go->AddComponent<MeshFilter>()->SetSharedMesh(cube);
            go->AddComponent<MeshRenderer>()->SetSharedMaterial(mat);
        }
        Engine::RunFrame();
        Scene s;
        s.drawn = RenderSystem::stats().instances + RenderSystem::stats().drawCalls - RenderSystem::stats().instancedDraws;
        s.culledSmall = RenderSystem::stats().culledSmall;
        s.shot = RenderSystem::CaptureScreen();
        Engine::Shutdown();
        return s;
    };

    // The cube's bounding sphere is side x 1.73 across: 1.92 pixels at 100 m for 1 m, 0.96 at 200 m.
    struct Case {
        const char* what;
        float side, distance;
        bool orthographic, drawnWhateverItsBounds;
        float minPixels;
        bool leftOut;
    } cases[] = {
        {"two pixels across", 1, 100, false, false, 1, false},
        {"just under a pixel", 1, 200, false, false, 1, true},
        {"a tenth of a pixel", 0.1f, 100, false, false, 1, true},
        {"no size limit", 0.1f, 100, false, false, 0, false},
        {"drawn whatever its bounds", 0.1f, 100, false, true, 1, false},
        {"orthographic", 0.1f, 100, true, false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GLBackend::minPixelsAcross = c.minPixels;
        const Scene s = Draw(c.side, c.distance, c.orthographic, c.drawnWhateverItsBounds);
        EXPECT_EQ(s.culledSmall, c.leftOut ? 9 : 0);
        EXPECT_EQ(s.drawn, c.leftOut ? 0 : 9);
    }
    GLBackend::minPixelsAcross = 1;
    // What is left out would have lit a pixel here and there at most.
    GLBackend::minPixelsAcross = 0;
    const Scene all = Draw(0.5f, 200);
    GLBackend::minPixelsAcross = 1;
    const Scene some = Draw(0.5f, 200);
    ASSERT_TRUE(all.shot && some.shot);
    EXPECT_EQ(some.culledSmall, 9);
    EXPECT_EQ(Lit(*some.shot), 0);
    EXPECT_LE(Lit(*all.shot), 9);
}
