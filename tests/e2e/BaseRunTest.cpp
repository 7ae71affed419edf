// The base played through the program: a fresh career along the main road from the menu through the
// first mission won, the loader and the base into the second mission; the base of a stored career
// with GL (its airfield, hangar, planes and briefing screenshots); a career with four finished
// missions choosing on the world map; a briefing refused for lack of fuel; the delete of a career.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "HeadlessEngine.h"
#include "ProgramFolderTest.h"
#include "ProgramRun.h"
#include "StoreOf.h"
#include "VirtualDisplay.h"
#include "career/Player.h"
#include "career/PlayerPlane.h"
#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "engine/io/DataFolder.h"
#include "engine/io/KeyValueStore.h"
#include "menus/Tutorial.h"
#include "missions/Campaigns.h"
#include "missions/MissionGenerator.h"

namespace {

std::string Script(const std::string& name) { return zeltest::E2eScript(name); }

using ProgramResult = zeltest::ProgramRun;

/// The program on a data folder the runs share; `env` is put before it ("DISPLAY=:5").
ProgramResult RunIn(const std::string& dir, const std::string& args, const std::string& env = "") {
    return zeltest::RunProgram(args, "ZELVANITH_DATA_DIR=" + dir + " " + env);
}

class BaseRun : public zeltest::ProgramFolderTest {
protected:
    BaseRun() : ProgramFolderTest("base") {}
    /// The sealed store of the run's folder, open in this process between runs.
    using Store = zeltest::StoreOf;
    /// Stores nation 0's advanced career after `finished` missions with that campaign progress and fuel.
    /// A career past the tutorial unless a step is given.
    void StoreCareer(int finished, const std::string& progress, int32_t fuel,
                     eTutorial step = eTutorial::endTutorialBase, int32_t gold = -1,
                     const std::function<void()>& more = {}) {
        Store store(dir);
        Player::SetAdvancedMode(true);
        Player::SetNation(eNation::us);
        Tutorial::SetStep(step);
        Player::finishedMissions = finished;
        Campaigns::LoadFromString(progress);
        if (gold >= 0) Player::cash[static_cast<size_t>(eCash::gold)] = gold;
        // More than the tanks hold would be sold off with a box at the start.
        Player::cash[static_cast<size_t>(eCash::fuel)] = std::min(fuel, Player::FuelStorage());
        if (more) more();
        Player::Save();
    }
    /// Nation 0's stored career of that mode, loaded into this process (the store open).
    static bool LoadCareer(bool advanced = true) {
        Player::SetAdvancedMode(advanced);
        return Player::LoadNationSaveText(eng::SecureStore::Instance().GetString(Player::GetSaveKey(eNation::us, advanced)));
    }
    bool NationStored() {
        Store store(dir);
        return eng::SecureStore::Instance().HasKey(Player::GetSaveKey(eNation::us, true));
    }
};

void ExpectPassed(const ProgramResult& r, const std::string& script) {
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_NE(r.output.find(script + " passed"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
}

// Without GL: the fight takes minutes of game time.
TEST_F(BaseRun, AFreshCareerFliesTheFirstMissionThroughTheLoaderAndTheBaseIntoTheSecond) {
    const ProgramResult r = RunIn(dir, "--headless -seed 5 --frames 60000 --script " + Script("base_main_road.zscript"));
    ExpectPassed(r, "base_main_road.zscript");
    const size_t base = r.output.find("Scene loaded: base");
    ASSERT_NE(base, std::string::npos);
    EXPECT_NE(r.output.find("Scene loaded: mission", base), std::string::npos) << "the second mission";
}

TEST_F(BaseRun, TheBaseOfAStoredCareerShowsItsAirfieldHangarPlanesAndBriefing) {
    StoreCareer(1, "cmp|1", 5000);
    const ProgramResult r = RunIn(dir, "--headless --gl --frames 4000 --script " + Script("base_second_visit.zscript"));
    ExpectPassed(r, "base_second_visit.zscript");
    for (const char* shot : {"base_overview", "base_hangar", "base_planes", "base_briefing"})
        EXPECT_TRUE(std::filesystem::exists(dir + "/screenshots/" + shot + ".png")) << shot;
}

// Two runs on one career: the free plane taken at its step, then the visit begun again to crew and set
// both planes up to the briefing's step.
TEST_F(BaseRun, TheTutorialOfTheSecondVisitGivesTheFreePlaneThenCrewsAndSetsBothPlanes) {
    StoreCareer(2, "cmp|2", 5000, eTutorial::startMission2, 500);
    const ProgramResult r =
        RunIn(dir, "--headless --gl -seed 2 --frames 4000 --script " + Script("base_tutorial_second_visit.zscript"));
    ExpectPassed(r, "base_tutorial_second_visit.zscript");
    EXPECT_TRUE(std::filesystem::exists(dir + "/screenshots/tutorial_pointer_hangar.png"));
    {
        Store store(dir);
        ASSERT_TRUE(LoadCareer());
        ASSERT_EQ(Player::GetPlanesCount(), 2);
        EXPECT_EQ(Player::planes[1]->templateID, "As__P38_Lightning");
        EXPECT_EQ(Player::GetGold(), 500) << "the tutorial's plane is free";
        EXPECT_EQ(Tutorial::step, static_cast<int32_t>(eTutorial::recruitPilots));
    }

    const ProgramResult crew =
        RunIn(dir, "--headless -seed 2 --frames 4000 --script " + Script("base_tutorial_second_visit_crew.zscript"));
    ExpectPassed(crew, "base_tutorial_second_visit_crew.zscript");
    Store store(dir);
    ASSERT_TRUE(LoadCareer());
    ASSERT_EQ(Player::GetPlanesCount(), 2);
    EXPECT_EQ(Tutorial::step, static_cast<int32_t>(eTutorial::startMission3));
    EXPECT_EQ(Player::planes[0]->state, static_cast<int32_t>(ePlaneState::stayInBase));
    EXPECT_EQ(Player::planes[1]->state, static_cast<int32_t>(ePlaneState::fly));
    EXPECT_TRUE(Player::planes[1]->HasPilots());
    EXPECT_EQ(Player::pilots.size(), 2u) << "one recruit";
    EXPECT_LT(Player::GetGold(), 500) << "the recruit is paid";
}

// After the third mission, as the second visit left the planes: the new one crewed and flying with its
// unguided rockets, the first one kept in the base.
TEST_F(BaseRun, TheTutorialsThirdVisitSetsBothPlanesToFlyWithAntiTankRockets) {
    StoreCareer(3, "cmp|3", 5000, static_cast<eTutorial>(42), 500, [] {
        Player::AddStartPlane("As__P38_Lightning", 0);
        Player::planes[0]->state = static_cast<int32_t>(ePlaneState::stayInBase);
    });
    const ProgramResult r =
        RunIn(dir, "--headless --gl -seed 3 --frames 4000 --script " + Script("base_tutorial_third_visit.zscript"));
    ExpectPassed(r, "base_tutorial_third_visit.zscript");
    EXPECT_TRUE(std::filesystem::exists(dir + "/screenshots/tutorial_pointer_loadout.png"));
    Store store(dir);
    ASSERT_TRUE(LoadCareer());
    ASSERT_EQ(Player::GetPlanesCount(), 2);
    EXPECT_EQ(Tutorial::step, static_cast<int32_t>(eTutorial::startMission4));
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Player::planes[i]->state, static_cast<int32_t>(ePlaneState::fly)) << i;
    EXPECT_EQ(Player::planes[0]->loadoutID, 0);
    EXPECT_EQ(Player::planes[1]->loadoutID, 1) << "the anti-tank rockets";
}

TEST_F(BaseRun, TheTutorialsLastVisitInBasicModeEndsAfterAnUpgrade) {
    {
        Store store(dir);
        Player::SetAdvancedMode(false);
        Player::SetNation(eNation::us);
        Tutorial::SetStep(49);
        Player::finishedMissions = 4;
        Campaigns::LoadFromString("cmp|100|200|300");
        Player::cash[static_cast<size_t>(eCash::gold)] = 500;
        Player::Save();
    }
    const ProgramResult r = RunIn(dir, "--headless --frames 3000 --script " + Script("base_tutorial_fourth_visit_basic.zscript"));
    ExpectPassed(r, "base_tutorial_fourth_visit_basic.zscript");
    Store store(dir);
    ASSERT_TRUE(LoadCareer(false));
    EXPECT_EQ(Tutorial::step, static_cast<int32_t>(eTutorial::endTutorialBase));
    EXPECT_TRUE(Player::planes[0]->HasAnyUpgrade());
}

TEST_F(BaseRun, TheTutorialsLastVisitInAdvancedModeTeachesTheBaseThenEndsAfterAnUpgrade) {
    StoreCareer(4, "cmp|100|200|300", 5000, eTutorial::ordersInfo, 500, [] {
        Player::AddStartPlane("As__P38_Lightning", 1);
        Player::AddExp(100);
    });
    const ProgramResult r = RunIn(dir, "--headless -seed 4 --frames 4000 --script " + Script("base_tutorial_fourth_visit.zscript"));
    ExpectPassed(r, "base_tutorial_fourth_visit.zscript");
    Store store(dir);
    ASSERT_TRUE(LoadCareer());
    EXPECT_EQ(Tutorial::step, static_cast<int32_t>(eTutorial::endTutorialBase));
    EXPECT_GT(Player::GetSkillsNum(), 0);
    EXPECT_GE(Tutorial::GetMaxPilotLevelsSum(), 2) << "a pilot trained";
    EXPECT_TRUE(Tutorial::IsAnyPlaneUpgraded());
}

TEST_F(BaseRun, AfterFourMissionsTheWorldMapOffersTheOpenCampaigns) {
    StoreCareer(4, "cmp|100|200|300", 5000);
    const ProgramResult r = RunIn(dir, "--headless --gl --frames 3000 --script " + Script("base_world_map.zscript"));
    ExpectPassed(r, "base_world_map.zscript");
}

TEST_F(BaseRun, ShortOfFuelTheBriefingRefusesWithTheMissingAmount) {
    StoreCareer(1, "cmp|1", 0);
    // What the planes need for the mission the base prepares, as the base computes it.
    Campaigns::ActivateCampaign(0);
    MissionGenerator::InitCurrentMission(nullptr);
    const int32_t need = Player::GetFuelAmountForPlanes();
    ASSERT_GT(need, 0);
    const std::string script = dir + "/fuel.zscript";
    std::ofstream(script) << "# The briefing tab of a career without fuel.\n"
                             "wait scene CloudSave timeout 10\nwait scene menu timeout 10\nwait seconds 1.5\n"
                             "tap object StartButton\nwait frames 3\ntap object AdvancedButton\nwait frames 3\n"
                             "tap object NationStart\nwait scene base timeout 10\nwait seconds 3\n"
                             "tap object TabBriefing\nwait frames 3\ncheck inactive BriefingWindow\n"
                             "check active MessageBox\n"
                             "labelpart Text \"" << need << " more fuel is\"\n";
    const ProgramResult r = RunIn(dir, "--headless --frames 2000 --script \"" + script + "\"");
    ExpectPassed(r, "fuel.zscript");
}

TEST_F(BaseRun, DeletingTheCareerFromTheBaseLeavesNoNationKey) {
    StoreCareer(2, "cmp|2", 5000);
    ASSERT_TRUE(NationStored());
    const ProgramResult r = RunIn(dir, "--headless --frames 2400 --script " + Script("base_delete.zscript"));
    ExpectPassed(r, "base_delete.zscript");
    EXPECT_FALSE(NationStored());
}

// In a real window on a virtual display: the base's airfield (many colours, not one) under the tab bar,
// whose tabs keep their colour where the scene puts them. The window's colours pass through the
// display's output conversion, so they match within a tenth.
TEST_F(BaseRun, TheBaseInAWindowShowsTheAirfieldUnderTheTabBar) {
    zeltest::VirtualDisplay display(1280, 1024);
    ASSERT_TRUE(display.ok()) << display.error();
    StoreCareer(1, "cmp|1", 5000);
    const ProgramResult r = RunIn(dir, "--frames 3000 --script " + Script("base_window.zscript"), "DISPLAY=" + display.name());
    ASSERT_EQ(r.code, 0) << r.output;
    auto image = eng::Texture2D::LoadFile(dir + "/screenshots/base_window.png");
    ASSERT_TRUE(image) << r.output;
    const int w = image->width(), h = image->height();
    ASSERT_GT(w, 100);
    // The interface camera shows 10 units of height, centred on the window; rows count up from the bottom.
    const float ppu = h / 10.0f;
    auto at = [&](float x, float y) {
        return image->GetPixel(static_cast<int>(w / 2 + x * ppu), static_cast<int>(h / 2 + y * ppu));
    };
    auto near = [](eng::Color a, const char* html) {
        eng::Color b;
        eng::Color::TryParseHtmlString(html, b);
        return std::fabs(a.r - b.r) < 0.1f && std::fabs(a.g - b.g) < 0.1f && std::fabs(a.b - b.b) < 0.1f;
    };
    // Each tab's panel beside its label, above the label's line.
    for (float x : {-5.1f, -1.7f, 0.0f, 1.7f, 5.1f}) {
        const eng::Color c = at(x, 4.72f);
        EXPECT_TRUE(near(c, "#2A5C8F")) << "tab at " << x << ": " << c.r << " " << c.g << " " << c.b;
    }
    std::set<int> colours;
    for (float y = -3.0f; y <= 3.0f; y += 0.1f)
        for (float x = -6.0f; x <= 6.0f; x += 0.1f) {
            const eng::Color c = at(x, y);
            colours.insert(static_cast<int>(c.r * 15) * 256 + static_cast<int>(c.g * 15) * 16 + static_cast<int>(c.b * 15));
        }
    EXPECT_GT(colours.size(), 12u) << "the airfield, not one colour";
}

}  // namespace
