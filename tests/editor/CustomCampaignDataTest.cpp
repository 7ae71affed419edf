// The campaign, mission and name texts every device must read alike, and what the reader does with
// texts that are not campaigns.
#include "editor/CustomCampaignData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/base/Log.h"
#include "engine/text/Base64.h"

namespace {

using Lang = std::vector<std::pair<std::string, std::string>>;

// The stored form is the editor language followed by pairs of language and text, all split by #.
// "DE#EN#a#DE#b#FR" therefore gives editor language DE, then EN = a and DE = b. A text without any
// # is taken whole as English.
TEST(CustomMissionTranslatedTextTest, ReadsTheStoredForms) {
    struct Case {
        const char* stored;
        const char* editorLang;
        Lang map;
    } cases[] = {
        {"Night raid", "EN", {{"EN", "Night raid"}}},
        {"EN#EN#", "EN", {{"EN", ""}}},
        {"EN#EN#Night raid#DE#Nachtangriff", "EN", {{"EN", "Night raid"}, {"DE", "Nachtangriff"}}},
        {"DE#EN#a#DE#b#FR", "DE", {{"EN", "a"}, {"DE", "b"}}},  // the odd last part is ignored
        {"EN#EN#old#DE#x#EN#new", "EN", {{"EN", "new"}, {"DE", "x"}}},  // a repeat replaces in place
        {"", "EN", {{"EN", ""}}},
        {"EN#EN#<NO_SAVE>", "EN", {{"EN", " NO_SAVE "}}},
    };
    for (const Case& c : cases) {
        CustomMissionTranslatedText t;
        t.LoadFromString(c.stored);
        EXPECT_EQ(t.editorLang, c.editorLang) << c.stored;
        EXPECT_EQ(t.lang2text, c.map) << c.stored;
    }
}

TEST(CustomMissionTranslatedTextTest, LookupFallsBackInOrder) {
    struct Case {
        Lang map;
        const char* lang;
        bool retDefault;
        const char* expected;
    } cases[] = {
        {{{"EN", ""}}, "DE", true, ""},  // an empty English text still wins over "???"
        {{{"FR", ""}, {"DE", "Raid"}}, "PL", true, "Raid"},
        {{{"FR", ""}, {"DE", ""}}, "PL", true, "???"},
        {{{"EN", "Raid"}}, "DE", false, ""},
        {{{"EN", "Raid"}, {"DE", ""}}, "DE", true, "Raid"},
        {{{"EN", "Raid"}, {"DE", ""}}, "DE", false, ""},
        {{{"EN", "Raid"}, {"DE", "Angriff"}}, "DE", true, "Angriff"},
        {{}, "EN", true, "???"},
    };
    for (const Case& c : cases) {
        CustomMissionTranslatedText t;
        t.lang2text = c.map;
        EXPECT_EQ(t.GetText(c.lang, c.retDefault), c.expected) << c.lang << " " << c.retDefault;
    }
}

// These characters split names, missions and campaigns, so one left inside a name would shift the
// fields after it. Each is replaced by one blank: "</##SAVE>" keeps its slash and its length and
// becomes " /  SAVE ".
TEST(CustomMissionTranslatedTextTest, StoringBlanksTheSeparatorsAndTagBrackets) {
    CustomMissionTranslatedText t("A;B|E#F");
    EXPECT_EQ(t.StoreToString(), "EN#EN#A B E F");
    t.SetText("DE", "</##SAVE>");
    EXPECT_EQ(t.StoreToString(), "EN#EN#A B E F#DE# /  SAVE ");
}

// Everything up to the task count: location 3, height type 11 with its three heights, seed 42,
// biome 1 and weather 2. The tail starts with the number of tasks.
std::string Mission(const std::string& tail) { return "EN#EN#M;3;11;42;10.0;-600.0;600.0;1;2;" + tail; }

TEST(CustomMissionDataTest, WritesTheFieldsInOrder) {
    CustomMissionData m;
    m.missionName = CustomMissionTranslatedText("Strike");
    m.locationID = 3;
    // The value num is written as 11 and stands for custom heights; it is what makes the three
    // heights appear after the seed.
    m.terrainHeightType = eTerrainH::num;
    m.terrainHeightRSeed = 42;
    m.customTerrainHeight = {10, -600, 599.96f};
    m.biome = eBiome::winter;
    m.weatherType = 6;
    m.tasks = {{1, eqType::tank, 2, 5}, {0, eqType::cruiser, 1, 2}};
    m.planes = {{"_KR5_P_F6F", 1, 3}};
    m.enemyNation = eNation::jap;
    // Each list is preceded by its count. The two tasks become 2;1;31;2;5;0;74;1;2 and the one
    // plane 1;_KR5_P_F6F;1;3, with the enemy last. The height 599.96 is rounded to 600.0.
    EXPECT_EQ(m.StoreToString(), "EN#EN#Strike;3;11;42;10.0;-600.0;600.0;3;6;2;1;31;2;5;0;74;1;2;1;_KR5_P_F6F;1;3;4");

    // With any other height type the heights are left out, although customTerrainHeight is still
    // set, so a reader must look at the type before it knows where the biome is.
    m.terrainHeightType = eTerrainH::hills;
    m.tasks.clear();
    m.planes.clear();
    EXPECT_EQ(m.StoreToString(), "EN#EN#Strike;3;4;42;3;6;0;0;4");

    // Heights have one decimal and no minus sign on zero, so -0.04 gives "0.0". The tie 0.25 goes
    // to the even digit and gives "0.2".
    for (const auto& [v, text] : std::vector<std::pair<float, std::string>>{{-0.04f, "0.0"}, {-0.0f, "0.0"}, {0.25f, "0.2"}, {-12.34f, "-12.3"}})
        EXPECT_EQ(CustomMissionData::HeightText(v), text) << v;

    // Only the range of a new mission's seed is checked; tests that compare whole texts set the
    // seed themselves.
    CustomMissionData fresh;
    EXPECT_GE(fresh.terrainHeightRSeed, 0);
    EXPECT_LE(fresh.terrainHeightRSeed, 999999);
}

TEST(CustomMissionDataTest, ReadsWhatItWrote) {
    CustomMissionData m;
    std::string error;
    bool clamped = false;
    const std::string text = Mission("2;1;31;2;5;0;74;1;2;2;_KR5_P_F6F;1;3;_KR5_P_F4U;0;5;4");
    ASSERT_TRUE(m.LoadFromString(text, error, clamped)) << error;
    // The heights -600 and 600 and the plane level 5 lie exactly on their limits, so this shows
    // that the limits themselves are allowed.
    EXPECT_FALSE(clamped);
    EXPECT_EQ(m.locationID, 3);
    EXPECT_EQ(m.customTerrainHeight, eng::Vector3(10, -600, 600));
    ASSERT_EQ(m.tasks.size(), 2u);
    EXPECT_EQ(m.tasks[1].eqType, eqType::cruiser);
    ASSERT_EQ(m.planes.size(), 2u);
    EXPECT_EQ(m.planes[1].templateID, "_KR5_P_F4U");
    EXPECT_EQ(m.enemyNation, eNation::jap);
    EXPECT_EQ(m.StoreToString(), text);
}

TEST(CustomMissionDataTest, TheEnemyFieldIsOptionalAndLenient) {
    for (const char* tail : {"0;0", "0;0;x", "0;0;"}) {
        CustomMissionData m;
        // Set to something other than us beforehand, to tell a missing field from a bad one:
        // without the field ger stays, while an empty or non-numeric field is read as us.
        m.enemyNation = eNation::ger;
        std::string error;
        bool clamped = false;
        ASSERT_TRUE(m.LoadFromString(Mission(tail), error, clamped)) << tail << ": " << error;
        EXPECT_EQ(m.enemyNation, std::string(tail) == "0;0" ? eNation::ger : eNation::us) << tail;
    }
}

// A number that is merely too large or too small is pulled to its limit and the mission stays
// usable: 11 targets become 10, 0 waves become 1 and level 9 becomes 5. A plane with an empty or
// path-like template is dropped, which also sets clamped, so three planes shrink to the one named
// _A.
TEST(CustomMissionDataTest, ValuesOutsideTheirRangesAreClampedAndMarked) {
    struct Case {
        const char* text;
        std::function<bool(const CustomMissionData&)> holds;
    } cases[] = {
        {"EN#EN#M;1;11;0;5.0;-900;1e30;1;2;0;0;0", [](auto& m) { return m.customTerrainHeight == eng::Vector3(10, -600, 600); }},
        {"EN#EN#M;1;1;0;1;2;1;1;31;11;0;0;0", [](auto& m) { return m.tasks[0].count == 10 && m.tasks[0].waves == 1; }},
        {"EN#EN#M;1;1;0;1;2;1;1;31;3;99;0;0", [](auto& m) { return m.tasks[0].count == 3 && m.tasks[0].waves == 10; }},
        {"EN#EN#M;1;1;0;1;2;0;1;_A;0;9;0", [](auto& m) { return m.planes[0].level == 5; }},
        {"EN#EN#M;1;1;0;1;2;0;1;_A;0;-3;0", [](auto& m) { return m.planes[0].level == 1; }},
        {"EN#EN#M;1;1;0;1;2;0;3;../x;0;1;_A;0;1;;0;1;0", [](auto& m) { return m.planes.size() == 1 && m.planes[0].templateID == "_A"; }},
    };
    for (const Case& c : cases) {
        CustomMissionData m;
        std::string error;
        bool clamped = false;
        eng::LogCapture log;
        ASSERT_TRUE(m.LoadFromString(c.text, error, clamped)) << c.text << ": " << error;
        EXPECT_TRUE(clamped) << c.text;
        EXPECT_TRUE(c.holds(m)) << c.text;
    }
}

// Here the text is refused, not clamped. The finite height 1e30 is cut to 600 in the test above,
// but Infinity and NaN are faults. In the row with heights missing, 1;1;1 are taken as the
// heights, 2 as the biome and the two zeros as weather and task count, so the text ends before the
// plane count.
TEST(CustomMissionDataTest, StructuralFaultsMakeTheMissionUnreadable) {
    const char* cases[] = {
        "EN#EN#M",                              // nothing after the name
        "EN#EN#M;0;1;0;1;2;0;0",                // location 0
        "EN#EN#M;13;1;0;1;2;0;0",               // location 13
        "EN#EN#M;1;12;0;1;2;0;0",               // height type 12
        "EN#EN#M;1;11;0;nan;1;1;1;2;0;0",       // NaN height
        "EN#EN#M;1;11;0;Infinity;1;1;1;2;0;0",  // infinite height
        "EN#EN#M;1;11;0;1;1;1;2;0;0",           // heights missing
        "EN#EN#M;1;1;0;5;2;0;0",                // biome 5
        "EN#EN#M;1;1;0;1;7;0;0",                // weather 7
        "EN#EN#M;1;1;0;1;2;7;0",                // seven tasks
        "EN#EN#M;1;1;0;1;2;-1;0",               // negative task count
        "EN#EN#M;1;1;0;1;2;1;4;31;1;1;0",       // task type 4
        "EN#EN#M;1;1;0;1;2;1;1;30;1;1;0",       // no target kind 30
        "EN#EN#M;1;1;0;1;2;1;1;31;1;0",         // task fields missing
        "EN#EN#M;1;1;0;1;2;0;13",               // thirteen planes
        "EN#EN#M;1;1;0;1;2;0;1;_A;0",           // plane fields missing
        "EN#EN#M;x;1;0;1;2;0;0",                // text for a number
        "EN#EN#M;1;1;99999999999;1;2;0;0",      // beyond 32 bits
    };
    for (const char* text : cases) {
        CustomMissionData m;
        std::string error;
        bool clamped = false;
        EXPECT_FALSE(m.LoadFromString(text, error, clamped)) << text;
        // A refusal must come with a reason in error, not just the false result.
        EXPECT_FALSE(error.empty()) << text;
    }
}

// Location 1, height type 1, seed 7, biome 1, weather 2, no tasks, no planes and enemy 3, which is
// ger.
const std::string kMissionGer = "EN#EN#M;1;1;7;1;2;0;0;3";

TEST(CustomCampaignDataTest, RoundTripAndEnemyCorrection) {
    CustomCampaignData c;
    c.campaignUID = 12;
    c.nation = eNation::rus;
    c.campaignName = CustomMissionTranslatedText("Blitz");
    c.active = true;
    c.difficulty = CustomCampaignData::eDifficulty::Medium;
    EXPECT_EQ(c.StoreToString(), "12|2|EN#EN#Blitz|1|2|0");
    // Only name, seed and enemy are set, so the comparison with kMissionGer also pins the default
    // location, height type, biome and weather. Changing a default breaks this test.
    auto m = std::make_shared<CustomMissionData>();
    m->missionName = CustomMissionTranslatedText("M");
    m->terrainHeightRSeed = 7;
    m->enemyNation = eNation::ger;
    c.missions.push_back(m);
    const std::string text = c.StoreToString();
    EXPECT_EQ(text, "12|2|EN#EN#Blitz|1|2|1|" + kMissionGer);

    CustomCampaignData r;
    ASSERT_TRUE(r.LoadFromString(text));
    // An untouched text must not be marked as changed, and storing it again must give the same
    // characters.
    EXPECT_FALSE(r.changed);
    EXPECT_EQ(r.StoreToString(), text);

    // A rus campaign may only fight ger: an enemy us is corrected and marked.
    CustomCampaignData us;
    // The active field is 5 here and still reads as true.
    ASSERT_TRUE(us.LoadFromString("12|2|EN#EN#Blitz|5|2|1|EN#EN#M;1;1;7;1;2;0;0;0"));
    EXPECT_TRUE(us.active);
    EXPECT_TRUE(us.changed);
    EXPECT_EQ(us.missions[0]->enemyNation, eNation::ger);
}

// A refused text leaves uid and missions as they were. One bad mission refuses the whole campaign,
// as the last row does with location 0, and so does a count that disagrees with the missions
// present, such as 2 with a single one.
TEST(CustomCampaignDataTest, UnreadableCampaignsLeaveTheObjectAlone) {
    const std::string cases[] = {
        "",
        "12|2|EN#EN#Blitz|1|2",
        "12|5|EN#EN#Blitz|1|2|0",
        "12|-1|EN#EN#Blitz|1|2|0",
        "12|2|EN#EN#Blitz|1|4|0",
        "12|2|EN#EN#Blitz|x|2|0",
        "x|2|EN#EN#Blitz|1|2|0",
        "12|2|EN#EN#Blitz|1|2|2|" + kMissionGer,
        "12|2|EN#EN#Blitz|1|2|21",
        "12|2|EN#EN#Blitz|1|2|-1",
        "12|2|EN#EN#Blitz|1|2|1|EN#EN#M;0;1;7;1;2;0;0;3",
    };
    for (const std::string& text : cases) {
        CustomCampaignData c;
        // A uid found in none of the texts, so a partly applied read would show.
        c.campaignUID = 99;
        eng::LogCapture log;
        EXPECT_FALSE(c.LoadFromString(text)) << text;
        EXPECT_EQ(c.campaignUID, 99) << text;
        EXPECT_TRUE(c.missions.empty()) << text;
    }
}

// The vectors are compared in order, so the sequence of enemies counts as well as the set. The
// value num is no nation and has none.
TEST(CustomCampaignDataTest, PossibleEnemies) {
    using N = eNation;
    EXPECT_EQ(CustomCampaignData::GetPossibleEnemies(N::us), (std::vector<N>{N::jap, N::ger}));
    EXPECT_EQ(CustomCampaignData::GetPossibleEnemies(N::en), (std::vector<N>{N::ger, N::jap}));
    EXPECT_EQ(CustomCampaignData::GetPossibleEnemies(N::rus), (std::vector<N>{N::ger}));
    EXPECT_EQ(CustomCampaignData::GetPossibleEnemies(N::ger), (std::vector<N>{N::rus, N::en, N::us}));
    EXPECT_EQ(CustomCampaignData::GetPossibleEnemies(N::jap), (std::vector<N>{N::us, N::en}));
    EXPECT_TRUE(CustomCampaignData::GetPossibleEnemies(N::num).empty());
}

TEST(CustomCampaignDataTest, CloudProperties) {
    using P = std::vector<std::pair<std::string, std::string>>;
    // The properties come from the leading fields alone: five missions are reported although no
    // mission text follows. The title is the whole stored name, language parts included, in
    // Base64.
    EXPECT_EQ(CustomCampaignData::GetSaveCloudProperties("12|3|EN#EN#Blitz|1|2|5"),
              (P{{"active", "1"}, {"title", eng::Base64::Encode("EN#EN#Blitz")}, {"author_difficulty", "2"}, {"missions", "5"}, {"nation", "3"}}));
    // Numbers are normalised on the way: "+03" becomes "3", and the difficulty "x" becomes "0".
    // The indexes follow the order of the pairs above, 4 being nation and 2 author_difficulty.
    EXPECT_EQ(CustomCampaignData::GetSaveCloudProperties("12|+03|EN#EN#|0|x|07")[4].second, "3");
    EXPECT_EQ(CustomCampaignData::GetSaveCloudProperties("12|+03|EN#EN#|0|x|07")[2].second, "0");
    EXPECT_TRUE(CustomCampaignData::GetSaveCloudProperties("12|3|EN#EN#Blitz").empty());
}

// A key counts only in the one spelling its uid is written with, so a sign, a leading zero or
// trailing text gives -1. The largest uid is 2147483647; one more no longer fits 32 bits. Zero is
// refused here, although the campaign scan does find a campaign stored under it.
TEST(CustomCampaignDataTest, CampaignKeys) {
    struct Case {
        const char* key;
        int32_t uid;
    } cases[] = {{"Custom_7", 7},   {"Custom_2147483647", 2147483647}, {"Custom_2147483648", -1}, {"Custom_07", -1},
                 {"Custom_0", -1},  {"Custom_+7", -1},                 {"Custom_", -1},           {"custom_7", -1},
                 {"Save_QL_0", -1}, {"Custom_7x", -1}};
    for (const Case& c : cases) EXPECT_EQ(CustomCampaignData::UIDOfSaveKey(c.key), c.uid) << c.key;
}

}  // namespace
