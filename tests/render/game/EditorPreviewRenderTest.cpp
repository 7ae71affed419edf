// The mission editor's scene drawn offscreen: a stored campaign's mission previewed under the editor
// camera (location 3 with the mission's own heights, its river, road and clouds) with the menu over
// it, compared with its committed reference image.
#include "render/RenderFixture.h"

#include "core/stores/SaveWrapper.h"
#include "engine/base/TestReset.h"
#include "editor/EditorCamera.h"
#include "editor/MissionEditor.h"
#include "engine/io/KeyValueStore.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "missions/Location.h"
#include "missions/MissionGenerator.h"
#include "ui/Fade.h"

using namespace eng;

namespace {

class EditorPreviewRenderTest : public RenderTest {
protected:
    static constexpr int kW = 640, kH = 360;
    void TearDown() override {
        SecureStore::Instance().DeleteAll();
        MissionEditor::shownNotLoggedToCloudMessage = false;
        RenderSystem::SetScreenSize(kSize, kSize);
        RenderTest::TearDown();
    }
};

TEST_F(EditorPreviewRenderTest, AStoredMissionIsPreviewedUnderTheEditorCamera) {
    // What earlier tests of this program left behind (statics of the game) goes first.
    TestReset::All();
    EngineOptions o;
    o.fixedFrameLength = 1.0f / 60.0f;
    Engine::Init(o);
    SecureStore::Instance().DeleteAll();
    SaveWrapper::SetString("Custom_7",
                           "7|1|EN#EN#Channel war|0|2|2|EN#EN#Coast patrol;1;4;11;1;2;1;1;1;10;1;1;Ef__Hurricane;0;1;3|"
                           "EN#EN#Harbour strike;3;11;4711;250.0;-120.0;80.0;1;2;2;1;1;5;2;0;31;5;1;2;Ef__Spitfire;0;3;"
                           "Eb__Mosquito;1;2;3");
    MissionEditor::campaignBeforeTestUID = 7;
    MissionEditor::missionBeforeTestIdx = 1;
    MissionEditor::shownNotLoggedToCloudMessage = true;
    Random::InitState(11);
    RenderSystem::SetScreenSize(kW, kH);
    SceneManager::LoadScene("editor");
    // Until the start's fade has cleared; the camera circles only from its fourth second.
    for (int i = 0; i < 4 || Fade::GetVal() > 0; ++i) {
        Engine::RunFrame();
        ASSERT_LT(i, 200);
    }
    for (int i = 0; i < 30; ++i) Engine::RunFrame();
    ASSERT_TRUE(MissionEditor::instance);
    ASSERT_TRUE(MissionEditor::instance->campaign);
    EXPECT_EQ(MissionEditor::instance->campaign->campaignUID, 7);
    ASSERT_TRUE(Location::instance);
    EXPECT_EQ(MissionGenerator::hType, eTerrainH::num);
    ASSERT_TRUE(EditorCamera::instance);
    EXPECT_EQ(EditorCamera::instance->transform()->position(), Vector3(0, 1000, 0));
    // The campaigns window opens with the editor; closed, it shows the preview.
    GameObject* window = GameObject::Find("MissionEditor/EditorUI/CampaignWindow");
    ASSERT_TRUE(window);
    window->SetActive(false);
    Engine::RunFrame();
    auto shot = RenderSystem::CaptureScreen();
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width(), kW);
    // Ground below the camera, not the clear colour of an empty world.
    const Color ground = shot->GetPixel(kW / 2, kH / 4);
    EXPECT_GT(ground.g, ground.b) << "grass green in the lower middle";
    ExpectMatchesReference(*shot, "editor_preview");
}

}  // namespace
