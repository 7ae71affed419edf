// The career's cloud save: the gameplay save's entries, an import that makes the local careers exactly
// the imported ones or changes nothing, the comparison by identity and change counter, and previews.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "career/CareerTestSupport.h"
#include "online/CloudSave_Game.h"

namespace {

// Drives Player's static career state through its cloud export, import, comparison and preview,
// and checks the outcome against the texts kept under the Save_QL_ keys. MakeCareer writes a
// career to those keys, an export packs the texts into one JSON object, and Set wraps such an
// object, or a damaged one, as the save set the other calls take. Careers add up within a test: a
// second MakeCareer in the other mode leaves the first one's key in place.
class PlayerCloudSaveTest : public CareerTest {
protected:
    // The stored texts of a career of nation 0 in the given mode, and its common save.
    static void MakeCareer(bool advanced, int gold = 10) {
        // The mode picks the key that Save writes, Save_QL_0 when advanced and Save_QL_0_basic
        // when not, so it is set first.
        SetMode(advanced);
        Player::SetNation(eNation::us);
        Player::AddGold(gold);
        Player::Save();
    }
    static CloudSave_Saves Set(const std::string& gameplay) {
        CloudSave_Saves s;
        s.AddSave("gameplay", gameplay);
        return s;
    }
    static std::vector<std::string> Keys(const std::string& gameplay) {
        std::vector<std::string> keys;
        // ordered_json keeps the entries as written; plain json sorts its keys and would hide the
        // export's real order.
        const auto j = nlohmann::ordered_json::parse(gameplay);
        for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
        return keys;
    }
};

TEST_F(PlayerCloudSaveTest, ExportHoldsTheStoredTextsInOrder) {
    MakeCareer(true);
    const std::string gameplay = Player::ExportGameplayCloudSave();
    EXPECT_EQ(Keys(gameplay), (std::vector<std::string>{"common", "nation_0"}));
    auto j = nlohmann::json::parse(gameplay);
    EXPECT_EQ(j["nation_0"], Stored("Save_QL_0"));
    EXPECT_EQ(j["common"], Stored("Save_QL_Common"));
    MakeCareer(false);
    // The basic entry comes before the advanced one, which sorted keys would reverse.
    EXPECT_EQ(Keys(Player::ExportGameplayCloudSave()), (std::vector<std::string>{"common", "nation_0_basic", "nation_0"}));
    const CloudSave_Saves set = Player::ExportCloudSave();
    EXPECT_EQ(set.GetSaveName(0), "gameplay");
}

TEST_F(PlayerCloudSaveTest, ImportMakesTheLocalCareersExactlyTheImportedOnes) {
    MakeCareer(true, 500);
    const CloudSave_Saves cloud = Player::ExportCloudSave();
    const std::string advanced = Stored("Save_QL_0");
    const std::string common = Stored("Save_QL_Common");
    // Another device with a basic career only.
    SaveWrapper::DeleteKey("Save_QL_0");
    MakeCareer(false);
    ASSERT_TRUE(SaveWrapper::HasKey("Save_QL_0_basic"));
    ASSERT_TRUE(Player::ImportCloudSave(cloud));
    // An import that merely merged would leave this key: a career absent from the imported set has
    // to go.
    EXPECT_FALSE(SaveWrapper::HasKey("Save_QL_0_basic"));
    EXPECT_EQ(Stored("Save_QL_0"), advanced);
    EXPECT_EQ(Stored("Save_QL_Common"), common);
    // The imported identity is the one the next write carries.
    Player::SaveCommon();
    // SaveCommon writes from Player's memory, so an import that replaced only the stored text
    // would bring the old identity back here.
    CommonSaveData d;
    ASSERT_TRUE(Player::LoadCommon(Stored("Save_QL_Common"), d));
    CommonSaveData want;
    ASSERT_TRUE(Player::LoadCommon(common, want));
    EXPECT_EQ(d.saveUID, want.saveUID);
    EXPECT_EQ(d.changesCounter, want.changesCounter);
}

TEST_F(PlayerCloudSaveTest, AnImportThatCannotBeReadChangesNothing) {
    MakeCareer(true);
    const std::string nation = Stored("Save_QL_0");
    const std::string common = Stored("Save_QL_Common");
    // The first five fail as a whole or in the common entry; the last three pair an empty common
    // text with a faulty nation entry.
    const char* bad[] = {
        "",
        "not json",
        "[1,2]",
        R"({"common":5})",
        R"({"common":"7;garbage"})",
        R"({"common":"","nation_1":"7;x"})",
        R"({"common":"","nation_2":3})",
        R"({"common":"","nation_0":"6;old;"})",
    };
    // Nothing is restored between texts, so a change let through by one also fails the checks of
    // those after it.
    for (const char* text : bad) {
        EXPECT_FALSE(Player::ImportCloudSave(Set(text))) << text;
        EXPECT_EQ(Stored("Save_QL_0"), nation) << text;
        EXPECT_EQ(Stored("Save_QL_Common"), common) << text;
    }
}

TEST_F(PlayerCloudSaveTest, CompareByIdentityAndChangeCounter) {
    MakeCareer(true);
    const std::string common = Stored("Save_QL_Common");
    CommonSaveData d;
    ASSERT_TRUE(Player::LoadCommon(common, d));
    // Leaves Player's static identity and counter at the values given, which later calls then see.
    auto gameplayWith = [&](uint32_t uid, int32_t counter, const std::string& nation) {
        Player::saveUID = uid;
        Player::changesCounter = counter;
        nlohmann::ordered_json j;
        j["common"] = Player::GetCommonSaveString(uid == 0);
        j["nation_0"] = nation;
        return j.dump();
    };
    const std::string n = Stored("Save_QL_0");
    struct Case {
        const char* what;
        std::string a, b;
        // 0 means equal, 1 the first is better, 2 the second is better, 3 a conflict.
        int result;
    };
    // Braced initialisers run left to right, so the hand-built text of the third case reads the 77
    // and 12 that the gameplayWith call before it left in Player. It also puts nation_0 ahead of
    // common, to show that entry order does not count. Counters decide only within one identity:
    // 99 against 1 is still a conflict between 77 and 78, and identity 0 loses with 50 against 1.
    const Case cases[] = {
        {"same career, older first", gameplayWith(77, 12, n), gameplayWith(77, 15, n), 2},
        {"same career, newer first", gameplayWith(77, 15, n), gameplayWith(77, 12, n), 1},
        {"same counters, same careers", gameplayWith(77, 12, n), R"({"nation_0":)" + nlohmann::json(n).dump() +
                                                                      R"(,"common":)" + nlohmann::json(Player::GetCommonSaveString(false)).dump() + "}", 0},
        {"same counters, other careers", gameplayWith(77, 12, n), gameplayWith(77, 12, n + "x"), 3},
        {"different careers", gameplayWith(77, 99, n), gameplayWith(78, 1, n), 3},
        {"no identity first", gameplayWith(0, 50, n), gameplayWith(78, 1, n), 2},
        {"no identity second", gameplayWith(78, 1, n), gameplayWith(0, 50, n), 1},
        {"an empty first", "", gameplayWith(78, 1, n), 2},
        {"an empty second", gameplayWith(78, 1, n), " ", 1},
        {"a damaged common text", R"({"common":"7;x;y"})", gameplayWith(78, 1, n), 3},
    };
    for (const Case& c : cases) EXPECT_EQ(Player::CompareSave(Set(c.a), Set(c.b)), c.result) << c.what;
}

TEST_F(PlayerCloudSaveTest, Previews) {
    MakeCareer(false, 5);
    const std::string basicOnly = Player::GetSavePreview(Set(Player::ExportGameplayCloudSave()));
    EXPECT_EQ(basicOnly.find(" - "), std::string::npos) << basicOnly;
    // Three line breaks make four lines, as in the all-zero previews below.
    EXPECT_EQ(std::count(basicOnly.begin(), basicOnly.end(), '\n'), 3);
    MakeCareer(true, 5);
    const std::string both = Player::GetSavePreview(Set(Player::ExportGameplayCloudSave()));
    // The basic career is still stored, so values now come in pairs. Bare dashes are counted, so a
    // negative value would upset the 4.
    EXPECT_EQ(std::count(both.begin(), both.end(), '-'), 4) << both;
    EXPECT_EQ(Player::GetSavePreview(Set(R"({"common":""})")), "0\n0\n0\n0");
    // Unreadable text gives the preview of an empty career, not an error.
    EXPECT_EQ(Player::GetSavePreview(Set("not json")), "0\n0\n0\n0");
}

}  // namespace
