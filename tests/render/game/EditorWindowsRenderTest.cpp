// The mission editor's windows drawn offscreen over a stored campaign's preview: campaign, missions,
// terrain, tasks, planes and the name translator, each compared with its committed reference image.
#include "render/RenderFixture.h"

#include "core/stores/SaveWrapper.h"
#include "editor/CustomCampaignData.h"
#include "editor/MissionEditor.h"
#include "engine/base/TestReset.h"
#include "engine/io/KeyValueStore.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "ui/Fade.h"

using namespace eng;

namespace {

// Stores a two-mission campaign, loads the editor scene on its second mission and then opens one
// window after another over the preview, matching each picture with its own reference. The
// starting state travels through statics and the secure store, so it is all written before the
// scene loads. Windows are reached as a player would reach them, by a click sent to a button found
// by its path, and they share one editor instance, so the order of the taps matters.
class EditorWindowsRenderTest : public RenderTest {
protected:
    static constexpr int kW = 640, kH = 360;
    // The store, the message flag and the screen size outlive a test, so they are put back before
    // the base fixture is torn down.
    void TearDown() override {
        SecureStore::Instance().DeleteAll();
        MissionEditor::shownNotLoggedToCloudMessage = false;
        RenderSystem::SetScreenSize(kSize, kSize);
        RenderTest::TearDown();
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::RunFrame();
    }
    // A missing button ends only this helper, not the calling test. The three frames after the
    // click let the window settle before a capture.
    static void Tap(const std::string& path) {
        GameObject* go = GameObject::Find("MissionEditor/EditorUI/" + path);
        ASSERT_TRUE(go) << path;
        go->SendMessage("Click");
        Frames(3);
    }
};

TEST_F(EditorWindowsRenderTest, EachWindowOverTheCampaignsPreview) {
    TestReset::All();
    EngineOptions o;
    // With a fixed step the frame counts stand for the same game time on every machine: 30 frames
    // are half a second.
    o.fixedFrameLength = 1.0f / 60.0f;
    Engine::Init(o);
    SecureStore::Instance().DeleteAll();
    // A published German campaign of two missions; the second at location 3 with its own heights,
    // three tasks and two planes.
    SaveWrapper::SetString("Custom_7",
                           "7|3|EN#EN#Channel war#DE#Kanalkrieg|1|3|2|EN#EN#Coast patrol;1;4;11;1;2;1;1;1;10;1;1;Gf__BF109_E4;0;1;2|"
                           "EN#EN#Harbour strike;3;11;4711;250.0;-120.0;80.0;1;2;3;1;102;1;1;1;1;5;2;0;31;1;1;2;Gf__BF109_E4;0;3;"
                           "Gb__Stuka;1;2;1");
    // The number matches the key and the first field of the stored text; the mission index counts
    // from zero, so 1 is the second one.
    MissionEditor::campaignBeforeTestUID = 7;
    MissionEditor::missionBeforeTestIdx = 1;
    MissionEditor::shownNotLoggedToCloudMessage = true;
    Random::InitState(11);
    RenderSystem::SetScreenSize(kW, kH);
    SceneManager::LoadScene("editor");
    // Runs at least four frames, then goes on until the fade is clear; a fade that never ends
    // fails at i = 200 instead of hanging.
    for (int i = 0; i < 4 || Fade::GetVal() > 0; ++i) {
        Engine::RunFrame();
        ASSERT_LT(i, 200);
    }
    Frames(30);
    ASSERT_TRUE(MissionEditor::instance && MissionEditor::instance->campaign);
    ASSERT_EQ(MissionEditor::instance->campaign->campaignUID, 7);
    const std::pair<const char*, const char*> windows[] = {
        {"Menu/CampaignButton", "editor_window_campaign"}, {"Menu/MissionButton", "editor_window_missions"},
        {"Menu/TerrainButton", "editor_window_terrain"},   {"Menu/TasksButton", "editor_window_tasks"},
        {"Menu/PlanesButton", "editor_window_planes"},     {"CampaignWindow/Campaign/NameButton", "editor_window_translator"},
    };
    for (const auto& [button, ref] : windows) {
        // A search pinned to position 0 is a starts-with test. It holds only for the translator's
        // path, whose button lies inside the campaign window, so that window is opened first.
        if (std::string(button).rfind("Campaign", 0) == 0) Tap("Menu/CampaignButton");
        Tap(button);
        auto shot = RenderSystem::CaptureScreen();
        ASSERT_TRUE(shot);
        ExpectMatchesReference(*shot, ref);
    }
}

}  // namespace
