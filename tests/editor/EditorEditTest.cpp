// The editing operations behind the editor's windows: missions, tasks and planes with their limits,
// what unpublishes a campaign, the targets a task is offered, and the cloud statistics.
#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "core/stores/SaveWrapper.h"
#include "editor/CustomCampaignData.h"
#include "editor/EditorCampaignWindow.h"
#include "editor/EditorTaskLine.h"
#include "editor/MissionEditor.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "missions/Location.h"
#include "missions/MissionGenerator.h"
#include "online/CloudSave_UserSession.h"

using namespace eng;

namespace {

// A destroy task that makes a mission flyable on its own: 10 fighters in 2 waves.
const CustomMissionTask kDestroy{1, eqType::jetFighter, 10, 2};

// Calls the editing operations of MissionEditor directly, without their windows, and checks the
// campaign in memory, the stored copy and the message box. The fixture starts with a new, unsaved
// campaign whose changed flag is cleared, so a flag found set later comes from the test's own
// steps. Publish builds the smallest valid campaign, and tests then damage it to see when it stops
// being published. Cloud saves are static and are emptied after a test.
class EditorEditTest : public zeltest::EditorSceneTest {
protected:
    void SetUp() override {
        EditorSceneTest::SetUp();
        ed = GameObject::Create("MissionEditor")->AddComponent<MissionEditor>();
        ed->AddNewCampaign(false, 0);
        ed->campaign->changed = false;
    }
    void TearDown() override {
        CloudSave_UserSession::cloudSaves.Clear();
        CloudSave_UserSession::logged_ban_info.clear();
        EditorSceneTest::TearDown();
    }
    /// A published campaign whose current mission is valid.
    void Publish() {
        // The task and the plane must exist before the campaign is activated, since a mission
        // without them is not valid. The assertion leaves only this helper, not the calling test.
        ed->AddTask(kDestroy);
        ed->AddPlane({"Ef__Hurricane", 0, 1});
        ASSERT_TRUE(ed->IsValidMission(true, false));
        ed->SetCampaignActive(true);
        ed->campaign->changed = false;
    }
    void AnswerMessage() {
        // Insists on an open message before closing it, so a later check that none is shown speaks
        // only of what happened in between.
        ASSERT_TRUE(ed->IsMessageBoxShown());
        ed->OnMessageClose();
    }
    MissionEditor* ed = nullptr;
};

TEST_F(EditorEditTest, MissionsMoveWithinTheListAndAnEmptiedCampaignKeepsOneCurrentMission) {
    ed->AddNewMission();
    ed->AddNewMission();
    auto& list = ed->campaign->missions;
    // Kept to recognise the missions themselves: list refers to the campaign's own list and its
    // indices shift with the moves and deletions below.
    const auto first = list[0], second = list[1], third = list[2];
    ed->campaign->changed = false;

    ed->MoveMissionUp(0);
    ed->MoveMissionDown(2);
    EXPECT_FALSE(ed->campaign->changed) << "moves past the ends change nothing";
    EXPECT_EQ(list[0], first);
    EXPECT_EQ(list[2], third);

    // The order goes from first, second, third to second, first, third, and the next move up makes
    // it second, third, first.
    ed->MoveMissionDown(0);
    EXPECT_EQ(list[0], second);
    EXPECT_EQ(list[1], first);
    EXPECT_TRUE(ed->campaign->changed);
    ed->MoveMissionUp(2);
    EXPECT_EQ(list[1], third);

    ed->SetCurrentMission(2);
    ASSERT_EQ(ed->mission, first);
    // The current mission slides from index 2 to 1, so the editor has to follow the mission and
    // not its number.
    ed->DeleteMission(0);
    EXPECT_EQ(ed->mission, first) << "deleting another mission keeps the current one";
    ed->DeleteMission(5);
    EXPECT_EQ(list.size(), 2u);
    // Removes the current mission and then the last one left; the editor must still end up with a
    // current mission that is in the list.
    ed->DeleteMission(1);
    ed->DeleteMission(0);
    ASSERT_EQ(list.size(), 1u) << "the campaign keeps one mission";
    EXPECT_EQ(ed->mission, list[0]);
    EXPECT_NE(ed->mission, first);
}

TEST_F(EditorEditTest, TaskAndPlaneValuesStayInTheirRanges) {
    ed->AddTask(kDestroy);
    ed->AddPlane({"Ef__Hurricane", 2, 1});
    // The rows run in order on one mission and build on each other: the last one expects 1 because
    // the second row left the count there. The plane starts with loadout 2, so a 0 after the
    // change of aircraft is a real reset. Values are read through a function because they must be
    // fetched after the action.
    struct Case {
        const char* what;
        std::function<void()> act;
        std::function<int()> read;
        int expected;
    } cases[] = {
        {"count above 10", [&] { ed->SetTaskCount(0, 11); }, [&] { return ed->mission->tasks[0].count; }, 10},
        {"count below 1", [&] { ed->SetTaskCount(0, 0); }, [&] { return ed->mission->tasks[0].count; }, 1},
        {"waves above 10", [&] { ed->SetTaskWavesCount(0, 12); }, [&] { return ed->mission->tasks[0].waves; }, 10},
        {"waves below 1", [&] { ed->SetTaskWavesCount(0, -3); }, [&] { return ed->mission->tasks[0].waves; }, 1},
        {"level above 5", [&] { ed->SetPlaneLevel(0, 6); }, [&] { return ed->mission->planes[0].level; }, 5},
        {"level below 1", [&] { ed->SetPlaneLevel(0, 0); }, [&] { return ed->mission->planes[0].level; }, 1},
        {"a new aircraft starts at loadout 0", [&] { ed->SetPlaneTemplateID(0, "Ef__Spitfire"); },
         [&] { return ed->mission->planes[0].loadoutID; }, 0},
        {"an index past the list changes nothing", [&] { ed->SetTaskCount(3, 4); }, [&] { return ed->mission->tasks[0].count; }, 1},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(c.read(), c.expected) << c.what;
    }
    EXPECT_EQ(ed->mission->planes[0].templateID, "Ef__Spitfire");
}

TEST_F(EditorEditTest, ATargetWithoutCountsOrWavesResetsThemToOne) {
    struct Case {
        eqType target;
        int count, waves;
    } cases[] = {
        {eqType::refinery, 1, 1},  // a structure: neither counted nor in waves
        {eqType::tank, 7, 1},      // ground units: counted, no waves
        {eqType::bomber, 7, 3},    // flying: both
    };
    for (const Case& c : cases) {
        // Emptying the list puts the new task at index 0 again, with count 7 and 3 waves for the
        // target change to keep or reset.
        ed->mission->tasks.clear();
        ed->AddTask({1, eqType::jetFighter, 7, 3});
        ed->SetTaskEqType(0, c.target);
        EXPECT_EQ(ed->mission->tasks[0].count, c.count) << eqType_Name(c.target);
        EXPECT_EQ(ed->mission->tasks[0].waves, c.waves) << eqType_Name(c.target);
    }
}

TEST_F(EditorEditTest, WhatUnpublishesACampaign) {
    // Deletions, a real nation change and a new mission take the campaign out of publication at
    // once. Lowering the count does not, although 1 aircraft in 2 waves is too few; that is only
    // noticed on saving, as the next but one test shows.
    struct Case {
        const char* what;
        std::function<void()> act;
        bool stillActive;
    } cases[] = {
        {"deleting the only destroy task", [&] { ed->DeleteTask(0); }, false},
        {"deleting the only plane", [&] { ed->DeletePlane(0); }, false},
        {"a new nation, whose missions lose their planes", [&] { ed->SetCampaignNation(eNation::ger); }, false},
        {"a new mission", [&] { ed->AddNewMission(); }, false},
        {"lowering a count", [&] { ed->SetTaskCount(0, 1); }, true},
        {"the same nation again", [&] { ed->SetCampaignNation(eNation::en); }, true},
    };
    for (const Case& c : cases) {
        // A fresh campaign for each row, because most rows leave the previous one unpublished or
        // without its task or plane.
        ed->AddNewCampaign(false, 0);
        Publish();
        c.act();
        EXPECT_EQ(ed->campaign->active, c.stillActive) << c.what;
    }
}

TEST_F(EditorEditTest, ANationChangeEmptiesEveryMissionsPlanesAndSetsTheNewNationsFirstEnemy) {
    ed->AddPlane({"Ef__Hurricane", 0, 1});
    ed->AddNewMission();
    // The second mission is current when the nation changes, so the first one shows that the
    // change reaches beyond the current mission.
    ed->SetCurrentMission(1);
    ed->AddPlane({"Ef__Spitfire", 0, 1});
    ed->SetCampaignNation(eNation::ger);
    for (const auto& m : ed->campaign->missions) {
        EXPECT_TRUE(m->planes.empty());
        EXPECT_EQ(m->enemyNation, eNation::rus);
    }
    EXPECT_TRUE(ed->campaign->changed);
}

TEST_F(EditorEditTest, SavingAPublishedCampaignThatNoLongerValidatesUnpublishesItWithTheMessage) {
    Publish();
    // The count applies to a wave: 10 in 2 waves made 20 enemies, 1 in 2 waves makes 2.
    ed->SetTaskCount(0, 1);  // 2 enemies left: too few, and the campaign still says published
    ASSERT_TRUE(ed->campaign->active);
    ed->SaveCampaign();
    EXPECT_FALSE(ed->campaign->active);
    EXPECT_TRUE(ed->IsMessageBoxShown()) << "the invalid-mission message tells why";
    // A separate object loaded from the store shows what was written, not what the editor holds in
    // memory.
    CustomCampaignData stored;
    ASSERT_TRUE(stored.Load(ed->campaign->campaignUID));
    EXPECT_FALSE(stored.active) << "the stored text is not shared";
    AnswerMessage();

    ed->SetTaskCount(0, 10);
    // Unpublishing is not undone by repairing the task; the campaign has to be activated again
    // before it is saved.
    ed->SetCampaignActive(true);
    ed->SaveCampaign();
    EXPECT_TRUE(ed->campaign->active) << "a valid campaign stays published";
    EXPECT_FALSE(ed->IsMessageBoxShown());
}

TEST_F(EditorEditTest, DeletingASavedCampaignRemovesItsKeyAndLeavesNoCampaignChosen) {
    ed->SaveCampaign();
    // Remembered before the deletion, because afterwards the editor's campaign has the UID -1 and
    // the key could no longer be built from it.
    const int32_t uid = ed->campaign->campaignUID;
    ASSERT_GT(uid, 0);
    ASSERT_TRUE(SaveWrapper::HasKey(CustomCampaignData::SaveKey(uid)));
    ASSERT_EQ(ed->campaigns.size(), 1u);
    ed->DeleteCampaign();
    EXPECT_FALSE(SaveWrapper::HasKey(CustomCampaignData::SaveKey(uid)));
    EXPECT_TRUE(ed->campaigns.empty());
    EXPECT_EQ(ed->campaign->campaignUID, -1);
    EXPECT_TRUE(ed->changedCampaigns);
}

TEST_F(EditorEditTest, ALocationChangeDropsTheTasksItCannotHold) {
    ed->AddTask({1, eqType::convoyFuel, 2, 1});  // needs a road
    ed->AddTask(kDestroy);
    ed->AddTask({0, eqType::refinery, 1, 1});  // needs a town
    // With false the call only counts the tasks that do not fit; SetLocationID below really
    // removes them. The two stand on either side of the one that stays, so removal must cope with
    // shifting indices.
    EXPECT_EQ(ed->RemoveTasksNotMatchingLocation(4, false), 2) << "location 4 has neither road nor town";
    EXPECT_EQ(ed->mission->tasks.size(), 3u) << "counting removes nothing";
    ed->SetLocationID(4);
    EXPECT_EQ(ed->mission->locationID, 4);
    ASSERT_EQ(ed->mission->tasks.size(), 1u);
    EXPECT_EQ(ed->mission->tasks[0].eqType, eqType::jetFighter);
}

TEST_F(EditorEditTest, AMissionHasAtMostOneTownAndOneBridgeTargetOnDestroyOrProtectTasks) {
    // The location is passed in rather than taken from the mission, so the same four tasks can be
    // tried against location 3 and location 4.
    auto offers = [&](int index, eqType e, int location) {
        const Location* l = MissionEditor::cachedLocations[static_cast<size_t>(location)].get();
        const auto list = EditorTaskLine::AvailableEqTypes(*ed->mission, index, *l);
        return std::find(list.begin(), list.end(), e) != list.end();
    };
    // The lambda dereferences these two entries, so the test must stop here if either is empty.
    ASSERT_TRUE(MissionEditor::cachedLocations[3] && MissionEditor::cachedLocations[4]);
    ed->AddTask({1, eqType::refinery, 1, 1});  // destroy
    ed->AddTask({1, eqType::jetFighter, 1, 1});  // destroy
    ed->AddTask({2, eqType::jetFighter, 1, 1});  // protect
    ed->AddTask({0, eqType::jetFighter, 1, 1});  // ignore
    struct Case {
        int task;
        eqType target;
        int location;
        bool offered;
    } cases[] = {
        {0, eqType::refinery, 3, true},   // the town task keeps its own target
        {1, eqType::factory, 3, false},   // a second destroy task: the town is taken
        {2, eqType::storage, 3, false},   // protect: taken as well
        {1, eqType::bridge, 3, true},     // no task has the bridge yet
        {3, eqType::bridge, 3, false},    // an ignore task never has it
        {3, eqType::tank, 3, true},
        {0, eqType::refinery, 4, false},  // no town in location 4
        {0, eqType::jetFighter, 4, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(offers(c.task, c.target, c.location), c.offered) << "task " << c.task << " " << eqType_Name(c.target);
    // Gives the town back by changing the only task that had a target there.
    ed->mission->tasks[0].eqType = eqType::jetFighter;
    EXPECT_TRUE(offers(2, eqType::storage, 3)) << "a protect task may have the town once no task has it";
}

TEST_F(EditorEditTest, CloudStatisticsShowRoundedAveragesOrNotAvailable) {
    // 2.25 and 2.75 are exact in binary and lie halfway, and the tie goes to the even digit: 2.2
    // and 2.8. The other rows give no text because one of the two values is missing or unusable:
    // an empty string, nan, 1e999 beyond the range of a double, 4.5 as a count, or 99999999999
    // beyond a 32-bit integer.
    struct Case {
        std::vector<std::pair<std::string, std::string>> props;
        std::optional<std::string> difficulty;
    } cases[] = {
        {{{"difficulty_avrg", "2.25"}, {"difficulty_cnt", "4"}}, "2.2 / 4"},
        {{{"Difficulty_Avrg", "2.75"}, {"difficulty_cnt", "4"}}, "2.8 / 4"},  // names compared without case
        {{{"difficulty_avrg", "2.5"}}, std::nullopt},
        {{{"difficulty_avrg", ""}, {"difficulty_cnt", "4"}}, std::nullopt},
        {{{"difficulty_avrg", "nan"}, {"difficulty_cnt", "4"}}, std::nullopt},
        {{{"difficulty_avrg", "1e999"}, {"difficulty_cnt", "4"}}, std::nullopt},
        {{{"difficulty_avrg", "3"}, {"difficulty_cnt", "4.5"}}, std::nullopt},
        {{{"difficulty_avrg", "3"}, {"difficulty_cnt", "99999999999"}}, std::nullopt},
    };
    for (const Case& c : cases) {
        CloudSave_UserSession::cloudSaves.Clear();
        // The save is found by name, the prefix followed by the campaign's UID, which is why UID
        // 13 finds nothing.
        CloudSave_UserSession::cloudSaves.AddSave("Custom_12", "x", c.props);
        const auto text = EditorCampaignWindow::StatsText(MissionEditor::GetCampaignCloudRateDifficultyAvrg(12),
                                                          MissionEditor::GetCampaignCloudRateDifficultyCount(12));
        EXPECT_EQ(text, c.difficulty) << (c.props.empty() ? "" : c.props[0].second);
        EXPECT_FALSE(MissionEditor::GetCampaignCloudRateDifficultyAvrg(13)) << "another campaign's save";
    }
}

}  // namespace
