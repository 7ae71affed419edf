// Runs the program headless with scripts against the input test scene.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct RunResult {
    int code = -1;
    std::string output;
};

RunResult RunProgram(const std::string& script) {
    // Its own data folder, and offscreen GL so the script's screenshot has a screen to capture.
    char dir[] = "/tmp/zel-e2e-XXXXXX";
    if (!mkdtemp(dir)) return {};
    std::string cmd = std::string("ZELVANITH_DATA_DIR=") + dir + " \"" + ZEL_PROGRAM +
                      "\" --headless --gl --scene e2e_input_test --frames 600 --script \"" + ZEL_SOURCE_DIR +
                      "/tests/e2e/" + script + "\" 2>&1";
    RunResult r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    while (size_t n = fread(buf.data(), 1, buf.size(), p)) r.output.append(buf.data(), n);
    int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(ScriptedRun, DrivesTheInputSceneThroughAScript) {
    RunResult r = RunProgram("input_basic.zscript");
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find("input_basic.zscript passed"), std::string::npos) << r.output;
}

TEST(ScriptedRun, AFailedCheckExitsNonZeroWithItsLine) {
    RunResult r = RunProgram("failing.zscript");
    EXPECT_EQ(r.code, 1) << r.output;
    EXPECT_NE(r.output.find("failing.zscript:2: check object NoSuchObject"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("never reached"), std::string::npos);
}

}  // namespace
