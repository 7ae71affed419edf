// The stored career: the nation save and the common save read back and written byte for byte, the
// change counter, old formats, texts that cannot be read (kept aside, a new career saves normally),
// previews and counts, and deleting.
#include <gtest/gtest.h>

#include "CareerTestSupport.h"
#include "career/Achievements.h"
#include "core/config/MUI_data.h"
#include "engine/base/Log.h"
#include "engine/io/KeyValueStore.h"
#include "missions/Campaigns.h"

namespace {

using CareerSaveTest = CareerTest;

// A career with something in every part of the text.
void FillCareer() {
    // The nation comes first because choosing it puts a career in place: the stored one if there
    // is one, else a new one whose start fighter is planes[0]. Tests that call this again after a
    // save therefore set these values on top of the earlier career.
    Player::SetNation(eNation::us);
    Player::AddStartPlane(CareerTest::kBomber, 2)->isDefaultPlane = true;
    Player::planes[0]->HP = 100;
    Player::planes[0]->state = 2;
    // With the fighter's one pilot at index 0 and the bomber's five behind him, pilot 2 is the man
    // of plane 1, seat 1. A wound has parts that must agree: his state, the place he had before,
    // and the seat emptied with -1.
    Player::GetPilot(2)->state = Pilot::wounded;
    Player::GetPilot(2)->planeBeforeHurtIdx = 1;
    Player::GetPilot(2)->pilotBeforeHurtIdx = 1;
    Player::planes[1]->pilotsI[1] = -1;
    // Four different values, so that two amounts swapped on writing or reading would show in the
    // text.
    Player::cash = {12, 345, 678, 9};
    Player::structures = {2, 1, 3, 1, 0, 1};
    Player::skills = {1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5};
    Player::repairsDone = 1;
    Player::finishedMissions = 7;
    Tutorial::SetStep(42);
    Achievements::destroyedFighters = 11;
    Achievements::isRewarded[3] = true;
    // A progress entry is the campaign times 100 plus the mission's index from 0: 2 is campaign 0
    // at its third mission, 104 is campaign 1 at its fifth.
    Campaigns::LoadFromString("cmp|2|104");
}

TEST_F(CareerSaveTest, ACareerReadsBackAndWritesByteForByte) {
    FillCareer();
    Player::Save();
    const std::string text = Stored("Save_QL_0");
    // After the format version 7 comes the block that previews read: 2 planes, 6 pilots, 7
    // finished missions, then the four cash values with gold, 12, in front.
    EXPECT_EQ(text.rfind("7;2|6|7|12|345|678|9|30;2;", 0), 0u) << text;
    EXPECT_EQ(text.back(), ';');
    // The run holds the six structures, the eleven skills, the cash a second time, the one repair,
    // the 7 missions, the tutorial step 42 and the start of the achievements with 11 fighters. The
    // order is part of the format, so moving a field breaks stored careers.
    EXPECT_NE(text.find(";2;1;3;1;0;1;1;2;3;4;5;0;1;2;3;4;5;12;345;678;9;1;7;0;42;Ach|11|"), std::string::npos) << text;
    EXPECT_NE(text.find(";cmp|2|104;"), std::string::npos);

    // The profile is static. Without the resets the checks below would pass on values still in
    // memory, whatever the load did.
    Player::ResetValues();
    Achievements::ResetValues();
    ASSERT_TRUE(Player::Load());
    EXPECT_EQ(Player::finishedMissions, 7);
    EXPECT_EQ(Tutorial::GetStep(), 42);
    EXPECT_EQ(Player::GetPlanesCount(), 2);
    EXPECT_EQ(Player::GetPilotsCount(), 6);
    EXPECT_EQ(Player::planes[0]->state, 2);
    EXPECT_TRUE(Player::planes[1]->isDefaultPlane);
    EXPECT_EQ(Player::planes[1]->loadoutID, 2);
    EXPECT_TRUE(Player::GetPilot(2)->IsWounded());
    EXPECT_EQ(Achievements::destroyedFighters, 11);
    EXPECT_TRUE(Achievements::isRewarded[3]);
    EXPECT_EQ(Campaigns::campaigns, (std::vector<int>{2, 104}));
    // Writing the loaded career again must give the same text, which also catches a lost or
    // altered field that has no check of its own above.
    EXPECT_EQ(Player::GetSaveString(), text);
}

TEST_F(CareerSaveTest, TheChangeCounterCountsRealChanges) {
    Player::SetNation(eNation::us);
    Player::Save();
    EXPECT_EQ(Player::changesCounter, 1) << "the first save of a new career is a change";
    const uint32_t id = Player::saveUID;
    EXPECT_NE(id, 0u);
    // Nothing has changed since the last save, so the counter stays at 1; the gold added next is
    // what moves it to 2.
    Player::Save();
    EXPECT_EQ(Player::changesCounter, 1);
    Player::AddGold(1);
    Player::Save();
    EXPECT_EQ(Player::changesCounter, 2);
    EXPECT_EQ(Player::saveUID, id);
    // The common text carries the identity and the counter into the next run.
    CommonSaveData d;
    ASSERT_TRUE(Player::LoadCommon(Stored("Save_QL_Common"), d));
    EXPECT_EQ(d.saveUID, id);
    EXPECT_EQ(d.changesCounter, 2);
    EXPECT_FALSE(d.startDate.empty());
    Player::ResetCommonValues();
    Player::LoadCommon();
    EXPECT_EQ(Player::saveUID, id);
    // Building the text from the values just read gives the stored one, so loading loses no field
    // and does not count as a change.
    EXPECT_EQ(Player::GetCommonSaveString(false), Stored("Save_QL_Common"));
}

// A stored count of finished missions past any plausible career (an edited save: the int's largest
// value, as the regression input stores it) reads as the bound, and a finished mission keeps it there.
TEST_F(CareerSaveTest, TheFinishedMissionsCountIsBoundedWhenReadAndWhenCounted) {
    // The middle row is one past the bound, the smallest value that has to be cut. The 12 shows
    // that an ordinary count passes unchanged.
    const struct {
        int stored, read;
    } cases[] = {{2147483647, Player::maxFinishedMissions}, {Player::maxFinishedMissions + 1, Player::maxFinishedMissions},
                 {12, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        FillCareer();
        // Set after FillCareer, which puts 7 here.
        Player::finishedMissions = c.stored;
        Player::Save();
        Player::ResetValues();
        ASSERT_TRUE(Player::Load());
        EXPECT_EQ(Player::finishedMissions, c.read);
    }
    // The last row left the career at 12, so one ended mission gives 13. Reordering the cases
    // would break this check.
    Player::EndMission(false, false);
    EXPECT_EQ(Player::finishedMissions, 13);
    Player::finishedMissions = Player::maxFinishedMissions;
    Player::EndMission(false, false);
    EXPECT_EQ(Player::finishedMissions, Player::maxFinishedMissions);
}

TEST_F(CareerSaveTest, ProgressSavedPastACampaignsLastMissionCountsAsFinished) {
    // Campaign 0 has four missions, campaign 1 five; there is no campaign 77 (kept, for a later game).
    const struct {
        // The index of a campaign's last mission is its mission count less one: 3 stays and 4 goes
        // for the four missions of campaign 0, 104 stays and 105 goes for the five of campaign 1.
        // 200 and 300 are the first missions of later campaigns, and 7700 stays because campaign
        // 77 has no count to be measured against.
        const char* stored;
        std::vector<int> read;
        int dropped;
    } cases[] = {{"cmp|3|200", {3, 200}, 0},    {"cmp|5|200", {200}, 1},       {"cmp|4", {}, 1},
                 {"cmp|104|300", {104, 300}, 0}, {"cmp|105|7700", {7700}, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        FillCareer();
        // This takes a stale entry as it is, so the save below really stores it; dropping it is
        // the work of Player::Load.
        Campaigns::LoadFromString(c.stored);
        Player::Save();
        Player::ResetValues();
        // Capturing starts after the setup, so only what the load reports is counted.
        eng::LogCapture log;
        ASSERT_TRUE(Player::Load());
        EXPECT_EQ(Campaigns::campaigns, c.read);
        EXPECT_EQ(log.Count("counted as finished"), c.dropped);
        // What the base prepares when it opens: the first campaign's mission, within its missions.
        Campaigns::ActivateCampaign(0);
        // For "cmp|4" the list is empty at this point, so the check also covers a campaign that
        // has lost its only entry.
        EXPECT_LT(Campaigns::GetCurrentMissionID(), Campaigns::GetMaxMissions(0));
        // Written back without the stale entry, so the next load says nothing.
        Player::Save();
        Player::ResetValues();
        log.Clear();
        ASSERT_TRUE(Player::Load());
        EXPECT_EQ(log.Count("counted as finished"), 0);
    }
}

TEST_F(CareerSaveTest, FlyingTheFirstCampaignToItsEndLeavesNoEntryBehind) {
    FillCareer();
    // FillCareer leaves campaign 0 at mission 2. The loop flies as many missions as the campaign
    // has, so it counts on Init to put the progress back to the start.
    Campaigns::Init();
    for (int m = 0; m < Campaigns::GetMaxMissions(0); ++m) {
        Campaigns::ActivateCampaign(0);
        Player::EndMission(false, false);
    }
    Player::Save();
    Player::ResetValues();
    eng::LogCapture log;
    ASSERT_TRUE(Player::Load());
    EXPECT_EQ(log.ErrorCount(), 0);
    // Dividing by 100 gives the campaign, so a quotient of 0 would be an entry left over from
    // campaign 0.
    for (int e : Campaigns::campaigns) EXPECT_NE(e / 100, 0) << Campaigns::GetSaveString();
    EXPECT_FALSE(Campaigns::campaigns.empty()) << "its missions open the next campaigns";
}

TEST_F(CareerSaveTest, EachModeHasItsOwnKey) {
    // The mode is set before the nation because both pick the key that SetNation reads and Save
    // writes.
    SetMode(false);
    Player::SetNation(eNation::us);
    Player::finishedMissions = 2;
    Player::Save();
    EXPECT_TRUE(SaveWrapper::HasKey("Save_QL_0_basic"));
    EXPECT_FALSE(SaveWrapper::HasKey("Save_QL_0"));
    SetMode(true);
    Player::SetNation(eNation::us);
    // Advanced mode has no career of this nation yet, so a new one starts at 0 instead of taking
    // over the 2 missions of basic mode.
    EXPECT_EQ(Player::finishedMissions, 0);
    SetMode(false);
    Player::SetNation(eNation::us);
    EXPECT_EQ(Player::finishedMissions, 2);
    EXPECT_EQ(Player::GetNationSavesCount(false), 1);
}

TEST_F(CareerSaveTest, AStoredCommonSaveIsNeverWrittenOverBeforeItIsRead) {
    Player::SetNation(eNation::us);
    Player::AddCustomCampaignFavorite(4);
    // The favorite was stored by the call that added it; no Save is needed before reading the
    // text.
    const std::string common = Stored("Save_QL_Common");
    // A new run: nothing read yet, and the first thing it does is save.
    Player::ResetCommonValues();
    // Memory holds only defaults now. Written as they are, they would wipe out the favorite.
    Player::SaveCommon();
    CommonSaveData d;
    ASSERT_TRUE(Player::LoadCommon(Stored("Save_QL_Common"), d));
    EXPECT_EQ(d.favorites, (std::vector<int64_t>{4}));
    EXPECT_EQ(Stored("Save_QL_Common"), common);
}

TEST_F(CareerSaveTest, ARecordChangedBeforeTheCommonSaveIsReadIsKept) {
    Player::SetNation(eNation::us);
    Player::AddCustomCampaignFavorite(4);
    Player::SetNextCustomCampaignUIDValue(20);
    CommonSaveData before;
    ASSERT_TRUE(Player::LoadCommon(Stored("Save_QL_Common"), before));
    // A new run whose first act is a change of a record (the editor takes a campaign id, the
    // community window rates a campaign): the stored records stay, and the change is saved on top.
    Player::ResetCommonValues();
    // Each change is the first act after its own reset, so each has to read the stored save by
    // itself before it alters anything.
    Player::SetNextCustomCampaignUIDValue(31);
    Player::ResetCommonValues();
    Player::SetCustomCampaignRatedRating(9, 4);
    Player::ResetCommonValues();
    // The getter runs right after a reset too, and must read the store before it answers.
    EXPECT_EQ(Player::GetNextCustomCampaignUIDValue(), 31);
    CommonSaveData d;
    ASSERT_TRUE(Player::LoadCommon(Stored("Save_QL_Common"), d));
    EXPECT_EQ(d.favorites, (std::vector<int64_t>{4}));
    EXPECT_EQ(d.nextCustomCampaignUID, 31);
    EXPECT_EQ(d.ratedRating, (std::map<int64_t, int32_t>{{9, 4}}));
    // Two changes in two runs make plus 2; the reads between them add nothing.
    EXPECT_EQ(d.changesCounter, before.changesCounter + 2);
}

TEST_F(CareerSaveTest, OlderCommonTextsRead) {
    struct Case {
        const char* what;
        const char* text;
    };
    // A list is stored as its count followed by its entries: 1;99;2 is one rated difficulty, 2;8;9
    // two favorites, 1;8;1 one progress pair, 1;8 one finished campaign. The second row has 2;a;b
    // where the first has a 0, and a reader that skipped no entries there would misplace all the
    // fields behind it.
    const Case cases[] = {
        {"as written", "7;5;0;1.0;2026-01-01T00:00:00;1.0;3;0;0;0;0;4;1;99;2;0;0;2;8;9;1;8;1;1;8;"},
        {"a reserved list of two", "7;5;0;1.0;2026-01-01T00:00:00;1.0;3;0;0;2;a;b;0;4;1;99;2;0;0;2;8;9;1;8;1;1;8;"},
        {"two trailing fields", "7;5;0;1.0;2026-01-01T00:00:00;1.0;3;0;0;0;0;4;1;99;2;0;0;2;8;9;1;8;1;1;8;x;y;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CommonSaveData d;
        ASSERT_TRUE(Player::LoadCommon(c.text, d));
        EXPECT_EQ(d.saveUID, 5u);
        EXPECT_EQ(d.changesCounter, 3);
        EXPECT_EQ(d.nextCustomCampaignUID, 4);
        EXPECT_EQ(d.ratedDifficulty.at(99), 2);
        EXPECT_TRUE(d.ratedRating.empty());
        EXPECT_EQ(d.favorites, (std::vector<int64_t>{8, 9}));
        EXPECT_EQ(d.progress, (std::vector<CustomCampaignProgress>{{8, 1}}));
        EXPECT_EQ(d.finished, (std::vector<int64_t>{8}));
    }
    CommonSaveData d;
    // An empty text means that nothing was stored yet, not damage: it reads, and campaign ids
    // start at 1.
    EXPECT_TRUE(Player::LoadCommon("", d));
    EXPECT_EQ(d.nextCustomCampaignUID, 1);
    // In turn: another version, a negative identity, a list count larger than the rest of the
    // text, a count of two billion, a favorite that is no number, and a text that ends before its
    // last list.
    for (const char* bad : {"6;5;0;", "7;-5;0;a;b;c;3;0;0;0;0;4;0;0;0;0;0;0;", "7;5;0;a;b;c;3;0;0;9;0;4;",
                            "7;5;0;a;b;c;3;0;0;0;0;4;2000000000;", "7;5;0;a;b;c;3;0;0;0;0;4;0;0;0;1;x;0;0;",
                            "7;5;0;a;b;c;3;0;0;0;0;4;0;0;0;0;0;"})
        EXPECT_FALSE(Player::LoadCommon(bad, d)) << bad;
}

TEST_F(CareerSaveTest, AnUnreadableCareerIsKeptAsideAndTheNewOneSaves) {
    FillCareer();
    Player::Save();
    const std::string good = Stored("Save_QL_0");
    // Returns a copy of the good text with one field replaced, counting fields from 0 at the
    // version. For index 2 the search steps over two semicolons and lands on the plane count. The
    // index must lie within the text: past the last semicolon, find gives npos, and adding 1 wraps
    // to the front.
    auto replaceField = [&good](size_t index, const std::string& with) {
        std::string t = good;
        size_t start = 0;
        for (size_t i = 0; i < index; ++i) start = t.find(';', start) + 1;
        return t.replace(start, t.find(';', start) - start, with);
    };
    struct Case {
        const char* what;
        std::string text;
    };
    // Positions in FillCareer's text: 2 the plane count, 3 and 4 the planes, 5 the pilot count, 6
    // to 11 the pilots, 12 to 17 the structures, 18 to 28 the skills, 29 to 32 the cash, 38 the
    // campaigns. One more plane, pilot or field in front shifts the rest, and these indexes have
    // to follow.
    const Case cases[] = {
        {"another version", "8" + good.substr(1)},
        {"no planes", replaceField(2, "0")},
        {"more planes than the text holds", replaceField(2, "2000000000")},
        {"a count that is no number", replaceField(2, "two")},
        {"a damaged plane text", replaceField(3, "Af__F4F_Wildcat|1|9|")},
        {"a seat past the roster", replaceField(4, std::string(kBomber) + "|1|0|0|0|0|0|0|-1|0|1|5|0|-1|2|3|40|640|2|1|")},
        {"a base skill of 6", replaceField(18, "6")},
        {"33 hangars", replaceField(12, "33")},
        {"negative gold", replaceField(29, "-1")},
        {"no campaign progress", replaceField(38, "garbage")},
        {"cut short", good.substr(0, good.size() / 2)},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveWrapper::SetString("Save_QL_0", c.text);
        // Removes the copy kept aside in the round before, which could otherwise satisfy the check
        // below.
        SaveWrapper::DeleteKey("Save_QL_0_unreadable");
        Player::SetNation(eNation::us);
        EXPECT_EQ(Player::finishedMissions, 0) << "a new career";
        EXPECT_EQ(Player::nation, eNation::us);
        EXPECT_EQ(Stored("Save_QL_0_unreadable"), c.text);
        EXPECT_EQ(Stored("Save_QL_0"), c.text) << "nothing is written while loading";
        Player::finishedMissions = 1;
        Player::Save();
        int32_t missions = 0, planes = 0, pilots = 0, gold = 0;
        // The count of 1 is read from the main key, so the new career has replaced the damaged
        // text there while the copy kept aside is untouched.
        Player::GetSaveInfo(Stored("Save_QL_0"), missions, planes, pilots, gold);
        EXPECT_EQ(missions, 1);
        EXPECT_EQ(Stored("Save_QL_0_unreadable"), c.text);
    }
    // The field positions above are right: the unchanged text still loads.
    SaveWrapper::SetString("Save_QL_0", good);
    Player::SetNation(eNation::us);
    EXPECT_EQ(Player::finishedMissions, 7);
}

TEST_F(CareerSaveTest, AnUnreadableCommonSaveIsKeptAside) {
    SaveWrapper::SetString("Save_QL_Common", "7;not a number;");
    Player::SetNation(eNation::us);
    EXPECT_EQ(Stored("Save_QL_Common_unreadable"), "7;not a number;");
    // The damaged text gave no identity, so this save has to make a new one and leave a common
    // text that reads.
    Player::Save();
    CommonSaveData d;
    EXPECT_TRUE(Player::LoadCommon(Stored("Save_QL_Common"), d));
    EXPECT_NE(d.saveUID, 0u);
}

TEST_F(CareerSaveTest, PreviewsAndCounts) {
    struct Case {
        const char* text;
        int32_t missions, planes, pilots, gold;
    };
    // The block holds planes, pilots, missions and gold, in another order than the expected
    // values: 3|4|5|6 means 5 missions. In "7;3|x|5;" the pilot count that is no number and the
    // absent gold read as 0 without spoiling the other two.
    for (const Case& c : {Case{"7;3|4|5|6|0|0|0|0;", 5, 3, 4, 6}, Case{"6;3|4|5|6|0|0|0|0;", 0, 0, 0, 0},
                          Case{"7;3|x|5;", 5, 3, 0, 0}, Case{"", 0, 0, 0, 0}, Case{"7", 0, 0, 0, 0}}) {
        // Starting at -1 shows that all four outputs are set, even for an empty text.
        int32_t m = -1, p = -1, l = -1, g = -1;
        Player::GetSaveInfo(c.text, m, p, l, g);
        EXPECT_EQ(m, c.missions) << c.text;
        EXPECT_EQ(p, c.planes) << c.text;
        EXPECT_EQ(l, c.pilots) << c.text;
        EXPECT_EQ(g, c.gold) << c.text;
    }
    SaveWrapper::SetString("Save_QL_2", "7;1|1|4|0|0|0|0|0;");
    SaveWrapper::SetString("Save_QL_4_basic", "7;1|1|6|0|0|0|0|0;");
    // The third number of each block is the mission count, so 4 from an advanced career and 6 from
    // a basic one make 10: the sum spans both modes.
    EXPECT_EQ(Player::GetFinishedMessionsInAllNations(), 10);
    EXPECT_EQ(Player::GetNationSavesCount(true), 1);
    EXPECT_EQ(Player::GetNationSavesCount(false), 1);
}

TEST_F(CareerSaveTest, DeletingOneCareerKeepsTheRestAndWritesNothingUntilANationIsChosen) {
    Player::SetNation(eNation::rus);
    Player::Save();
    Player::SetNation(eNation::us);
    Player::finishedMissions = 2;
    Player::Save();
    // The last mode lives in another store than the careers, and deleting a career must clear it
    // there as well.
    eng::PlainStore::Instance().SetString("LastSelectedMode", "1");
    Player::DeleteSave();
    EXPECT_FALSE(SaveWrapper::HasKey("Save_QL_0"));
    EXPECT_TRUE(SaveWrapper::HasKey("Save_QL_2"));
    EXPECT_TRUE(Player::HasCommonSave());
    EXPECT_FALSE(eng::PlainStore::Instance().HasKey("LastSelectedMode"));
    EXPECT_EQ(Player::nation, eNation::num);
    // eNation::num stands for no nation chosen, and then there is no key to write to. The count of
    // 1 is the other nation's career.
    Player::Save();
    EXPECT_EQ(Player::GetNationSavesCount(true), 1);
}

TEST_F(CareerSaveTest, DeletingEverything) {
    for (eNation n : {eNation::us, eNation::jap}) {
        Player::SetNation(n);
        Player::Save();
    }
    SetMode(false);
    Player::SetNation(eNation::en);
    Player::Save();
    SaveWrapper::SetString("Custom_12", "campaign");
    // Only a number after the prefix marks a campaign of the editor, so this key has to outlive
    // the deletion.
    SaveWrapper::SetString("Custom_x", "not one of the editor's");
    // Set to false so that the check for true below proves the deletion turned it on again.
    MUI_data::Set(eCheck::showSelectMode, false);
    const uint32_t id = Player::saveUID;
    Player::DeleteAllSaves(false);
    EXPECT_EQ(Player::GetNationSavesCount(true) + Player::GetNationSavesCount(false), 0);
    EXPECT_FALSE(Player::HasCommonSave());
    EXPECT_FALSE(SaveWrapper::HasKey("Custom_12"));
    EXPECT_TRUE(SaveWrapper::HasKey("Custom_x"));
    EXPECT_TRUE(MUI_data::Get(eCheck::showSelectMode));
    EXPECT_EQ(Player::saveUID, 0u);
    Player::SetNation(eNation::us);
    Player::Save();
    EXPECT_NE(Player::saveUID, id) << "a new set begins";
}

}  // namespace
