// The gameplay save carried between two data folders: an export from a played career imported into a
// fresh folder gives the same stored career texts; a damaged one leaves the second folder's files as
// they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "CareerTestSupport.h"
#include "career/Achievements.h"
#include "career/BuildingTag.h"

namespace {

using CloudSaveFoldersTest = CareerTest;

// Picks the keys by prefix, which takes in the nation saves of both modes and the common save but
// leaves out others, such as "Unrelated".
std::map<std::string, std::string> CareerKeys() {
    std::map<std::string, std::string> out;
    for (const std::string& k : SaveWrapper::Keys())
        if (k.rfind("Save_QL_", 0) == 0) out[k] = SaveWrapper::GetString(k);
    return out;
}

// Maps each path to its bytes, read in binary, so two results are equal only if no file was added,
// removed or altered.
std::map<std::string, std::string> Files(const std::string& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
        if (!e.is_regular_file()) continue;
        std::ifstream f(e.path(), std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        out[e.path().string()] = s.str();
    }
    return out;
}

TEST_F(CloudSaveFoldersTest, AnExportImportedIntoAFreshFolderGivesTheSameCareers) {
    std::string gameplay;
    std::map<std::string, std::string> first;
    {
        // This folder is gone at the end of the block. What is needed later, the texts and the
        // export, is copied into the variables declared before it.
        zeltest::TempDataFolder a;
        // Basic mode comes last, so the export is made from there and must still contain the
        // advanced career.
        for (bool advanced : {true, false}) {
            SetMode(advanced);
            Player::SetNation(advanced ? eNation::rus : eNation::us);
            Player::finishedMissions = 9;
            Achievements::destroyedShips = 16;
            ASSERT_TRUE(Achievements::Claim(static_cast<int>(eAchievementType::finishedMissions_1)));
            BuildingTag::BasicMode_Build(eBuilding::aa);
        }
        first = CareerKeys();
        ASSERT_EQ(first.size(), 3u) << "two careers and the common save";
        gameplay = Player::ExportGameplayCloudSave();
    }
    zeltest::TempDataFolder b;
    SaveWrapper::SetString("Unrelated", "kept");
    ASSERT_TRUE(Player::ImportGameplayCloudSave(gameplay));
    EXPECT_EQ(CareerKeys(), first);
    EXPECT_EQ(SaveWrapper::GetString("Unrelated"), "kept");
    SetMode(true);
    Player::SetNation(eNation::rus);
    EXPECT_TRUE(Achievements::IsRewarded(static_cast<int>(eAchievementType::finishedMissions_1)));
    EXPECT_EQ(Player::GetBuildingsCount(eBuilding::aa), 1);

    // A damaged copy of the same save: refused, and nothing in the folder changes.
    Player::Save();
    // Writes out what is pending before the files are recorded, so a later difference can come
    // only from a refused import.
    SaveWrapper::Save();
    const auto files = Files(b.path());
    const auto keys = CareerKeys();
    // Half a JSON text, a list in place of an object, a career text that does not read, and a
    // value that is no string: each must be refused before a key is touched.
    for (const std::string& damaged : {gameplay.substr(0, gameplay.size() / 2), std::string("[1,2]"),
                                       std::string("{\"nation_0\":\"7;x\"}"), std::string("{\"common\":5}")}) {
        SCOPED_TRACE(damaged.substr(0, 40));
        EXPECT_FALSE(Player::ImportGameplayCloudSave(damaged));
        // A key changed by mistake might sit only in memory; saving brings it into the files
        // compared next.
        SaveWrapper::Save();
        EXPECT_EQ(CareerKeys(), keys);
        EXPECT_EQ(Files(b.path()), files);
    }
}

}  // namespace
