// The mission editor played through the program: a stored campaign is found and opened, its preview
// built, test-flown through the base into the mission, and after the flight the loader brings the
// editor back with the same campaign and mission chosen. Without GL, so its screenshots are skipped
// (the preview's picture is a render test).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ProgramRun.h"
#include "core/stores/SaveWrapper.h"
#include "engine/io/DataFolder.h"
#include "engine/io/KeyValueStore.h"

namespace {

std::string Script(const std::string& name) { return "\"" + std::string(ZEL_SOURCE_DIR) + "/tests/e2e/" + name + "\""; }

// Two missions of an English campaign; the second is at location 3 with its own heights, a destroy
// task (5 fighters in 2 waves), an ignore task (5 tanks) and two planes.
const char* kCampaign =
    "7|1|EN#EN#Channel war|0|2|2|"
    "EN#EN#Coast patrol;1;4;11;1;2;1;1;1;10;1;1;Ef__Hurricane;0;1;3|"
    "EN#EN#Harbour strike;3;11;4711;250.0;-120.0;80.0;1;2;2;1;1;5;2;0;31;5;1;2;Ef__Spitfire;0;3;Eb__Mosquito;1;2;3";

// Writes the campaign into the sealed store of a data folder of its own, as a player's earlier run
// would have left it; the program is then started in that folder.
struct StoredCampaignFolder {
    StoredCampaignFolder() {
        char d[] = "/tmp/zel-e2e-editor-XXXXXX";
        if (!mkdtemp(d)) return;
        dir = d;
        const std::string before = eng::DataFolder::Root();
        eng::DataFolder::SetRoot(dir);
        eng::SecureStore::ResetForTests();
        SaveWrapper::SetString("Custom_7", kCampaign);
        SaveWrapper::Save();
        eng::SecureStore::ResetForTests();
        eng::DataFolder::SetRoot(before);
    }
    ~StoredCampaignFolder() { if (!std::getenv("ZEL_KEEP")) std::system(("rm -rf " + dir).c_str()); }
    std::string dir;
};

TEST(EditorRun, AStoredCampaignIsTestFlownAndTheEditorComesBackToIt) {
    StoredCampaignFolder folder;
    ASSERT_FALSE(folder.dir.empty());
    const zeltest::ProgramRun r =
        zeltest::RunProgram("--headless --scene editor -campaign 7 1 -seed 11 --frames 12000 --script " +
                                Script("editor_test_flight.zscript"),
                            "ZELVANITH_DATA_DIR=" + folder.dir);
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("editor_test_flight.zscript passed"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
    for (const char* step : {"MissionEditor: test flight of campaign 7 mission 1", "Scene loaded: base", "Scene loaded: mission",
                             "Scene loaded: loader", "MissionEditor: campaign 7 mission 1 selected again after the test flight"})
        EXPECT_NE(r.output.find(step), std::string::npos) << step;
}

// Two runs on one data folder: the first builds a campaign through the editor's windows, saves and
// publishes it and leaves; the second finds it as it was and test-flies it.
TEST(EditorRun, ACampaignBuiltInTheWindowsIsFoundAgainAndFlownInTheNextRun) {
    char d[] = "/tmp/zel-e2e-editor2-XXXXXX";
    ASSERT_TRUE(mkdtemp(d));
    const std::string dir = d;
    const std::string env = "ZELVANITH_DATA_DIR=" + dir;
    const zeltest::ProgramRun first =
        zeltest::RunProgram("--headless --scene editor -seed 11 --frames 6000 --script " + Script("editor_add_campaign.zscript"), env);
    EXPECT_EQ(first.code, 0) << first.output;
    EXPECT_NE(first.output.find("editor_add_campaign.zscript passed"), std::string::npos) << first.output;
    EXPECT_EQ(first.output.find("[error]"), std::string::npos) << first.output;
    for (const char* step : {"MissionEditor: preview of MISSIONS/LOCATION_3 built", "Scene loaded: communityMenu"})
        EXPECT_NE(first.output.find(step), std::string::npos) << step;

    const zeltest::ProgramRun second =
        zeltest::RunProgram("--headless --scene editor -seed 11 --frames 12000 --script " + Script("editor_second_visit.zscript"), env);
    EXPECT_EQ(second.code, 0) << second.output;
    EXPECT_NE(second.output.find("editor_second_visit.zscript passed"), std::string::npos) << second.output;
    EXPECT_EQ(second.output.find("[error]"), std::string::npos) << second.output;
    for (const char* step : {"Scene loaded: base", "Scene loaded: mission", "Scene loaded: loader"})
        EXPECT_NE(second.output.find(step), std::string::npos) << step;
    if (!std::getenv("ZEL_KEEP")) std::system(("rm -rf " + dir).c_str());
}

}  // namespace
