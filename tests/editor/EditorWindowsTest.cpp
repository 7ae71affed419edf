// The editor's windows in the "editor" scene, headless: what each shows and what its buttons do.
#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "core/stores/SaveWrapper.h"
#include "editor/CustomCampaignData.h"
#include "editor/EditorCampaignWindow.h"
#include "editor/EditorMissionWindow.h"
#include "editor/EditorPlanesWindow.h"
#include "editor/EditorTasksWindow.h"
#include "editor/EditorTerrainWindow.h"
#include "editor/MissionEditor.h"
#include "engine/base/Log.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "missions/MissionGenerator.h"
#include "online/CloudSave_UserSession.h"
#include "ui/CloudSave_Checkbox.h"
#include "ui/combo/MUI_ComboBox.h"
#include "ui/controls/MUI_Slider.h"

using namespace eng;

namespace {

// Drives the real "editor" scene by object path: a tap sends Click to a scene object, frames run
// so that the windows can catch up, and the outcome is read from texts, widgets and the editor's
// campaign and mission data. Each test calls Load first and then adds a campaign, which brings the
// mission that the other windows edit. Where a step opens a message box, the test answers it
// before going on, since the editor shows one box at a time.
class EditorWindowsTest : public zeltest::EditorSceneTest {
protected:
    void SetUp() override {
        EditorSceneTest::SetUp();
    }
    void TearDown() override {
        EditorSceneTest::TearDown();
    }
    // The frames after the load request give the scene time to come up and its objects to start.
    // The scene owns the editor, so the pointer is good only while that scene stays loaded, and it
    // is null if no editor was created.
    MissionEditor* Load() {
        SceneManager::LoadScene("editor");
        RunFrames(3);
        return MissionEditor::instance.get();
    }
    // Paths start below the editor's UI root. Null is a normal answer: the tests read it as "this
    // part is not shown".
    static GameObject* Ui(const std::string& path) { return GameObject::Find("MissionEditor/EditorUI/" + path); }
    // ASSERT leaves only this helper, not the test that called it, so a missing button is reported
    // with its path and the test runs on. The two frames let the click's changes reach the windows
    // before the next lookup.
    static void Tap(const std::string& path) {
        GameObject* go = Ui(path);
        ASSERT_TRUE(go) << path;
        go->SendMessage("Click");
        RunFrames(2);
    }
    // A missing object or one without a TextMesh gives a marker holding the path instead of a null
    // access, so a failed comparison names what was not found.
    static std::string Text(const std::string& path) {
        GameObject* go = Ui(path);
        TextMesh* t = go ? go->GetComponent<TextMesh>() : nullptr;
        return t ? t->text() : "<none: " + path + ">";
    }
    // Calls the editor's own handlers instead of tapping the box. Any result other than Yes and No
    // is sent as a close, so this helper cannot answer with Cancel.
    static void Answer(MissionEditor* ed, MissionEditor::MessageBoxResult r) {
        ASSERT_TRUE(ed->IsMessageBoxShown());
        switch (r) {
            case MissionEditor::MessageBoxResult::Yes: ed->OnMessageYes(); break;
            case MissionEditor::MessageBoxResult::No: ed->OnMessageNo(); break;
            default: ed->OnMessageClose(); break;
        }
        RunFrames(1);
    }
};

TEST_F(EditorWindowsTest, TheCampaignWindowPromptsForANewCampaignAndBlocksDeletingItUntilSaved) {
    MissionEditor* ed = Load();
    ASSERT_TRUE(ed);
    ASSERT_TRUE(Ui("CampaignWindow")) << "the first window opens with the editor";
    // With nothing stored the window gives the "no campaigns" notice, not the "none selected" one.
    // The two stand for different states and must not appear together.
    EXPECT_TRUE(Ui("CampaignWindow/NoCampaigns"));
    EXPECT_FALSE(Ui("CampaignWindow/NoCampaignSelected"));
    EXPECT_FALSE(Ui("CampaignWindow/Campaign"));

    // A new campaign is open for editing but not stored yet, so the list still counts 0 and the
    // delete button stays covered.
    Tap("CampaignWindow/AddButton");
    ASSERT_TRUE(Ui("CampaignWindow/Campaign"));
    EXPECT_EQ(Text("CampaignWindow/Campaign/NameButton/Name"), "Tap to name the campaign");
    EXPECT_EQ(Text("CampaignWindow/Campaign/Nation/Selected"), "Select a nation");
    EXPECT_TRUE(Ui("CampaignWindow/Campaign/DeleteBlocker"));
    EXPECT_EQ(Text("CampaignWindow/Campaigns/Selected"), "Open a campaign (0)");
    EXPECT_EQ(Text("CampaignWindow/Campaign/StatsRating"), "not available");

    // The nation is written straight into the data, past the combo box. The label must still
    // follow it once the window has been refreshed.
    ed->campaign->nation = eNation::ger;
    Tap("CampaignWindow/Campaign/SaveButton");
    EXPECT_FALSE(Ui("CampaignWindow/Campaign/DeleteBlocker"));
    EXPECT_EQ(Text("CampaignWindow/Campaign/Nation/Selected"), "Germany");
    EXPECT_EQ(Text("CampaignWindow/Campaigns/Selected"), "Open a campaign (1)");
    EXPECT_EQ(Text("CampaignWindow/Campaign/SaveButton/Label"), "Save");
    // The star comes from the editor's changed state: saving cleared it, and marking the campaign
    // changed brings it back within one frame.
    ed->SetChanged();
    RunFrames(1);
    EXPECT_EQ(Text("CampaignWindow/Campaign/SaveButton/Label"), "* Save");
}

TEST_F(EditorWindowsTest, PublishingChecksEveryMissionAndABannedAccount) {
    MissionEditor* ed = Load();
    Tap("CampaignWindow/AddButton");
    // The pointer is kept for all three clicks, so the test relies on the window keeping this
    // checkbox while the campaign changes under it.
    auto* box = Ui("CampaignWindow/Campaign/Active")->GetComponent<CloudSave_Checkbox>();
    box->Click();
    RunFrames(1);
    EXPECT_FALSE(box->isCheckedVal()) << "a mission without tasks cannot be published";
    EXPECT_FALSE(ed->campaign->active);
    Answer(ed, MissionEditor::MessageBoxResult::Close);

    // 10 fighters in 2 waves make 20 enemies, and with one aircraft the mission is complete. Only
    // the ban is left to stop the next click.
    ed->AddTask({1, eqType::jetFighter, 10, 2});
    ed->AddPlane({"Ef__Hurricane", 0, 1});
    // The ban text is static and outlives the test, so it has to be cleared again below, both for
    // the last click and for later tests.
    CloudSave_UserSession::logged_ban_info = "spam";
    box->Click();
    RunFrames(1);
    EXPECT_FALSE(box->isCheckedVal());
    EXPECT_TRUE(ed->IsMessageBoxShown()) << "the ban message";
    Answer(ed, MissionEditor::MessageBoxResult::Close);
    CloudSave_UserSession::logged_ban_info.clear();

    // The same click on the same mission now passes, which shows that the ban alone held it back.
    box->Click();
    RunFrames(1);
    EXPECT_TRUE(box->isCheckedVal());
    EXPECT_TRUE(ed->campaign->active);
}

TEST_F(EditorWindowsTest, TheMissionsWindowTicksTheEditedMissionAndStopsAtTwenty) {
    MissionEditor* ed = Load();
    Tap("CampaignWindow/AddButton");
    Tap("Menu/MissionButton");
    ASSERT_TRUE(Ui("MissionWindow/MissionLine0"));
    EXPECT_FALSE(Ui("MissionWindow/MissionLine1"));
    // The count starts at 1 because a new campaign already has one mission: 19 taps bring it to
    // 20.
    for (int i = 1; i < MissionEditor::maxMissionsInCampaign; ++i) Tap("MissionWindow/AddButton");
    ASSERT_EQ(ed->campaign->missions.size(), 20u);
    EXPECT_EQ(ed->FindMissionIdx(), 19) << "a new mission becomes the edited one";
    // A line that does not exist counts as not ticked, so the lambda can be asked about any index.
    auto ticked = [](int i) {
        GameObject* line = Ui("MissionWindow/MissionLine" + std::to_string(i));
        return line && line->GetComponentInChildren<CloudSave_Checkbox>()->isCheckedVal();
    };
    EXPECT_TRUE(ticked(19));
    EXPECT_FALSE(ticked(0));
    // The 21st mission is refused with a message, and neither the list nor the window may gain a
    // line.
    Tap("MissionWindow/AddButton");
    EXPECT_EQ(ed->campaign->missions.size(), 20u);
    EXPECT_TRUE(ed->IsMessageBoxShown());
    EXPECT_FALSE(Ui("MissionWindow/MissionLine20"));
    Answer(ed, MissionEditor::MessageBoxResult::Close);

    Ui("MissionWindow/MissionLine3/Check")->SendMessage("Click");
    RunFrames(1);
    EXPECT_EQ(ed->FindMissionIdx(), 3);
    EXPECT_TRUE(ticked(3));
    EXPECT_FALSE(ticked(19));

    // Deleting asks first, so the list may change only after the answer.
    Ui("MissionWindow/MissionLine3/Delete")->SendMessage("Click");
    RunFrames(1);
    Answer(ed, MissionEditor::MessageBoxResult::No);
    EXPECT_EQ(ed->campaign->missions.size(), 20u) << "No keeps it";
}

TEST_F(EditorWindowsTest, TheTasksAndPlanesWindowsAddWithTheirDefaultsUpToTheirLimits) {
    MissionEditor* ed = Load();
    Tap("CampaignWindow/AddButton");
    Tap("Menu/TasksButton");
    // A new mission starts without tasks, so these taps fill the list exactly to its limit.
    for (int i = 0; i < MissionEditor::maxTasks; ++i) Tap("TasksWindow/AddButton");
    ASSERT_EQ(ed->mission->tasks.size(), 6u);
    // This refers into the task vector, which may move its elements when it grows, so it is read
    // before the next add.
    const CustomMissionTask& t = ed->mission->tasks[0];
    EXPECT_EQ(t.type, 1);
    EXPECT_EQ(t.eqType, eqType::jetFighter);
    EXPECT_EQ(t.count, 1);
    EXPECT_EQ(t.waves, 1);
    EXPECT_EQ(Text("TasksWindow/TaskLine5/Type/Selected"), "Destroy");
    Tap("TasksWindow/AddButton");
    EXPECT_EQ(ed->mission->tasks.size(), 6u);
    Answer(ed, MissionEditor::MessageBoxResult::Close);
    // Counts and waves both start at 1. Minus must stop there, while Plus takes the waves of the
    // same line from 1 to 2, and neither may touch another line.
    Ui("TasksWindow/TaskLine2/Count/Minus")->SendMessage("Click");
    Ui("TasksWindow/TaskLine2/Waves/Plus")->SendMessage("Click");
    RunFrames(1);
    EXPECT_EQ(ed->mission->tasks[2].count, 1) << "stays at 1";
    EXPECT_EQ(ed->mission->tasks[2].waves, 2);
    EXPECT_EQ(Text("TasksWindow/TaskLine2/Waves/Value"), "2");

    Tap("Menu/PlanesButton");
    for (int i = 0; i < MissionEditor::maxPlanes; ++i) Tap("PlanesWindow/AddButton");
    ASSERT_EQ(ed->mission->planes.size(), 12u);
    EXPECT_EQ(ed->mission->planes[0].templateID, "Ef__Hurricane") << "an English campaign's first aircraft";
    EXPECT_EQ(ed->mission->planes[0].loadoutID, 0);
    EXPECT_EQ(ed->mission->planes[0].level, 1);
    Tap("PlanesWindow/AddButton");
    EXPECT_EQ(ed->mission->planes.size(), 12u);
    Answer(ed, MissionEditor::MessageBoxResult::Close);
    EXPECT_EQ(Text("PlanesWindow/Enemy/Selected"), "Germany") << "an English campaign's first possible enemy";
}

TEST_F(EditorWindowsTest, CustomHeightsShowOnSlidersAndReloadTheTerrainOnceAfterTheLastMove) {
    MissionEditor* ed = Load();
    Tap("CampaignWindow/AddButton");
    Tap("Menu/TerrainButton");
    EXPECT_FALSE(Ui("TerrainWindow/HeightX")) << "a preset shows no sliders";
    auto* heights = Ui("TerrainWindow/TerrainH")->GetComponent<MUI_ComboBox>();
    // Item 11 is the entry for custom heights. Choosing it is what brings up the sliders, so they
    // can be looked up only after a frame has run.
    heights->OnClickItem(11);
    RunFrames(1);
    ASSERT_TRUE(Ui("TerrainWindow/HeightX"));
    auto* x = Ui("TerrainWindow/HeightX")->GetComponent<MUI_Slider>();
    auto* y = Ui("TerrainWindow/HeightY")->GetComponent<MUI_Slider>();
    // Sliders hold a share from 0 to 1, not the height. X covers 10 to 600, so a height of 100
    // sits at 90 / 590 = 0.153. Y gives 700 / 1200 = 0.583 for the same 100, which fits a range
    // from -600 to 600.
    EXPECT_NEAR(x->GetCustomVal(), (100.0f - 10) / 590, 1e-4) << "a new mission's heights: 100, 100, 100";
    EXPECT_NEAR(y->GetCustomVal(), 700.0f / 1200, 1e-4);

    const std::string built = "MissionEditor: preview of MISSIONS/LOCATION_1 built";
    // The capture begins after the window is open, so a preview built earlier does not enter the
    // count.
    LogCapture log;
    // Three moves, 15 frames apart, to 0.2, 0.4 and 0.6. Each one calls the callback by hand so
    // that the window hears of it, and each must start the waiting time again.
    for (int i = 0; i < 3; ++i) {
        x->SetCustomVal(0.2f * static_cast<float>(i + 1));
        x->valChangedCallback(x, x->GetCustomVal());
        RunFrames(15);
    }
    // The last position counts: 10 + 0.6 * 590 = 364.
    EXPECT_NEAR(ed->mission->customTerrainHeight.x, 10 + 0.6f * 590, 0.01f);
    EXPECT_EQ(log.Count(built), 0) << "not while the slider moves";
    // With the 15 frames that ended the loop this makes 55 since the last move, just under a
    // second at 60 frames a second. The 20 after it make 75, so the reload falls between the two
    // checks.
    RunFrames(40);
    EXPECT_EQ(log.Count(built), 0) << "not within a second of the last move";
    RunFrames(20);
    EXPECT_EQ(log.Count(built), 1) << "once, after a second of rest";
}

TEST_F(EditorWindowsTest, ALocationThatDropsTasksAsksFirst) {
    MissionEditor* ed = Load();
    Tap("CampaignWindow/AddButton");
    // A fuel convoy needs a road, which the first location has and the fourth has not. Moving
    // there would drop this task.
    ed->AddTask({1, eqType::convoyFuel, 2, 1});
    Tap("Menu/TerrainButton");
    auto* locations = Ui("TerrainWindow/Location")->GetComponent<MUI_ComboBox>();
    // Item n stands for location n + 1, so item 2 below is location 3 and item 3 is location 4.
    EXPECT_EQ(locations->GetItemsCount(), 12);
    EXPECT_NE(locations->items[2].find("  (road, bridge, boats, tanks, town)"), std::string::npos) << locations->items[2];
    locations->OnClickItem(3);  // location 4 has no road
    RunFrames(1);
    // No has to undo all of it: the location, the task and also the combo box, which had already
    // moved to the clicked item.
    Answer(ed, MissionEditor::MessageBoxResult::No);
    EXPECT_EQ(ed->mission->locationID, 1);
    EXPECT_EQ(ed->mission->tasks.size(), 1u);
    EXPECT_EQ(locations->GetSelectedIndex(), 0) << "the box shows the mission's place again";
    // The same pick once more, now accepted: the mission moves to location 4 and loses its only
    // task.
    locations->OnClickItem(3);
    RunFrames(1);
    Answer(ed, MissionEditor::MessageBoxResult::Yes);
    EXPECT_EQ(ed->mission->locationID, 4);
    EXPECT_TRUE(ed->mission->tasks.empty());
}

}  // namespace
