// The career kept across runs of the program on one data folder: a won first mission is stored, the next
// run opens it at the base with the booked balances, and its stored text reads back and writes again
// byte for byte; a damaged text is logged, kept aside and replaced by a new career.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "HeadlessEngine.h"
#include "ProgramFolderTest.h"
#include "ProgramRun.h"
#include "StoreOf.h"
#include "career/Player.h"
#include "engine/io/DataFolder.h"
#include "engine/io/KeyValueStore.h"

namespace {

std::string Script(const std::string& name) { return zeltest::E2eScript(name); }

using ProgramResult = zeltest::ProgramRun;
using zeltest::StoreOf;

// The program on a data folder the runs share.
ProgramResult RunIn(const std::string& dir, const std::string& args) { return zeltest::RunProgramIn(dir, args); }

class CareerSaveRun : public zeltest::ProgramFolderTest {
protected:
    CareerSaveRun() : ProgramFolderTest("career") {}
};

std::string Balances(const std::string& text) {
    // The summary's missions, gold, silver, fuel and experience, as the load logs them.
    const auto semi = text.find(';');
    const std::string summary = text.substr(semi + 1, text.find(';', semi + 1) - semi - 1);
    std::array<std::string, 8> f;
    size_t start = 0;
    for (size_t i = 0; i < f.size(); ++i) {
        const size_t end = summary.find('|', start);
        f[i] = summary.substr(start, end - start);
        start = end + 1;
    }
    return f[2] + " missions, gold " + f[3] + ", silver " + f[4] + ", fuel " + f[5] + ", exp " + f[6];
}

TEST_F(CareerSaveRun, AWonMissionIsStoredOpenedAtTheBaseAndADamagedCareerKeptAside) {
    const ProgramResult won = RunIn(dir, "--headless --scene mission -mission 0 0 -seed 5 --frames 60000 --script " + Script("mission_win.zscript"));
    ASSERT_EQ(won.code, 0) << won.output;
    ASSERT_NE(won.output.find("mission_win.zscript passed"), std::string::npos) << won.output;
    std::string booked;
    {
        StoreOf store(dir);
        booked = store->GetString("Save_QL_0");
    }
    ASSERT_EQ(booked.rfind("7;", 0), 0u) << booked;
    int32_t missions = 0, planes = 0, pilots = 0, gold = 0;
    Player::GetSaveInfo(booked, missions, planes, pilots, gold);
    EXPECT_EQ(missions, 1);
    EXPECT_EQ(planes, 1);
    EXPECT_GT(gold, 10) << "the reward is booked";

    const ProgramResult second = RunIn(dir, "--headless --frames 3000 --script " + Script("career_second_run.zscript"));
    EXPECT_EQ(second.code, 0) << second.output;
    EXPECT_NE(second.output.find("career_second_run.zscript passed"), std::string::npos) << second.output;
    EXPECT_NE(second.output.find("Player LoadNationSave -> " + Balances(booked)), std::string::npos)
        << Balances(booked) << "\n" << second.output;
    EXPECT_EQ(second.output.find("[error]"), std::string::npos) << second.output;
    std::string stored;
    {
        StoreOf store(dir);
        stored = store->GetString("Save_QL_0");
        EXPECT_TRUE(store->HasKey("Save_QL_Common"));
    }
    Player::SetAdvancedMode(true);
    ASSERT_TRUE(Player::LoadNationSaveText(stored)) << stored;
    EXPECT_EQ(Player::GetSaveString(), stored);
    EXPECT_EQ(Player::finishedMissions, 1);

    const std::string damaged = stored.substr(0, stored.size() / 2) + "#;";
    {
        StoreOf store(dir);
        store->SetString("Save_QL_0", damaged);
    }
    const ProgramResult third = RunIn(dir, "--headless --frames 3000 --script " + Script("career_unreadable_run.zscript"));
    EXPECT_EQ(third.code, 0) << third.output;
    EXPECT_NE(third.output.find("career_unreadable_run.zscript passed"), std::string::npos) << third.output;
    EXPECT_NE(third.output.find("[error] Player: the stored career \"Save_QL_0\" could not be read"), std::string::npos)
        << third.output;
    const size_t shown = third.output.find("StartupNotices: shown in the message box of ");
    ASSERT_NE(shown, std::string::npos) << "the player is told on the screen\n" << third.output;
    const std::string line = third.output.substr(shown, third.output.find('\n', shown) - shown);
    EXPECT_NE(line.find("Your stored career could not be read"), std::string::npos) << line;
    {
        StoreOf store(dir);
        EXPECT_EQ(store->GetString("Save_QL_0_unreadable"), damaged);
    }
}

}  // namespace
