// Campaign progress: the saved text, opening and advancing campaigns, the world-map look-ups, and
// progress that names missions or campaigns the resources do not have.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>

#include "SceneTestSupport.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "missions/CampaignTemplate.h"
#include "missions/Campaigns.h"
#include "missions/Location.h"
#include "missions/MissionTemplate.h"
#include "missions/TaskTemplate.h"

using namespace eng;

namespace {

using CampaignsTest = SceneTest;

// Works on the static campaign list, where an entry is the campaign id times 100 plus the index of
// its current mission. The list is written to and read from a text that starts with cmp, while the
// active campaign is kept apart from it and selects the entry that CompleteMission advances.
// Templates loaded from the fixture resources supply mission counts, follow-up campaigns and map
// positions. An id in the progress may therefore have no template, and the look-ups have to cope
// with that.
TEST_F(CampaignsTest, ProgressTextRoundTrips) {
    Campaigns::Init();
    // A fresh start has campaign 0 open at mission 0, the single entry 0. That differs from the
    // bare text below, which leaves no campaign open.
    EXPECT_EQ(Campaigns::GetSaveString(), "cmp|0");
    Campaigns::LoadFromString("cmp");
    EXPECT_TRUE(Campaigns::campaigns.empty());
    EXPECT_EQ(Campaigns::GetSaveString(), "cmp");
    Campaigns::LoadFromString("cmp|102|300");
    EXPECT_EQ(Campaigns::campaigns, (std::vector<int>{102, 300}));
    EXPECT_EQ(Campaigns::activeCampaignID, 0);
    // Loading does not choose a campaign: the active id is still 0, which is not in the list, so
    // the mission reads as 0. Activating campaign 1 finds entry 102 and gives mission 2.
    EXPECT_EQ(Campaigns::GetCurrentMissionID(), 0);
    Campaigns::ActivateCampaign(1);
    EXPECT_EQ(Campaigns::GetCurrentMissionID(), 2);
    EXPECT_EQ(Campaigns::GetSaveString(), "cmp|102|300");
}

TEST_F(CampaignsTest, UnreadableProgressPartsAreDropped) {
    LogCapture log;
    // Five parts are refused with an error each: x, -200, 7z with its trailing letter, the empty
    // part, and a number too large for an int. Reading goes on after a bad part, so 401 at the end
    // is kept.
    Campaigns::LoadFromString("cmp|5|x|-200|7z||1000000000000|401");
    EXPECT_EQ(Campaigns::campaigns, (std::vector<int>{5, 401}));
    EXPECT_EQ(log.ErrorCount(), 5);
    std::string many = "cmp";
    // A hundred valid entries, campaign 0 to 99 at mission 0, are more than the list accepts; the
    // surplus is cut off so that a damaged text cannot grow it without limit.
    for (int i = 0; i < 100; ++i) many += "|" + std::to_string(i * 100);
    Campaigns::LoadFromString(many);
    EXPECT_EQ(Campaigns::campaigns.size(), Campaigns::kMaxEntries);
}

TEST_F(CampaignsTest, AddCampaignOpensOrRestarts) {
    // Campaign 4 is open at mission 2, so adding it resets 402 to 400 in its old place. Campaign 7
    // is not open and goes to the end as 700.
    Campaigns::campaigns = {3, 402, 105};
    Campaigns::AddCampaign(4);
    EXPECT_EQ(Campaigns::campaigns, (std::vector<int>{3, 400, 105}));
    Campaigns::AddCampaign(7);
    EXPECT_EQ(Campaigns::campaigns, (std::vector<int>{3, 400, 105, 700}));
}

TEST_F(CampaignsTest, CompleteMissionAdvancesOpensAndDrops) {
    // Fixture campaign 0 has three missions; its second opens campaign 4.
    Campaigns::Init();
    ASSERT_EQ(Campaigns::GetMaxMissions(0), 3);
    // The result tells whether the campaign is finished, not whether the call worked: moving from
    // mission 0 to 1 returns false.
    EXPECT_FALSE(Campaigns::CompleteMission());
    EXPECT_EQ(Campaigns::campaigns, (std::vector<int>{1}));
    // Completing mission 1 moves the entry to 2 and appends campaign 4 at its first mission, as
    // 400.
    EXPECT_FALSE(Campaigns::CompleteMission());
    EXPECT_EQ(Campaigns::campaigns, (std::vector<int>{2, 400}));
    // The last mission done: the campaign leaves the list, the active id stays.
    Campaigns::campaigns = {401, 2};
    EXPECT_TRUE(Campaigns::CompleteMission());
    EXPECT_EQ(Campaigns::campaigns, (std::vector<int>{401}));
    EXPECT_EQ(Campaigns::activeCampaignID, 0);

    // Completing the mission that opens campaign 4 restarts an open campaign 4.
    Campaigns::campaigns = {1, 401};
    Campaigns::CompleteMission();
    EXPECT_EQ(Campaigns::campaigns, (std::vector<int>{2, 400}));
}

// A progress entry is id·100 + mission in an int: larger ids are refused, when a campaign template is
// read (the regression input's mission starts campaign 2,000,000,000) and when a campaign is added.
TEST_F(CampaignsTest, CampaignIdsWhoseProgressDoesNotFitAnIntAreRefused) {
    std::ifstream in(ZEL_SOURCE_DIR "/tests/fixtures/fault-inputs/mission-activate-campaign-overflow", std::ios::binary);
    ASSERT_TRUE(in);
    const std::string input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LogCapture log;
    // The input's first byte is not part of the JSON and is cut off before parsing.
    GameObject* go = TemplateLoader::Build(nlohmann::json::parse(input.substr(1)), nullptr, "test");
    auto* ct = go->GetComponent<CampaignTemplate>();
    ASSERT_NE(ct, nullptr);
    ct->LoadMissions();
    ASSERT_NE(ct->GetMission(0), nullptr);
    // The refused id is replaced by -1, the value for opening no campaign, and the mission itself
    // stays usable.
    EXPECT_EQ(ct->GetMission(0)->activateCampaign, -1);
    EXPECT_TRUE(log.ContainsError("activateCampaign 2000000000"));

    Campaigns::campaigns = {3};
    // Starts with the first id past the limit. 2,000,000,000 times 100 would overflow an int, so
    // the id has to be checked before it is multiplied.
    for (int id : {Campaigns::kMaxCampaignID + 1, 2000000000, std::numeric_limits<int>::max()}) {
        Campaigns::AddCampaign(id);
        EXPECT_TRUE(log.ContainsError("campaign id " + std::to_string(id))) << id;
    }
    EXPECT_EQ(Campaigns::campaigns, (std::vector<int>{3}));
    Campaigns::AddCampaign(Campaigns::kMaxCampaignID);
    // Raises the highest allowed campaign to mission 99, the largest an entry can hold. Dividing
    // by 100 still gives the id back, so the limit leaves room for the mission part as well.
    Campaigns::campaigns[1] += 99;
    EXPECT_EQ(Campaigns::campaigns[1] / 100, Campaigns::kMaxCampaignID);
    EXPECT_EQ(Campaigns::campaigns[1] % 100, 99);
}

TEST_F(CampaignsTest, CompletingWhatIsNotOpenOrNotThereChangesNothing) {
    LogCapture log;
    Campaigns::campaigns = {101};
    // Campaign 3 can be made active without being open; the mistake is noticed on completing,
    // which logs it and leaves the list alone.
    Campaigns::ActivateCampaign(3);
    EXPECT_FALSE(Campaigns::CompleteMission());
    EXPECT_TRUE(log.ContainsError("Campaign: not found campaign: 3"));
    EXPECT_EQ(Campaigns::campaigns, (std::vector<int>{101}));
    // Campaign 1 has no resource: progress stays as it was.
    Campaigns::ActivateCampaign(1);
    // The entry 101 is found this time, but without a template the number of missions is unknown,
    // so it is neither advanced nor removed.
    EXPECT_FALSE(Campaigns::CompleteMission());
    EXPECT_EQ(Campaigns::campaigns, (std::vector<int>{101}));
    EXPECT_EQ(Campaigns::GetCampaignTemplate(1), nullptr);
    EXPECT_EQ(Campaigns::GetMaxMissions(1), 0);
}

TEST_F(CampaignsTest, WorldMapLookups) {
    // Campaign 3 sits in siberia, campaign 4 at the base; campaign 1 has no resource.
    Campaigns::campaigns = {100, 300, 400};
    // Campaign 1 comes first in the list and has no template; the search has to step over it and
    // go on to campaign 3.
    EXPECT_EQ(Campaigns::GetCampaignIDByWorldPosition(eWorldPosition::siberia), 3);
    EXPECT_EQ(Campaigns::GetCampaignIDByWorldPosition(eWorldPosition::ourBase), 4);
    // The base is a special case: the look-up by id finds campaign 4 there, while the template
    // look-up returns null for the same position.
    EXPECT_EQ(Campaigns::GetCampaignTemplateByWorldPosition(eWorldPosition::ourBase), nullptr);
    CampaignTemplate* s = Campaigns::GetCampaignTemplateByWorldPosition(eWorldPosition::siberia);
    ASSERT_NE(s, nullptr);
    // Both look-ups return the same object, so the template is loaded once and shared; changing it
    // would affect later readers.
    EXPECT_EQ(s, Campaigns::GetCampaignTemplate(3));
    EXPECT_EQ(Campaigns::GetCampaignIDByWorldPosition(eWorldPosition::canada), -1);
    // The template is a kept, inactive object whose missions and tasks can be read.
    ASSERT_EQ(s->MissionsNum(), 1);
    const TaskTemplate* t = s->GetMission(0)->GetTaskTemplate(0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->eType, eqType::boat);
    // An index one past the end or below zero gives null instead of reading outside the list, for
    // missions and tasks alike.
    EXPECT_EQ(s->GetMission(1), nullptr);
    EXPECT_EQ(s->GetMission(0)->GetTaskTemplate(1), nullptr);
    EXPECT_EQ(s->GetMission(0)->GetTaskTemplate(-1), nullptr);
}

TEST_F(CampaignsTest, LocationRequirements) {
    auto ct = std::make_shared<CampaignTemplate>();
    auto l = std::make_shared<Location>();
    l->road = l->tanks = true;
    // The location offers a road and tanks, which the campaign needs. The campaign's ourBase flag
    // is set as well and must not count as a demand on the location.
    ct->road = ct->tanks = ct->ourBase = true;
    EXPECT_TRUE(ct->IsLocationOK(*l));
    bool CampaignTemplate::*const needs[] = {&CampaignTemplate::bridge, &CampaignTemplate::boats,
                                             &CampaignTemplate::ships, &CampaignTemplate::town,
                                             &CampaignTemplate::windFarmSea};
    // Sets one further need at a time and clears it again, so a refusal can only come from the
    // need being tried.
    for (auto n : needs) {
        (*ct).*n = true;
        EXPECT_FALSE(ct->IsLocationOK(*l));
        (*ct).*n = false;
    }
    ct->Clear();
    // Clear resets the needs but keeps ourBase, which says where the campaign sits.
    EXPECT_TRUE(ct->ourBase);
    EXPECT_FALSE(ct->road || ct->tanks);
}

TEST_F(CampaignsTest, LoadMissionsNamesAndVerifies) {
    GameObject* root = GameObject::Create("Campaign_x");
    auto* ct = root->AddComponent<CampaignTemplate>();
    auto addMission = [&](int activate, std::vector<std::tuple<eTask, eqType, int>> tasks) {
        GameObject* m = GameObject::Create("m", root->transform());
        m->AddComponent<MissionTemplate>()->activateCampaign = activate;
        for (auto [k, e, w] : tasks) {
            auto* t = GameObject::Create("t", m->transform())->AddComponent<TaskTemplate>();
            t->type = k;
            t->eType = e;
            t->waves = w;
        }
        // A child without a task component; it must be left out, so the second mission counts five
        // tasks and not six.
        GameObject::Create("not a task", m->transform());
    };
    addMission(4, {{eTask::destroyEnemy, eqType::tank, 1}});
    // Five tasks give four errors: the tank task with two waves, the ignored factory and two
    // invalid types. The bomber's three waves do not add a second message about waves.
    addMission(-1, {{eTask::destroyEnemy, eqType::carrier, 1},
                    {eTask::destroyEnemy, eqType::tank, 2},
                    {eTask::ignoreEnemy, eqType::factory, 1},
                    {eTask::destroyEnemy, static_cast<eqType>(22), 1},
                    {eTask::destroyEnemy, eqType::bomber, 3}});
    // The same check one level up: a child that is not a mission must not raise the mission count
    // above 2.
    GameObject::Create("notes", root->transform());
    LogCapture log;
    ct->LoadMissions();
    ASSERT_EQ(ct->MissionsNum(), 2);
    // Loading replaces the object's name m with one built from its tasks, and adds the campaign it
    // opens because activateCampaign is 4.
    EXPECT_EQ(ct->missions[0]->name(), "Mission_tDestroy tTanks 1    =====> start Campaign_4");
    EXPECT_EQ(ct->GetMission(1)->GetTasksNum(), 5);
    EXPECT_EQ(log.Count(" : Invalid task type"), 2);
    EXPECT_EQ(log.Count(" : waves must == 1"), 1);
    EXPECT_EQ(log.Count(" : building task cannot be ignoreXX"), 1);
    EXPECT_TRUE(log.Contains("Campaign_x - Mission_tDestroy tCarrier 1 - tDestroy tTanks 1 x 2 : waves must == 1"));
    EXPECT_TRUE(log.Contains("Verify tasks Campaign_x done"));
}

}  // namespace
