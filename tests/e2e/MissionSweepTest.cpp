// Every shipped campaign mission flown through the program by the scripted test pilot, prepared by the
// test hook as the game prepares it: each starts and runs without an error, and is won on one of a
// few seeds; and the first mission of a new career is won on nearly every seed within 300 s of game
// time. Runs go without GL; each case is a few seconds of real time.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "ProgramRun.h"

namespace {

std::string Script(const std::string& name) { return "\"" + std::string(ZEL_SOURCE_DIR) + "/tests/e2e/" + name + "\""; }

// A run's output without the script's own failure line, which names the awaited log text.
bool HasError(const std::string& output) {
    size_t at = 0;
    while ((at = output.find("[error]", at)) != std::string::npos) {
        const size_t end = output.find('\n', at);
        if (output.compare(at, 22, "[error] Script failed ") != 0) {
            ADD_FAILURE() << output.substr(at, end - at);
            return true;
        }
        at = end;
    }
    return false;
}

struct Sortie {
    int campaign, mission;
    const char* plane;  // empty: the nation's start plane
    bool won;           // the test pilot wins it on one of the seeds; the others are only run
    int tutorialStep;   // in a new career's first missions, the guided tutorial's step the won run reaches
};

std::ostream& operator<<(std::ostream& o, const Sortie& s) {
    return o << "campaign " << s.campaign << " mission " << s.mission << (*s.plane ? " in " : "") << s.plane;
}

// Ground targets and ships are attacked in a plane with bombs, rockets and cannon, as a player would buy
// for them: the plane the shop offers right after the start fighter.
constexpr const char* kStrike = "As__P38_Lightning";
const Sortie kSorties[] = {
    // Drones closed on, aimed at and shot down; the bomb run's target destroyed; past the first rocket
    // of the plane the shop offers second; the anti-aircraft vehicles thinned out.
    {0, 0, "", true, 5},      {0, 1, "", true, 23},     {0, 2, kStrike, true, 41}, {0, 3, kStrike, true, 48},
    {1, 0, "", true, 0},      {1, 1, "", true, 0},      {1, 2, kStrike, true, 0},  {1, 3, "", true, 0},
    {1, 4, kStrike, true, 0}, {2, 0, kStrike, true, 0}, {2, 1, kStrike, true, 0},  {2, 2, "", true, 0},
    {2, 3, kStrike, true, 0}, {2, 4, kStrike, true, 0}, {3, 0, kStrike, true, 0},  {3, 1, "", true, 0},
    {3, 2, kStrike, true, 0}, {3, 3, kStrike, true, 0}, {3, 4, "", true, 0},       {4, 0, kStrike, true, 0},
    {4, 1, kStrike, true, 0}, {4, 2, "", true, 0},      {4, 3, kStrike, true, 0},  {5, 0, kStrike, true, 0},
    {5, 1, kStrike, true, 0}, {5, 2, "", true, 0},      {5, 3, kStrike, true, 0},
};

// One sortie flown by the test pilot to its end, at most 600 s of game time.
zeltest::ProgramRun Fly(const Sortie& s, int seed) {
    const std::string plane = *s.plane ? std::string(" -plane ") + s.plane : "";
    return zeltest::RunProgram("--headless --scene mission -mission " + std::to_string(s.campaign) + " " +
                               std::to_string(s.mission) + plane + " -seed " + std::to_string(seed) +
                               " --frames 40000 --script " + Script("mission_sweep.zscript"));
}

bool Won(const zeltest::ProgramRun& r) { return r.output.find("mission_sweep.zscript passed") != std::string::npos; }

class MissionSweep : public testing::TestWithParam<Sortie> {};

TEST_P(MissionSweep, RunsWithoutAnErrorAndIsWonOnOneOfFiveSeedsWhereMarked) {
    const Sortie& s = GetParam();
    std::vector<std::string> ends;
    bool won = false;
    for (int seed = 1; seed <= 5 && !won; ++seed) {
        const zeltest::ProgramRun r = Fly(s, seed);
        ASSERT_NE(r.output.find("MissionTestHook: campaign " + std::to_string(s.campaign) + " mission " +
                                std::to_string(s.mission) + " prepared"),
                  std::string::npos)
            << r.output;
        ASSERT_FALSE(HasError(r.output)) << "seed " << seed;
        std::smatch m;
        const std::regex end("Mission: ended, [^\n]*");
        ends.push_back("seed " + std::to_string(seed) + ": " +
                       (std::regex_search(r.output, m, end) ? m.str() : std::string("still flying after 600 s")));
        won = Won(r);
        // The tutorial runs in the first four missions and nowhere after them.
        if (won && s.tutorialStep > 0)
            EXPECT_NE(r.output.find("TestPilot: tutorial step " + std::to_string(s.tutorialStep) + "\n"), std::string::npos)
                << "seed " << seed;
        if (s.tutorialStep == 0) EXPECT_EQ(r.output.find("TestPilot: tutorial step"), std::string::npos) << "seed " << seed;
    }
    std::string summary;
    for (const std::string& e : ends) summary += "\n  " + e;
    std::cout << s << ":" << summary << "\n";
    if (s.won) {
        EXPECT_TRUE(won) << summary;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCampaignMission, MissionSweep, testing::ValuesIn(kSorties),
                         [](const testing::TestParamInfo<Sortie>& i) {
                             return "Campaign" + std::to_string(i.param.campaign) + "Mission" + std::to_string(i.param.mission);
                         });

// The last campaign's airfield, whose one fighter a new player in the shop's second plane must outlast:
// won on at least six of eight seeds.
TEST(MissionSeeds, TheLastCampaignsAirfieldIsWonOnSixOfEightInTheStrikePlane) {
    int wins = 0;
    std::string runs;
    for (int seed = 1; seed <= 8; ++seed) {
        const zeltest::ProgramRun r = Fly({5, 3, kStrike, true, 0}, seed);
        ASSERT_FALSE(HasError(r.output)) << "seed " << seed;
        wins += Won(r);
        runs += Won(r) ? "W" : ".";
    }
    std::cout << "campaign 5 mission 3, seeds 1 to 8: " << runs << ", won " << wins << " of 8\n";
    EXPECT_GE(wins, 6) << runs;
}

// The first mission as a new career flies it, in four groups of ten seeds: each group is won on at
// least eight within 300 s of game time, so at least 32 of the 40.
class FirstMissionSeeds : public testing::TestWithParam<int> {};

TEST_P(FirstMissionSeeds, AreWonWithin300Seconds) {
    const int first = GetParam() * 10 + 1;
    int wins = 0;
    std::string runs;
    for (int seed = first; seed < first + 10; ++seed) {
        const zeltest::ProgramRun r = zeltest::RunProgram("--headless --scene mission -mission 0 0 -seed " + std::to_string(seed) +
                                                          " --frames 20000 --script " + Script("mission_first_300.zscript"));
        ASSERT_FALSE(HasError(r.output)) << "seed " << seed;
        const bool won = r.output.find("mission_first_300.zscript passed") != std::string::npos;
        wins += won;
        runs += won ? "W" : ".";
    }
    std::cout << "first mission, seeds " << first << " to " << first + 9 << ": " << runs << ", won " << wins << " of 10\n";
    EXPECT_GE(wins, 8) << runs;
}

INSTANTIATE_TEST_SUITE_P(Groups, FirstMissionSeeds, testing::Range(0, 4));

}  // namespace
