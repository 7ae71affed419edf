// Two generated aircraft models drawn offscreen: a single-engine fighter and a four-engine bomber,
// seen from above and behind, compared with committed reference images.
#include "RenderFixture.h"

#include <fstream>

#include <nlohmann/json.hpp>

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

/// The gear is up and the blades are hidden behind their spinning discs, as in flight.
void HideAsInFlight(Transform* t) {
    for (int i = 0; i < t->childCount(); ++i) {
        Transform* c = t->GetChild(i);
        const std::string& n = c->gameObject()->name();
        if (n == "gear" || n.rfind("rotor_", 0) == 0) c->gameObject()->SetActive(false);
        else HideAsInFlight(c);
    }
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

// At the distance where its template's switch hands over, an aircraft in flight (gear up, propeller
// discs spinning) drawn on its distant model looks as it does on its near one in the flight camera's
// 1280 x 720 view at 65 degrees: seen from the side, from above and from behind, at most a pixel
// differs clearly.
TEST_F(AircraftRenderTest, AtItsSwapDistanceTheDistantModelLooksLikeTheNearOne) {
    const Color sky(0.55f, 0.7f, 0.85f, 1);
    RenderSystem::SetScreenSize(1280, 720);
    for (const char* id : {"Ef__Spitfire", "Ab__B17_FlyingFortress", "Gs__Me262", "As__P38_Lightning"}) {
        std::ifstream in(std::string(ZEL_RESOURCE_DIR) + "/PLAYER_PLANES/" + id + ".json");
        const nlohmann::json tpl = nlohmann::json::parse(in, nullptr, false);
        float swap = 0;
        for (const auto& c : tpl.value("components", nlohmann::json::array()))
            if (c.value("type", "") == "L_O_D") swap = c.value("distLOD", 0.0f);
        ASSERT_GT(swap, 0) << id;
        for (const Vector3 dir : {Vector3(1, 0.1f, 0.2f), Vector3(0.3f, 1, -0.4f), Vector3(0.1f, 0.2f, -1)}) {
            SCOPED_TRACE(std::string(id) + " from " + std::to_string(dir.x) + "," + std::to_string(dir.y));
            Camera* cam = MakeCamera(dir.normalized() * swap, sky);
            cam->fieldOfView = 65;
            cam->nearClipPlane = 0.5f;
            cam->farClipPlane = 8000;
            cam->transform()->LookAt(Vector3::zero);
            auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
            sun->transform()->SetRotation(Quaternion::Euler(50, -40, 0));
            GameObject* nearModel = Model::Instantiate(std::string("MODELS/AIRCRAFT/") + id);
            GameObject* farModel = Model::Instantiate(std::string("MODELS/AIRCRAFT/") + id + "_low");
            ASSERT_TRUE(nearModel && farModel);
            HideAsInFlight(nearModel->transform());
            farModel->SetActive(false);
            Engine::RunFrame();
            auto nearShot = RenderSystem::CaptureScreen();
            nearModel->SetActive(false);
            farModel->SetActive(true);
            Engine::RunFrame();
            auto farShot = RenderSystem::CaptureScreen();
            ASSERT_TRUE(nearShot && farShot);
            int covered = 0, differ = 0, strong = 0;
            for (int y = 0; y < 720; ++y)
                for (int x = 0; x < 1280; ++x) {
                    const Color a = nearShot->GetPixel(x, y), b = farShot->GetPixel(x, y);
                    covered += !Near(a, sky, 0.02f);
                    differ += !Near(a, b, 0.12f);
                    strong += !Near(a, b, 0.25f);
                }
            EXPECT_GT(covered, 0) << "the aircraft is in view";
            // A spinning propeller disc is a faint smudge of a pixel or two that the distant model leaves out.
            EXPECT_LE(strong, 1) << strong << " of " << covered << " pixels differ";
            EXPECT_LE(differ, 16) << differ << " of " << covered << " pixels differ faintly";
            Engine::Shutdown();
        }
    }
    RenderSystem::SetScreenSize(kSize, kSize);
}
