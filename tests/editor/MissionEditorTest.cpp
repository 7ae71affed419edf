// The editor's core without its scene: campaigns found and ids given, the missions it accepts for a
// flight, one message box at a time, the test flight and the way back, and the preview's world.
#include "editor/MissionEditor.h"

#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "career/Player.h"
#include "core/stores/SaveWrapper.h"
#include "editor/CustomCampaignData.h"
#include "engine/base/Log.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "engine/physics/Layers.h"
#include "engine/scene/SceneManager.h"
#include "forces/AIPilot.h"
#include "missions/Location.h"
#include "missions/MissionGenerator.h"

using namespace eng;
using R = MissionEditor::MessageBoxResult;
using B = MissionEditor::MessageBoxButtons;

namespace {

// Builds the editor as a bare component, without its scene, over campaigns stored as text under
// keys made from their ids. Creating the component reads the store, so a test first stores its
// campaigns and then opens the editor. A test flight leaves through the base scene, which removes
// the editor; static fields of MissionEditor and MissionGenerator carry the chosen campaign and
// mission across to the next one. The fixture therefore clears the store and those mission fields
// before each test.
std::string Campaign(int uid, const std::string& missions = "1|EN#EN#M;1;1;7;1;2;0;0;3") {
    return std::to_string(uid) + "|1|EN#EN#C" + std::to_string(uid) + "|0|1|" + missions;
}

class MissionEditorTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The tests load real locations and the base scene, so they need the game's own resources.
        Resources::SetRoot(ZEL_RESOURCE_DIR);
        // Both the store and the wrapper's state are cleared, so no campaign of an earlier test
        // can be found by the scan.
        SecureStore::Instance().DeleteAll();
        SaveWrapper::ResetForTests();
        // The once-per-run notice would otherwise take the first turn of the message box.
        MissionEditor::shownNotLoggedToCloudMessage = true;
        // The custom mission is static and would otherwise pass from one test to the next.
        MissionGenerator::ClearMissionData();
        // As the scene's layer masks set it: roads find the ground under them.
        AIPilot::groundLayerMask = LayerMask::GetMask({"Ground"});
    }
    void TearDown() override {
        SecureStore::Instance().DeleteAll();
        SceneTest::TearDown();
    }
    // Writes the text as it is, past the editor, so damaged campaigns can be stored too. The
    // editor reads the store when it is created, so call this before Open unless the test wants a
    // campaign the editor has not seen.
    static void Store(int uid, const std::string& text) { SaveWrapper::SetString(CustomCampaignData::SaveKey(uid), text); }
    // The scene owns the new object, so the pointer ends with a scene change.
    MissionEditor* Open() { return GameObject::Create("MissionEditor")->AddComponent<MissionEditor>(); }
    // Fills a mission with the given tasks and a number of equal aircraft. With 0 planes it makes
    // one that may not be flown.
    static CustomMissionData Mission(std::vector<CustomMissionTask> tasks, int planes = 1) {
        CustomMissionData m;
        m.tasks = std::move(tasks);
        for (int i = 0; i < planes; ++i) m.planes.push_back({"Ef__Spitfire", 0, 1});
        return m;
    }
};

TEST_F(MissionEditorTest, CreationLoadsTheStoredCampaignsAndMovesTheNextIdPastThem) {
    // The scan bridges the gap from 40 to 85 but gives up within the one from 3 to 70, so 70 is
    // not loaded and the next id is 4. The counter only moves up: with id 2 stored and a counter
    // of 9 it stays at 9, and an empty store turns 0 into 1.
    struct Case {
        std::vector<int> stored;
        int32_t next;
        size_t loaded;
        int32_t nextAfter;
    } cases[] = {
        {{3, 70}, 0, 1, 4},
        {{40, 85}, 0, 2, 86},
        {{}, 0, 0, 1},
        {{2}, 9, 1, 9},
    };
    for (const Case& c : cases) {
        SecureStore::Instance().DeleteAll();
        for (int uid : c.stored) Store(uid, Campaign(uid));
        MissionEditor::SetNextCustomCampaignUID(c.next);
        GameObject* go = GameObject::Create("MissionEditor");
        MissionEditor* ed = go->AddComponent<MissionEditor>();
        EXPECT_EQ(ed->campaigns.size(), c.loaded);
        EXPECT_EQ(MissionEditor::GetNextCustomCampaignUID(), c.nextAfter);
        ASSERT_TRUE(ed->campaign);
        EXPECT_EQ(ed->campaign->campaignUID, -1) << "nothing chosen";
        EXPECT_EQ(MissionEditor::instance.get(), ed);
        // The editor must be gone at once, not at the end of a frame, because the next case
        // creates another and checks the single instance.
        Object::DestroyImmediate(go);
        EXPECT_FALSE(MissionEditor::Active());
    }
}

TEST_F(MissionEditorTest, UnreadableCampaignsStayStoredAndTheirIdsAreNeverReused) {
    // This text cannot be read as a campaign. It is left out of the list but must stay in the
    // store.
    Store(1, "1|1|damaged");
    Store(2, Campaign(2));
    LogCapture log;
    MissionEditor* ed = Open();
    ASSERT_EQ(ed->campaigns.size(), 1u);
    EXPECT_EQ(MissionEditor::GetNextCustomCampaignUID(), 3);
    // A campaign stored behind the scan's back at the next id is skipped too.
    Store(3, Campaign(3));
    // A new campaign has no id until it is saved. The counter stands at 3, but that key is taken
    // by now, so saving moves on to 4 and leaves the counter at 5.
    ed->AddNewCampaign(false, 0);
    const int32_t counter = Player::changesCounter;
    ed->SaveCampaign();
    EXPECT_GT(Player::changesCounter, counter) << "a stored campaign is a change of the cloud save set";
    EXPECT_EQ(ed->campaign->campaignUID, 4);
    // Saving may overwrite neither the damaged text nor the campaign that the scan did not see.
    EXPECT_EQ(SaveWrapper::GetString("Custom_1"), "1|1|damaged");
    EXPECT_EQ(SaveWrapper::GetString("Custom_3"), Campaign(3));
    EXPECT_EQ(MissionEditor::GetNextCustomCampaignUID(), 5);
    EXPECT_FALSE(ed->IsCampaignChanged());
    EXPECT_TRUE(ed->changedCampaigns);
}

TEST_F(MissionEditorTest, AStoredCampaignWithoutMissionsGetsOneWhenChosen) {
    // The last 0 is the number of missions, so nothing follows it.
    Store(4, "4|3|EN#EN#Empty|0|1|0");
    MissionEditor* ed = Open();
    // Mission index 5 is out of range here. The editor adds a mission, because one must always be
    // there to edit, and chooses index 0.
    ed->SetCurrentCampaign(0, 5);
    ASSERT_EQ(ed->campaign->missions.size(), 1u);
    EXPECT_EQ(ed->mission, ed->campaign->missions[0]);
    EXPECT_EQ(ed->mission->enemyNation, eNation::rus) << "ger's first possible enemy";
    // The added mission is not in the store yet, so the campaign counts as changed.
    EXPECT_TRUE(ed->IsCampaignChanged());
    ed->SetCurrentCampaign(3, 0);  // outside the list: nothing changes
    EXPECT_EQ(ed->campaign->campaignUID, 4);
}

TEST_F(MissionEditorTest, ValidationCountsEnemiesByKindAndWave) {
    using E = eqType;
    // A task is {type, kind, count, waves}, where type 1 is destroy, 0 ignore and 2 protect. "all"
    // adds destroy and ignore tasks, "destroy" only the former. First case: 2 * 5 tanks = 10, plus
    // 1 * 2 cruisers weighing 2 = 4, gives 14, one short; a third cruiser wave makes 16. A mission
    // is valid from 15 enemies on, with at least one to destroy and one aircraft.
    struct Case {
        const char* what;
        CustomMissionData mission;
        int64_t all, destroy;
        bool valid;
    } cases[] = {
        {"2 tanks in 5 waves and 1 ignored cruiser in 2", Mission({{1, E::tank, 2, 5}, {0, E::cruiser, 1, 2}}), 14, 10, false},
        {"the same with 3 cruiser waves", Mission({{1, E::tank, 2, 5}, {0, E::cruiser, 1, 3}}), 16, 10, true},
        {"a refinery counts 5 whatever its counts", Mission({{1, E::refinery, 10, 10}, {1, E::jetFighter, 10, 1}}), 15, 15, true},
        {"protect tasks count nothing", Mission({{2, E::tank, 10, 10}}), 0, 0, false},
        {"drones and trains count 0", Mission({{1, E::attackDrone, 10, 10}, {1, E::train, 10, 10}}), 0, 0, false},
        {"a carrier weighs 3", Mission({{1, E::carrier, 2, 3}}), 18, 18, true},
        {"no plane", Mission({{1, E::tank, 10, 10}}, 0), 100, 100, false},
        {"ignore tasks alone have no main task", Mission({{0, E::tank, 10, 10}}), 100, 0, false},
    };
    // The two counts are checked beside the verdict, so a failure shows whether the counting or
    // the rule went wrong.
    for (const Case& c : cases) {
        const auto n = MissionEditor::CountEnemies(c.mission);
        EXPECT_EQ(n.all, c.all) << c.what;
        EXPECT_EQ(n.destroy, c.destroy) << c.what;
        EXPECT_EQ(MissionEditor::IsValidMission(c.mission), c.valid) << c.what;
    }
}

TEST_F(MissionEditorTest, MessageBoxesTakeTurnsAndEachCallbackGetsItsOwnAnswer) {
    MissionEditor* ed = Open();
    GameObject* window = GameObject::Create("MessageWindow");
    // The window starts hidden, so its active state tells whether a message is open.
    window->SetActive(false);
    ed->messageWindow = Handle<GameObject>(window);
    std::vector<std::pair<std::string, R>> answers;
    // All three are asked before any is answered: the first is shown and the others wait. The
    // callbacks write into a local list, so they must run before the test ends.
    ed->MessageBox("save?", B::YesNoCancel, [&](R r) { answers.push_back({"save?", r}); });
    ed->MessageBox("delete?", B::YesNo, [&](R r) { answers.push_back({"delete?", r}); });
    ed->MessageBox("note", B::Close);
    EXPECT_TRUE(window->activeSelf());
    // One frame runs after each answer so that the next message can take the window before it is
    // answered itself.
    ed->OnMessageYes();
    RunFrames(1);
    ed->OnMessageNo();
    RunFrames(1);
    EXPECT_TRUE(window->activeSelf()) << "the note waits its turn";
    ed->OnMessageClose();
    RunFrames(1);
    EXPECT_FALSE(window->activeSelf());
    // The note has no callback, so only two answers arrive, in the order of asking.
    EXPECT_EQ(answers, (std::vector<std::pair<std::string, R>>{{"save?", R::Yes}, {"delete?", R::No}}));
}

TEST_F(MissionEditorTest, AnInvalidMissionIsNotFlown) {
    MissionEditor* ed = Open();
    LogCapture log;
    // The mission of a fresh editor has no tasks, which makes it invalid.
    ed->OnTestMission();
    // The valid flight in the next test reaches its scene within 90 frames, so the same wait is
    // long enough to show that nothing starts here.
    RunFrames(90);
    EXPECT_FALSE(ed->testMission);
    EXPECT_FALSE(MissionGenerator::customMissionIsTest);
    EXPECT_FALSE(SceneManager::HasPendingLoad());
    EXPECT_TRUE(log.Contains("MissionEditor: message: ")) << "the invalid-mission message";
}

TEST_F(MissionEditorTest, ATestFlightStartsTheBaseAndComesBackToTheSameMission) {
    Store(7, Campaign(7, "2|EN#EN#First;1;1;7;1;2;0;0;3|EN#EN#Second;3;1;7;1;2;2;1;31;5;2;0;1;5;1;1;Ef__Spitfire;0;2;3"));
    MissionEditor* ed = Open();
    // The second mission is chosen, so a return that simply picked the first one would fail below.
    ed->SetCurrentCampaign(0, 1);
    ASSERT_EQ(ed->campaign->GetMissionIndex(ed->mission.get()), 1);
    // Held in a local because ed must not be used once the base scene has removed the editor.
    auto campaign = ed->campaign;
    LogCapture log;
    ed->OnTestMission();
    EXPECT_TRUE(ed->testMission);
    // Up to the base scene it loads, which removes the editor.
    for (int i = 0; i < 90 && SceneManager::activeSceneName() != "base"; ++i) RunFrames(1);
    ASSERT_EQ(SceneManager::activeSceneName(), "base");
    EXPECT_TRUE(log.Contains("MissionEditor: test flight of campaign 7 mission 1"));
    EXPECT_FALSE(MissionEditor::Active());
    // These statics are what the next editor has to find its place by, as nothing of the old one
    // is left.
    EXPECT_EQ(MissionEditor::campaignBeforeTestUID, 7);
    EXPECT_EQ(MissionEditor::missionBeforeTestIdx, 1);
    EXPECT_EQ(MissionGenerator::customMission, campaign->missions[1]) << "the flight keeps its mission";
    EXPECT_TRUE(MissionGenerator::customMissionIsTest);

    // The editor made again ends the flight's custom mission and picks the same mission.
    MissionEditor* back = Open();
    EXPECT_FALSE(MissionGenerator::customMission);
    ASSERT_TRUE(back->campaign);
    EXPECT_EQ(back->campaign->campaignUID, 7);
    EXPECT_EQ(back->campaign->GetMissionIndex(back->mission.get()), 1);
    // The remembered place is used up by the return, so an editor opened later starts with nothing
    // chosen.
    EXPECT_EQ(MissionEditor::campaignBeforeTestUID, -1);
}

TEST_F(MissionEditorTest, AnUnsavedCampaignAsksFirstAndComesBackUnchosen) {
    MissionEditor* ed = Open();
    GameObject* window = GameObject::Create("MessageWindow");
    window->SetActive(false);
    ed->messageWindow = Handle<GameObject>(window);
    *ed->mission = Mission({{1, eqType::tank, 5, 3}});
    // The mission was replaced through its pointer, so the editor has to be told of the change. 5
    // tanks in 3 waves make 15 enemies, just enough for a flight, so only the question about
    // saving can hold it back.
    ed->SetChanged();
    ed->OnTestMission();
    ASSERT_TRUE(window->activeSelf());
    // Cancel gives up the flight as well as the saving. The 70 frames would show one that started
    // late.
    ed->OnMessageCancel();
    RunFrames(70);
    EXPECT_FALSE(ed->testMission);
    ed->OnTestMission();
    // No flies without saving. The campaign then has no id to remember: nothing is stored, and the
    // next editor opens with none chosen.
    ed->OnMessageNo();
    for (int i = 0; i < 90 && SceneManager::activeSceneName() != "base"; ++i) RunFrames(1);
    ASSERT_EQ(SceneManager::activeSceneName(), "base");
    EXPECT_EQ(MissionEditor::campaignBeforeTestUID, -1);
    EXPECT_FALSE(SaveWrapper::HasKey("Custom_1"));
    MissionEditor* back = Open();
    EXPECT_EQ(back->campaign->campaignUID, -1);
}

TEST_F(MissionEditorTest, ThePreviewBuildsTheChosenLocationWithItsWeather) {
    // Height entry 11 stands for custom heights, and the three numbers with decimals are those
    // heights. It comes out as eTerrainH::num, the value after the presets.
    Store(9, Campaign(9, "1|EN#EN#Night;3;11;7;250.0;-100.0;50.0;3;6;0;0;2"));
    MissionEditor* ed = Open();
    RunFrames(1);
    ed->SetCurrentCampaign(0, 0);
    // The frames give the preview time to build before its world is checked.
    RunFrames(2);
    ASSERT_TRUE(Location::instance);
    // The preview uses the edited mission itself, so later edits are seen by the next reload.
    EXPECT_EQ(MissionGenerator::customMission, ed->mission);
    EXPECT_EQ(MissionGenerator::hType, eTerrainH::num);
    EXPECT_EQ(MissionGenerator::areaBiome, eBiome::winter);
    EXPECT_EQ(MissionGenerator::weather, 2);
    EXPECT_TRUE(MissionGenerator::nightMission);
    ASSERT_TRUE(MissionGenerator::forestPrefab);
    EXPECT_EQ(MissionGenerator::forestPrefab->path, "MISSIONS/FOREST_WINTER");
    // A location the resources do not have leaves no old one standing.
    ed->mission->locationID = 99;
    // The id was written straight into the mission, so the reload has to be asked for.
    ed->ReloadTerrain();
    RunFrames(1);
    EXPECT_FALSE(Location::instance);
}

}  // namespace
