// Two generated aircraft models drawn offscreen: a single-engine fighter and a four-engine bomber,
// seen from above and behind, compared with committed reference images.
#include "RenderFixture.h"

#include "engine/render/Model.h"

using namespace eng;

namespace {

/// Pixels that differ from the background: how much of the view the model covers.
int Covered(const Texture2D& shot, Color background) {
    int n = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (!Near(shot.GetPixel(x, y), background, 0.02f)) ++n;
    return n;
}

class AircraftRenderTest : public RenderTest {
protected:
    static std::shared_ptr<Texture2D> Draw(const std::string& model, float distance);
};

std::shared_ptr<Texture2D> AircraftRenderTest::Draw(const std::string& model, float distance) {
    const Color sky(0.55f, 0.7f, 0.85f, 1);
    Camera* cam = MakeCamera(Vector3(0, distance * 0.6f, -distance), sky);
    cam->transform()->LookAt(Vector3::zero);
    cam->farClipPlane = distance * 4;
    auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
    sun->transform()->SetRotation(Quaternion::Euler(50, -40, 0));
    GameObject* go = Model::Instantiate(model);
    EXPECT_NE(go, nullptr) << model;
    if (go) go->transform()->SetRotation(Quaternion::Euler(0, 30, 0));
    Engine::RunFrame();
    return RenderSystem::CaptureScreen();
}

}  // namespace

TEST_F(AircraftRenderTest, GeneratedFighterAndBomberMatchTheirReferences) {
    const Color sky(0.55f, 0.7f, 0.85f, 1);
    auto fighter = Draw("MODELS/AIRCRAFT/Ef__Spitfire", 16);
    ASSERT_TRUE(fighter);
    ExpectMatchesReference(*fighter, "aircraft_fighter");
    const int fighterCover = Covered(*fighter, sky);
    Engine::Shutdown();
    auto bomber = Draw("MODELS/AIRCRAFT/Ab__B17_FlyingFortress", 16);
    ASSERT_TRUE(bomber);
    ExpectMatchesReference(*bomber, "aircraft_bomber");
    // Seen from the same distance, the bomber's 30 m wings fill far more of the view.
    EXPECT_GT(fighterCover, 200);
    EXPECT_GT(Covered(*bomber, sky), fighterCover * 2);
}
