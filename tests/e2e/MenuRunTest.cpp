// The main menu played through the program on one data folder: the first run through languages,
// credits, settings, the mode and nation screens into the first mission; the second run straight to
// the nation screen and the deletion of every save. Screenshots land in the run's data folder.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "ProgramRun.h"

namespace {

std::string Script(const std::string& name) { return "\"" + std::string(ZEL_SOURCE_DIR) + "/tests/e2e/" + name + "\""; }

TEST(MenuRun, AFirstRunChoosesLanguageModeAndNationAndASecondStartsAtTheNations) {
    char dir[] = "/tmp/zel-menu-XXXXXX";
    ASSERT_TRUE(mkdtemp(dir));
    const std::string folder = std::string("ZELVANITH_DATA_DIR=") + dir;
    const zeltest::ProgramRun first =
        zeltest::RunProgram("--headless --gl -seed 5 --frames 2400 --script " + Script("menu_first_run.zscript"), folder);
    EXPECT_EQ(first.code, 0) << first.output;
    EXPECT_NE(first.output.find("menu_first_run.zscript passed"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("Set Language DE"), std::string::npos) << first.output;
    EXPECT_NE(first.output.find("Scene loaded: mission"), std::string::npos) << first.output;
    EXPECT_EQ(first.output.find("[error]"), std::string::npos) << first.output;
    for (const char* shot : {"menu_main", "menu_languages", "menu_credits", "menu_settings", "menu_mode", "menu_nation"})
        EXPECT_TRUE(std::filesystem::exists(std::string(dir) + "/screenshots/" + shot + ".png")) << shot;

    const zeltest::ProgramRun second =
        zeltest::RunProgram("--headless --gl --frames 1200 --script " + Script("menu_second_run.zscript"), folder);
    std::filesystem::remove_all(dir);
    EXPECT_EQ(second.code, 0) << second.output;
    EXPECT_NE(second.output.find("menu_second_run.zscript passed"), std::string::npos) << second.output;
    EXPECT_EQ(second.output.find("[error]"), std::string::npos) << second.output;
}

}  // namespace
