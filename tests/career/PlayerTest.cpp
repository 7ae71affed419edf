// The career profile: a new career by mode and nation, currencies, planes and pilots by slot, prices,
// upkeep, booking, custom missions, shared-campaign records and the tutorial step.
#include <gtest/gtest.h>

#include <climits>

#include "CareerTestSupport.h"
#include "missions/MissionGenerator.h"

namespace {

using PlayerTest = CareerTest;

TEST_F(PlayerTest, ANewCareerByMode) {
    struct Case {
        bool advanced;
        std::array<int32_t, 4> cash;
        std::array<int32_t, 6> buildings;
    };
    // Cash is held as gold, silver, fuel and experience. Basic mode starts with gold alone but
    // with more buildings.
    for (const Case& c : {Case{true, {10, 200, 500, 0}, {1, 1, 2, 1, 0, 0}}, Case{false, {10, 0, 0, 0}, {3, 2, 2, 3, 0, 3}}}) {
        // The mode has to be set before the nation, because SetNation opens the career with that
        // mode's starting values.
        SetMode(c.advanced);
        Player::SetNation(eNation::us);
        EXPECT_EQ(Player::cash, c.cash);
        EXPECT_EQ(Player::structures, c.buildings);
        EXPECT_EQ(Player::GetSkillsNum(), 0);
        EXPECT_EQ(Player::finishedMissions, 0);
        EXPECT_EQ(Tutorial::GetStep(), 0);
        ASSERT_EQ(Player::GetPlanesCount(), 1);
        const PlayerPlane* p = Player::GetPlayerPlane(0);
        EXPECT_EQ(p->templateID, Player::StartPlaneID(eNation::us));
        EXPECT_EQ(p->state, 1);
        EXPECT_TRUE(p->HasPilots());
        EXPECT_EQ(Player::GetPilot(p->pilotsI[0])->skills, (std::vector<int32_t>{1, 0, 0, 0}));
        EXPECT_EQ(p->HP, p->GetMaxHP());
    }
}

TEST_F(PlayerTest, EveryNationStartsWithItsOwnFighterAndKeepsItsNation) {
    for (eNation n : {eNation::us, eNation::en, eNation::rus, eNation::ger, eNation::jap}) {
        Player::SetNation(n);
        EXPECT_EQ(Player::nation, n);
        ASSERT_EQ(Player::GetPlanesCount(), 1);
        EXPECT_EQ(Player::GetPlayerPlane(0)->templateID, Player::StartPlaneID(n));
        // The start plane's id must name a template that really loads; a matching name alone would
        // not show that.
        EXPECT_NE(Player::GetPlayerPlane(0)->GetTemplate(), nullptr) << Player::StartPlaneID(n);
        EXPECT_TRUE(Player::GetPlayerPlane(0)->HasPilots());
        // The new career is saved under its own nation, never over nation 0's.
        Player::Save();
        EXPECT_TRUE(SaveWrapper::HasKey(Player::GetSaveKey(n, true)));
    }
    // Careers are counted per mode, so five advanced saves leave the basic count at 0.
    EXPECT_EQ(Player::GetNationSavesCount(true), 5);
    EXPECT_EQ(Player::GetNationSavesCount(false), 0);
}

TEST_F(PlayerTest, Currencies) {
    Player::SetNation(eNation::us);
    Player::AddGold(-50);
    // A cost above the balance stops at 0 instead of leaving a debt: 10 - 50 gives 0.
    EXPECT_EQ(Player::GetGold(), 0);
    Player::AddGold(INT32_MAX);
    // The second add would overflow a signed 32-bit number, which is undefined in C++, so the sum
    // has to stop at the maximum.
    Player::AddGold(INT32_MAX);
    EXPECT_EQ(Player::GetGold(), INT32_MAX);
    Player::AddSilver(-1000);
    EXPECT_EQ(Player::GetSilver(), 0);
    Player::FillGold(5);
    // FillGold never lowers a balance that is already higher.
    EXPECT_EQ(Player::GetGold(), INT32_MAX);
    // One tank holds 1000 fuel; AddFuel alone is not limited.
    Player::AddFuel(2000);
    EXPECT_EQ(Player::GetFuel(), 2500);
    Player::AddFuelIfPossible(10);
    // The tank limit applies to the whole amount, not just to what is added: 2500 + 10 is cut down
    // to 1000.
    EXPECT_EQ(Player::GetFuel(), 1000);
    SetMode(false);
    Player::AddSilver(100);
    Player::AddExp(100);
    Player::AddFuelIfPossible(100);
    EXPECT_EQ(Player::GetSilver(), 0);
    EXPECT_EQ(Player::GetExp(), 0);
    EXPECT_EQ(Player::GetFuel(), 1000);
    // Gold is still earned in basic mode. The balance is lowered first, because at the maximum an
    // add could not be seen.
    Player::cash[0] = 20;
    Player::AddGold(100);
    EXPECT_EQ(Player::GetGold(), 120);
    // Nothing is read before a career is open.
    Player::initialized = false;
    // The cash array still holds 120 at this point; the getter answers 0 because no career is
    // open.
    EXPECT_EQ(Player::GetGold(), 0);
    EXPECT_EQ(Player::GetAllSkillsCount(), 0);
}

TEST_F(PlayerTest, PlanesAndPilotsBySlot) {
    Player::SetNation(eNation::us);
    Player::AddStartPlane(kBomber, -1);
    Player::AddStartPlane(kFighter, -1);
    // The slots are now fighter, bomber, fighter, with pilot 0, pilots 1 to 5 and pilot 6. An
    // index past the end gives the last plane, so 5 reads slot 2, while a negative one gives null.
    // Pilots are stricter: past the end is null as well.
    EXPECT_EQ(Player::GetPlayerPlane(5), Player::planes[2].get());
    EXPECT_EQ(Player::GetPlayerPlane(-1), nullptr);
    EXPECT_EQ(Player::GetPlayerPlane(std::string(kBomber)), Player::planes[1].get());
    EXPECT_EQ(Player::GetPlaneIndex(Player::planes[1].get()), 1);
    EXPECT_EQ(Player::GetPlaneIndex(nullptr), -1);
    // A seat index past the roster names nobody.
    EXPECT_EQ(Player::GetPilot(-1), nullptr);
    EXPECT_EQ(Player::GetPilot(Player::GetPilotsCount()), nullptr);
    EXPECT_EQ(Player::GetPlayerPlaneWithPilot(Player::GetPilot(3)), Player::planes[1].get());
    // Emptying the slot leaves a hole and does not move the others. The next plane fills it, so
    // the count stays at 3 and the other indices remain valid.
    Player::planes[1].reset();
    Player::AddStartPlane(kFighter, -1);
    EXPECT_EQ(Player::GetPlanesCount(), 3);
    EXPECT_EQ(Player::planes[1]->templateID, kFighter);
    // A free bombardier: one whose seat was emptied.
    EXPECT_EQ(Player::GetFreePilotWithSkill(ePilotSkill::bombardier), Player::GetPilot(3));
    EXPECT_EQ(Player::GetFreePilotWithSkill(ePilotSkill::gunner), nullptr);
}

TEST_F(PlayerTest, FuelForTheNextMission) {
    Player::SetNation(eNation::us);
    // Two planes that must not count: one with a free seat, one whose state is not ready. That
    // leaves the 40 of the first fighter. The ready bomber added later brings 200 more.
    Player::AddStartPlane(kFighter, -1)->pilotsI[0] = -1;
    Player::AddStartPlane(kBomber, -1)->state = 0;
    EXPECT_EQ(Player::GetFuelAmountForPlanes(), 40) << "only the ready plane with a full crew";
    Player::AddStartPlane(kBomber, -1);
    EXPECT_EQ(Player::GetFuelAmountForPlanes(), 240);
    SetMode(false);
    // Missions in basic mode need no fuel, however many planes are ready.
    EXPECT_EQ(Player::GetFuelAmountForPlanes(), 0);
}

TEST_F(PlayerTest, UpkeepAndRates) {
    Player::SetNation(eNation::us);
    // A second pilot, so that the pilots' share of the upkeep shows: 5 silver each.
    Player::CreateAndAddPilot(ePilotSkill::fighterPilot);
    // 1 hangar, 1 workshop, 2 barracks, 1 tank; 1 plane and 2 pilots: 3 x 20 + 10 + 10.
    EXPECT_EQ(Player::GetCrewCount(), 20);
    EXPECT_EQ(Player::BaseCost(), 80);
    Player::skills[static_cast<size_t>(eSkills::baseCosts)] = 5;
    // Each skill level takes 10 % off the upkeep, so level 5 halves 80 to 40.
    EXPECT_EQ(Player::BaseCost(), 40);
    Player::structures[static_cast<size_t>(eBuilding::baloon_unused)] = 1;
    Player::structures[static_cast<size_t>(eBuilding::aa)] = 2;
    EXPECT_EQ(Player::GetCrewCount(), 34);
    EXPECT_EQ(Player::SilverPrice(), 15);
    Player::skills[static_cast<size_t>(eSkills::silverPrice)] = 5;
    Player::skills[static_cast<size_t>(eSkills::goldPrice)] = 5;
    Player::skills[static_cast<size_t>(eSkills::fuelPrice)] = 1;
    // The same top level works the other way here and doubles the silver price, from 15 to 30.
    EXPECT_EQ(Player::SilverPrice(), 30);
    EXPECT_EQ(Player::GoldFuelPrice(), 110);
    EXPECT_EQ(Player::FuelPrice(), 13);
    EXPECT_EQ(Player::ExpSilverPrice(), 50);
    EXPECT_EQ(Player::FuelStorage(), 1000);
}

TEST_F(PlayerTest, OpenUpgradeLevels) {
    Player::SetNation(eNation::us);
    bool gun20 = false, cannon = false;
    // Both flags are out parameters that say which gun slots this plane has, so the test works for
    // either answer.
    Player::GetPlayerPlane(0)->HaveUpgrades(gun20, cannon);
    // Each flag adds 0 or 1 to the four slots every plane has. With 4 slots of 5 levels, 20
    // upgrades are open, and 17 after three are done.
    const int slots = 4 + gun20 + cannon;
    EXPECT_EQ(Player::GetPossibleToDoPlanesUpgradesCount(), 5 * slots);
    (*Player::GetPlayerPlane(0)->upgrades)[0] = 3;
    EXPECT_EQ(Player::GetPossibleToDoPlanesUpgradesCount(), 5 * slots - 3);
}

TEST_F(PlayerTest, BookingAMission) {
    struct Case {
        const char* what;
        bool advanced, skipped;
        std::array<int32_t, 4> after;
    };
    // Reward 15, 200, 250, 10; one fighter of 40 fuel; upkeep 3 x 20 + 10 + 5 = 75.
    const Case cases[] = {
        {"advanced", true, false, {25, 325, 710, 10}},
        {"basic: the gold", false, false, {25, 0, 0, 0}},
        {"skipped tutorial: counted only", true, true, {10, 200, 500, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetMode(c.advanced);
        Player::SetNation(eNation::us);
        // A pilot in reserve who starts out wounded: booking a mission heals him, while a skipped
        // tutorial leaves him as he is.
        const int32_t wounded = Player::CreateAndAddPilot(ePilotSkill::gunner);
        Player::GetPilot(wounded)->state = Pilot::wounded;
        Player::repairsDone = 1;
        MissionGenerator::reward = {15, 200, 250, 10};
        // Read before the booking, from the same state the booking will see. The added gunner
        // changes the number of pilots, so the silver is worked out from this value instead of the
        // table's figure.
        const int32_t upkeep = Player::BaseCost();
        Player::EndMission(c.skipped, false);
        EXPECT_EQ(Player::finishedMissions, 1);
        std::array<int32_t, 4> want = c.after;
        if (c.advanced && !c.skipped) want[1] = 200 + 200 - upkeep;
        EXPECT_EQ(Player::cash, want);
        EXPECT_EQ(Player::GetPilot(wounded)->IsWounded(), c.skipped);
        // A mission that counts gives the repairs back; a skipped one leaves the counter at 1.
        EXPECT_EQ(Player::repairsDone, c.skipped ? 1 : 0);
    }
}

TEST_F(PlayerTest, ACustomMissionNeverWritesTheCareer) {
    Player::SetNation(eNation::us);
    Player::finishedMissions = 3;
    Player::Save();
    const std::string stored = Stored("Save_QL_0");
    Player::StartCustomMission(eNation::ger);
    // Step 101 counts as a finished tutorial, so the whole game is open during a custom mission,
    // whatever the career had reached.
    EXPECT_EQ(Tutorial::GetStep(), 101);
    Player::finishedMissions = 9;
    // Saving during the custom mission must write nothing: the 9 would otherwise land in a career
    // that stands at 3.
    Player::Save();
    Player::FinishCustomMission();
    EXPECT_EQ(Player::nation, eNation::us);
    // Finishing brings back the nation but not its planes and pilots. The career is not open yet,
    // so the save that follows must not replace the stored one with an empty profile.
    EXPECT_EQ(Player::GetPlanesCount(), 0);
    EXPECT_EQ(Player::GetPilotsCount(), 0);
    Player::Save();
    EXPECT_EQ(Stored("Save_QL_0"), stored);
    EXPECT_FALSE(SaveWrapper::HasKey("Save_QL_3"));
    // Setting the nation reads the career from its save, which is why the count is 3 again and not
    // 9. From here on saving works.
    Player::SetNation(eNation::us);
    EXPECT_EQ(Player::finishedMissions, 3);
    Player::finishedMissions = 4;
    Player::Save();
    EXPECT_NE(Stored("Save_QL_0"), stored) << "a career opened again saves";
}

TEST_F(PlayerTest, CommunityModePlaysAThrowAwayProfile) {
    Player::SetNation(eNation::ger);
    Player::Save();
    Player::SetCommunityMode(true);
    EXPECT_TRUE(Player::basicMode);
    EXPECT_EQ(Player::nation, eNation::us);
    EXPECT_EQ(Player::GetPlanesCount(), 0);
    EXPECT_EQ(Player::finishedMissions, 10);
    // Only the common save is written. The throw-away profile has the us nation in basic mode, so
    // writing it would take the place of a real basic career.
    Player::Save();
    EXPECT_FALSE(SaveWrapper::HasKey("Save_QL_0_basic"));
    EXPECT_TRUE(SaveWrapper::HasKey(Player::GetCommonSaveKey()));
    Player::SetCommunityMode(false);
    EXPECT_FALSE(Player::communityMode);
    // Leaving the mode opens a proper career again, which has a plane.
    EXPECT_EQ(Player::GetPlanesCount(), 1);
}

TEST_F(PlayerTest, SharedCampaignRecords) {
    Player::SetNation(eNation::us);
    Player::Save();
    const int32_t c0 = Player::changesCounter;
    // -1 means never rated, so it cannot be mistaken for a rating of 0.
    EXPECT_EQ(Player::GetCustomCampaignRatedRating(77), -1);
    EXPECT_EQ(Player::GetCustomCampaignRatedDifficulty(77), -1);
    Player::SetCustomCampaignRatedRating(77, 4);
    Player::SetCustomCampaignRatedDifficulty(77, 2);
    EXPECT_EQ(Player::GetCustomCampaignRatedRating(77), 4);
    EXPECT_EQ(Player::GetCustomCampaignRatedDifficulty(77), 2);

    Player::AddCustomCampaignFavorite(5);
    Player::AddCustomCampaignFavorite(5);
    EXPECT_EQ(Player::GetCustomCampaignFavorites(), (std::vector<int64_t>{5}));
    // A list that holds an id twice, as an older save may: removing it takes both.
    Player::customCampaignFavorites = {5, 6, 5};
    Player::RemoveCustomCampaignFavorite(5);
    EXPECT_EQ(Player::GetCustomCampaignFavorites(), (std::vector<int64_t>{6}));

    Player::SetCustomCampaignProgress(9, 3);
    // A second progress for the same campaign replaces the first, so the id is listed once.
    Player::SetCustomCampaignProgress(9, 5);
    int32_t m = 0;
    EXPECT_TRUE(Player::GetCustomCampaignProgress(9, m));
    EXPECT_EQ(m, 5);
    EXPECT_EQ(Player::GetCustomCampaignProgressGuids(), (std::vector<int64_t>{9}));
    EXPECT_FALSE(Player::GetCustomCampaignProgress(10, m));
    // A failed lookup also writes: m held 5 from the campaign before and is set to 0, so a caller
    // cannot carry on with an old value.
    EXPECT_EQ(m, 0);
    Player::RemoveCustomCampaignProgress(9);
    EXPECT_FALSE(Player::HaveCustomCampaignProgress(9));

    const int32_t before = Player::changesCounter;
    Player::AddFinishedCustomCampaign(11);
    Player::AddFinishedCustomCampaign(11);
    EXPECT_EQ(Player::customCampaignFinished, (std::vector<int64_t>{11}));
    // The second call finds the campaign already listed and changes nothing, so the counter goes
    // up by one for the two calls.
    EXPECT_EQ(Player::changesCounter, before + 1);
    EXPECT_GT(before, c0);

    // Hands out the current number and then moves on: 1 is given and 2 is next.
    EXPECT_EQ(Player::GetIncreaseNextCustomCampaignUID(), 1);
    EXPECT_EQ(Player::GetNextCustomCampaignUIDValue(), 2);

    // The records live in the common save and come back in a new run.
    const std::string common = Stored(Player::GetCommonSaveKey());
    CommonSaveData d;
    ASSERT_TRUE(Player::LoadCommon(common, d));
    EXPECT_EQ(d.ratedRating.at(77), 4);
    EXPECT_EQ(d.favorites, (std::vector<int64_t>{6}));
    EXPECT_EQ(d.finished, (std::vector<int64_t>{11}));
    EXPECT_EQ(d.nextCustomCampaignUID, 2);
    EXPECT_EQ(d.changesCounter, Player::changesCounter);
}

TEST_F(PlayerTest, TutorialSteps) {
    struct Case {
        int step;
        bool finished, pilots, shop;
    };
    // The cases sit on both sides of each limit: pilots show from 34, the shop from 46, and the
    // tutorial is finished from 100.
    for (const Case& c : {Case{33, false, false, false}, Case{34, false, true, false}, Case{45, false, true, false},
                          Case{46, false, true, true}, Case{42, false, true, false}, Case{99, false, true, true},
                          Case{100, true, true, true}, Case{101, true, true, true}}) {
        Tutorial::SetStep(c.step);
        EXPECT_EQ(Tutorial::GetStep(), c.step);
        EXPECT_EQ(Tutorial::IsFinished(), c.finished) << c.step;
        EXPECT_EQ(Tutorial::ShowPilots(), c.pilots) << c.step;
        EXPECT_EQ(Tutorial::ShowPlanesShop(), c.shop) << c.step;
    }
    Tutorial::SetStep(eTutorial::buyPlanes);
    Tutorial::SetNextStep();
    EXPECT_EQ(Tutorial::GetStep(), static_cast<int>(eTutorial::recruitPilots));
    // The first step back undoes the step forward and returns to buyPlanes; the second goes one
    // before it.
    Tutorial::SetPrevStep();
    Tutorial::SetPrevStep();
    EXPECT_EQ(Tutorial::GetStep(), static_cast<int>(eTutorial::closeText));
}

}  // namespace
