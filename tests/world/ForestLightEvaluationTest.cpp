// Forest lighting: the camera axes, the side lights from the sun's place, night, no sun, no camera;
// the one-off camera axes of a still scene.
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "editor/EditorCamera.h"
#include "engine/render/Light.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "flight/PlaneCamera.h"
#include "missions/MissionGenerator.h"
#include "world/lighting/ForestLightEvaluation.h"
#include "world/lighting/TreeCameraUpdate.h"
#include "world/sky/Weather.h"

using namespace eng;

namespace {

// Turns sun and camera transforms and checks the tree lighting vectors that come out as shader
// globals. The fixture hands both transforms over through the static handles in Weather and
// PlaneCamera, and Make builds the component with curves simple enough to work out by hand. A test
// then runs frames and reads the component's fields or the globals. TreeCameraUpdate is tested
// without Make, on its own object. The handles, sun colour and night flag are static, so TearDown
// resets them or a night mission would dim later tests.
class ForestLightEvaluationTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        RenderSettings::ambientLight = Color(0.2f, 0.2f, 0.2f, 1);
        Weather::sunColor = Color(1, 0.9f, 0.8f, 1);
        camera = GameObject::Create("camera");
        PlaneCamera::t = Handle<Transform>(camera->transform());
        sun = GameObject::Create("sun");
        Weather::sun = Handle<Transform>(sun->transform());
    }
    void TearDown() override {
        PlaneCamera::t = {};
        Weather::sun = {};
        Weather::sunColor = Color(1, 1, 1, 1);
        MissionGenerator::nightMission = false;
        SceneTest::TearDown();
    }
    ForestLightEvaluation* Make() {
        auto* f = GameObject::Create("forest light")->AddComponent<ForestLightEvaluation>();
        // A dot product of 0, sun square to the view, gives 0.5 here and 0.3 on directS below.
        f->direct = AnimationCurve::Linear(-1, 0, 1, 1);   // 0 facing the sun, 1 with it behind
        f->directS = AnimationCurve::Linear(-1, 0, 1, 0.6f);
        // A flat 1 leaves the ambient light at its plain 0.2 in the sums.
        f->ambient = AnimationCurve::Constant(-1, 1, 1);
        return f;
    }
    GameObject* camera = nullptr;
    GameObject* sun = nullptr;
};

TEST_F(ForestLightEvaluationTest, SunBehindTheCameraLightsBothSidesAlike) {
    sun->transform()->SetEulerAngles({30, 0, 0});  // light travelling toward +z, downward
    ForestLightEvaluation* f = Make();
    RunFrames(4);
    // A pitch of 30 degrees gives a forward of (0, -0.5, 0.866); the direction loses its height
    // and is scaled back to length 1.
    EXPECT_NEAR(f->sunDir.z, 1, 1e-5f);
    EXPECT_NEAR(f->sunDir.y, 0, 1e-6f);
    camera->transform()->SetEulerAngles({10, 0, 0});  // looking toward +z too: sun behind
    RunFrames(1);
    EXPECT_NEAR(f->dotF, 1, 1e-5f);
    // The sun is square to both sides, so each takes 0.3 from directS; with dotF 1 the sum 1.3 is
    // cut to 1.2.
    EXPECT_FLOAT_EQ(f->dotR, f->dotL);
    const Vector4 l = Shader::GetGlobalVector("_PalmLightL"), r = Shader::GetGlobalVector("_PalmLightR");
    EXPECT_EQ(l, r);
    // ambient 0.2 * 1 + sun * clamp(0.3 + 1, 0, 1.2)
    EXPECT_NEAR(l.x, 0.2f + 1.2f, 1e-5f);
    EXPECT_NEAR(l.y, 0.2f + 0.9f * 1.2f, 1e-5f);
    const Vector4 right = Shader::GetGlobalVector("_CameraRight"), up = Shader::GetGlobalVector("_CameraUp");
    EXPECT_NEAR(right.x, 1, 1e-5f);
    EXPECT_EQ(right.w, 0);
    // The 10 degree pitch makes this about 0.985, so a fixed world up of 1 would fail.
    EXPECT_NEAR(up.y, camera->transform()->up().y, 1e-6f);
}

TEST_F(ForestLightEvaluationTest, SideLightFallsOnTheFarSideAndNightHalvesIt) {
    sun->transform()->SetEulerAngles({0, 90, 0});  // light travelling toward +x
    ForestLightEvaluation* f = Make();
    RunFrames(4);
    RunFrames(1);  // camera looks toward +z: the light goes to its right
    EXPECT_NEAR(f->dotF, 0.5f, 1e-5f);
    EXPECT_NEAR(f->dotR, 0.6f, 1e-5f);
    EXPECT_NEAR(f->dotL, 0, 1e-5f);
    const Vector4 l = Shader::GetGlobalVector("_PalmLightL"), r = Shader::GetGlobalVector("_PalmLightR");
    // The sides cross over: the left light adds dotR to dotF, 0.5 + 0.6 = 1.1, and the right light
    // adds dotL, 0.5 + 0.
    EXPECT_NEAR(l.x, 0.2f + 1.1f, 1e-5f) << "the trees' left sides face the light";
    EXPECT_NEAR(r.x, 0.2f + 0.5f, 1e-5f);
    MissionGenerator::nightMission = true;
    RunFrames(1);
    EXPECT_NEAR(Shader::GetGlobalVector("_PalmLightL").x, (0.2f + 1.1f) * 0.5f, 1e-5f);
    // Night scales the whole sum, ambient and w included: (1 + 0.5) * 0.5 = 0.75.
    EXPECT_NEAR(Shader::GetGlobalVector("_PalmLightR").w, (1 + 0.5f) * 0.5f, 1e-5f);
}

TEST_F(ForestLightEvaluationTest, NoSunNoCameraAndTheEditorCamera) {
    Weather::sun = {};
    ForestLightEvaluation* f = Make();
    RunFrames(4);
    EXPECT_NEAR(f->sunDir.x, 0.70710678f, 1e-5f);
    EXPECT_NEAR(f->sunDir.z, 0.70710678f, 1e-5f);

    // A marker no camera could produce, so finding it unchanged proves nothing was published.
    Shader::SetGlobalVector("_CameraRight", Vector4(7, 7, 7, 7));
    PlaneCamera::t = {};
    RunFrames(1);  // without any camera the frame is skipped
    EXPECT_EQ(Shader::GetGlobalVector("_CameraRight"), Vector4(7, 7, 7, 7));

    GameObject* editor = GameObject::Create("editor camera");
    editor->AddComponent<EditorCamera>();
    // Both cameras are now present; the plane camera has no turn and would give a right axis with
    // z 0, so -1 can only be the editor's.
    PlaneCamera::t = Handle<Transform>(camera->transform());
    RunFrames(1);  // the editor camera's start sets its own view
    editor->transform()->SetEulerAngles({0, 90, 0});
    RunFrames(1);
    EXPECT_NEAR(Shader::GetGlobalVector("_CameraRight").z, -1, 1e-5f) << "the editor's camera wins";
}

TEST_F(ForestLightEvaluationTest, TreeCameraUpdatePublishesItsOwnAxesOnce) {
    GameObject* still = GameObject::Create("still camera");
    still->transform()->SetEulerAngles({0, 180, 0});
    still->AddComponent<TreeCameraUpdate>();
    RunFrames(1);
    // The fixture's camera would give +1; -1 comes from the still object's own half turn.
    EXPECT_NEAR(Shader::GetGlobalVector("_CameraRight").x, -1, 1e-5f);
    EXPECT_NEAR(Shader::GetGlobalVector("_CameraUp").y, 1, 1e-5f);
}

}  // namespace
