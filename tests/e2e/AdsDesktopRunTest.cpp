// The desktop build is the paid edition: from the start scene through the menu into a mission the
// game asks nothing of the ads or offerwall services. (The way from a mission back to the base is
// the mission runs' own: they allow no error line, and the stand-in services log every call they get
// as an error.)
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "HeadlessEngine.h"
#include "ProgramRun.h"
#include "career/Player.h"
#include "engine/io/DataFolder.h"
#include "engine/io/KeyValueStore.h"

namespace {

std::string Script(const std::string& name) { return "\"" + std::string(ZEL_SOURCE_DIR) + "/tests/e2e/" + name + "\""; }

TEST(AdsDesktopRun, NoAdIsAskedForFromTheStartIntoTheFirstMission) {
    const zeltest::ProgramRun r =
        zeltest::RunProgram("--headless --gl --frames 2400 --script " + Script("menu_to_mission.zscript"));
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("menu_to_mission.zscript passed"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("NullAdsService"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("NullOfferwallService"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("AdsManager: no ads on this build; nothing is requested"), std::string::npos) << r.output;
}

TEST(AdsDesktopRun, NeitherTheMenuNorTheBaseShowsAnAdOrOfferButton) {
    char d[] = "/tmp/zel-e2e-ads-XXXXXX";
    ASSERT_NE(mkdtemp(d), nullptr);
    const std::string dir = d;
    // A stored career with a finished mission, so the nation screen leads to the base.
    zeltest::StartHeadlessEngine();
    eng::DataFolder::SetRoot(dir);
    eng::SecureStore::ResetForTests();
    Player::SetAdvancedMode(true);
    Player::SetNation(eNation::us);
    Player::finishedMissions = 1;
    Player::Save();
    eng::SecureStore::Instance().Flush();
    eng::SecureStore::ResetForTests();
    eng::DataFolder::SetRoot("");
    eng::Engine::Shutdown();

    const std::string cmd = "ZELVANITH_DATA_DIR=" + dir + " \"" + ZEL_PROGRAM + "\" --headless --gl --frames 3000 --script " +
                            Script("ads_desktop_base.zscript") + " 2>&1";
    std::string output;
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_TRUE(p);
    std::array<char, 4096> buf;
    while (size_t n = fread(buf.data(), 1, buf.size(), p)) output.append(buf.data(), n);
    const int status = pclose(p);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    EXPECT_NE(output.find("ads_desktop_base.zscript passed"), std::string::npos) << output;
    EXPECT_NE(output.find("Scene loaded: base"), std::string::npos) << output;
    EXPECT_EQ(output.find("[error]"), std::string::npos) << output;
}

}  // namespace
