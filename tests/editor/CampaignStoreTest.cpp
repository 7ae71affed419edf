// Stored campaigns as the career's cloud save and its delete-all reach them: the scan, export,
// import and delete-all.
#include <gtest/gtest.h>

#include <algorithm>

#include "EditorTestSupport.h"
#include "core/platform/Platform.h"
#include "editor/CustomCampaignData.h"
#include "editor/MissionEditor.h"
#include "engine/base/Log.h"

namespace {

using CampaignStoreTest = zeltest::EditorStoreTest;

// The fields are uid, nation, name, active flag, difficulty, mission count and then the missions.
// Nation 1 against enemy 3 is a pair the reader leaves uncorrected, so this text comes back
// unchanged from a load and a store.
std::string Campaign(int uid, const std::string& name = "Raid") {
    return std::to_string(uid) + "|1|EN#EN#" + name + "|1|2|1|EN#EN#M;1;1;7;1;2;0;0;3";
}

// Writes the texts straight under their keys, so a test can set up a store without going through
// CustomCampaignData::Save.
void Store(std::initializer_list<int> uids) {
    for (int uid : uids) SaveWrapper::SetString(CustomCampaignData::SaveKey(uid), Campaign(uid));
}

// A campaign found near the end stretches the scan: from an end of 50, a hit at 40 lets it reach
// 85 and one at 30 lets it reach 60, while a hit at 10 still leaves 60 out. An empty store gives a
// highest uid of 0.
TEST_F(CampaignStoreTest, ScanMovesItsEndOnNearHits) {
    struct Case {
        std::vector<int> stored;
        int end;
        std::vector<int32_t> found;
        int32_t highest;
    } cases[] = {
        {{3, 70}, 50, {3}, 3},
        {{40, 85}, 50, {40, 85}, 85},
        {{10, 60}, 50, {10}, 10},
        {{30, 60}, 50, {30, 60}, 60},
        {{0, 5}, 50, {0, 5}, 5},
        {{}, 50, {}, 0},
    };
    for (const Case& c : cases) {
        eng::SecureStore::Instance().DeleteAll();
        for (int uid : c.stored) Store({uid});
        // Starts at a value no row expects, so the empty row also proves that the scan writes its
        // result.
        int32_t highest = -1;
        EXPECT_EQ(MissionEditor::ScanCampaignUIDs(c.end, &highest), c.found);
        EXPECT_EQ(highest, c.highest);
    }
}

// Both ways of the player-data store: straight keys, and the one JSON object of the Steam build.
TEST_F(CampaignStoreTest, DeleteAllReachesEveryStoredCampaignAndNothingElse) {
    for (bool oneObject : {false, true}) {
        PlatformProfile p = PlatformProfile::LinuxDesktop();
        p.steam = oneObject;
        // The profile is set before SaveWrapper is reset, so the wrapper starts afresh under this
        // round's layout.
        Platform::ResetForTests(p);
        SaveWrapper::ResetForTests();
        Store({10, 60, 5000});
        // Neither a readable campaign nor a key that UIDOfSaveKey accepts, yet delete-all must
        // remove it. Custom_name below shares the prefix but has no number, and must stay.
        SaveWrapper::SetString("Custom_0", "x");
        SaveWrapper::SetString("Save_QL_Common", "career");
        SaveWrapper::SetString("Custom_name", "kept");
        MissionEditor::DeleteAllCampaigns();
        // Both layers are reset so that the checks read through fresh instances, not the ones that
        // did the deleting.
        eng::SecureStore::ResetForTests();
        SaveWrapper::ResetForTests();
        for (const char* gone : {"Custom_10", "Custom_60", "Custom_5000", "Custom_0"})
            EXPECT_FALSE(SaveWrapper::HasKey(gone)) << gone << " one object " << oneObject;
        EXPECT_EQ(SaveWrapper::GetString("Save_QL_Common"), "career") << oneObject;
        EXPECT_EQ(SaveWrapper::GetString("Custom_name"), "kept") << oneObject;
    }
    // The profile is shared by the whole process; without this the last round's steam setting
    // would carry over into later tests.
    Platform::ResetForTests();
}

TEST_F(CampaignStoreTest, ExportSendsReadableCampaignsWithTheirProperties) {
    Store({2, 9});
    SaveWrapper::SetString("Custom_4", "4|1|broken");
    SaveWrapper::SetString("Custom_6", Campaign(6, "<NO_SAVE>"));
    eng::LogCapture log;
    const auto saves = MissionEditor::ExportCloudSave();
    ASSERT_EQ(saves.size(), 3u);
    EXPECT_EQ(saves[0].first, "Custom_2");
    EXPECT_EQ(saves[0].second.save, Campaign(2));
    EXPECT_EQ(saves[0].second.properties, CustomCampaignData::GetSaveCloudProperties(Campaign(2)));
    EXPECT_EQ(saves[1].first, "Custom_6");
    // Export sends the text as the reader stores it again, not the raw one: the brackets around
    // NO_SAVE have become blanks.
    EXPECT_EQ(saves[1].second.save, Campaign(6, " NO_SAVE "));
    EXPECT_EQ(saves[2].first, "Custom_9");
    // The unreadable one stays stored as it was.
    EXPECT_EQ(SaveWrapper::GetString("Custom_4"), "4|1|broken");
}

// Import first clears what was there, so 3 and 8 vanish. Custom_12 is accepted with uid 99 inside
// its text, and that text is stored untouched; Load is what puts the key's uid in place.
TEST_F(CampaignStoreTest, ImportReplacesCampaignsWithOnlyCampaignKeysAndReadableTexts) {
    Store({3, 8});
    SaveWrapper::SetString("Save_QL_Common", "career");
    eng::LogCapture log;
    MissionEditor::ImportCloudSave({
        {"Custom_5", Campaign(5)},
        {"Custom_6", "not a campaign"},
        {"Save_QL_Common", Campaign(1)},
        {"Custom_007", Campaign(7)},
        {"Custom_-1", Campaign(1)},
        {"Custom_9999999999", Campaign(1)},
        {"custom_11", Campaign(11)},
        {"Custom_12", Campaign(99)},
    });
    eng::SecureStore::ResetForTests();
    EXPECT_EQ(SaveWrapper::GetString("Custom_5"), Campaign(5));
    EXPECT_EQ(SaveWrapper::GetString("Custom_12"), Campaign(99));
    EXPECT_EQ(SaveWrapper::GetString("Save_QL_Common"), "career");
    // Custom_7 is in the list because Custom_007 must be refused, not rewritten to its plain
    // number.
    for (const char* gone : {"Custom_3", "Custom_8", "Custom_6", "Custom_007", "Custom_-1", "custom_11", "Custom_7"})
        EXPECT_FALSE(SaveWrapper::HasKey(gone)) << gone;
    // Comparing the whole key list also catches the entry beyond 32 bits. The order is by
    // character, which puts Custom_12 before Custom_5.
    auto keys = SaveWrapper::Keys();
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"Custom_12", "Custom_5", "Save_QL_Common"}));
}

// The key decides the uid: text 9 under key 5 loads as 5 and is marked changed, so saving writes
// Custom_5 and creates no Custom_9.
TEST_F(CampaignStoreTest, LoadKeepsTheKeysUidAndLeavesUnreadableTextsStored) {
    SaveWrapper::SetString("Custom_5", Campaign(9));
    CustomCampaignData c;
    eng::LogCapture log;
    ASSERT_TRUE(c.Load(5));
    EXPECT_EQ(c.campaignUID, 5);
    EXPECT_TRUE(c.changed);
    c.Save();
    EXPECT_FALSE(SaveWrapper::HasKey("Custom_9"));
    EXPECT_EQ(SaveWrapper::GetString("Custom_5"), Campaign(5));

    // Announces three missions but holds none, which makes the text unreadable.
    SaveWrapper::SetString("Custom_6", "6|1|EN#EN#x|1|2|3");
    CustomCampaignData bad;
    EXPECT_FALSE(bad.Load(6));
    EXPECT_EQ(SaveWrapper::GetString("Custom_6"), "6|1|EN#EN#x|1|2|3");
}

}  // namespace
