// The base staff and the exchange window: the mechanic's and nurse's reports after the fade and their
// delays, the fuel offer, the guard that keeps a plane fit to fly, the rate labels and the exchanges.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CareerTestSupport.h"
#include "career/ExchangePrice.h"
#include "career/FixDeadlock.h"
#include "career/FuelExchange.h"
#include "career/Mechanic.h"
#include "career/Nurse.h"
#include "core/localization/Trl.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Template.h"
#include "ui/dialogs/MessageBox.h"

namespace {

using nlohmann::json;

// Drives the base staff and the exchange window and reads their answers off one message box. SetUp
// replaces the texts with their own keys and builds that box; most tests then place a staff
// component on a fresh object, run frames past its delay and compare Shown() with the expected
// key. Player, Tutorial, Mechanic and Trl hold static state that outlives a staff object, so it is
// set before one is placed. An open box holds back the next report, hence the Close() calls.
class StaffReportsTest : public CareerTest {
protected:
    void SetUp() override {
        CareerTest::SetUp();
        // Each text names its key, so a shown box tells which report it is.
        std::string lang;
        for (const char* k : {"t_MechanicAllPlanesOK", "t_MechanicPlaneDamaged", "t_MechanicPlanesDamaged",
                              "t_NursePilotWounded", "t_NursePilotsWounded", "t_NoGold", "t_NoSilver",
                              "t_NoStorageForFuel", "t_NotEnoughReputationForSilver"})
            lang += std::string(k) + "=" + k + "\n";
        lang += "t_MechanicSellFuelQuestion=sell {0} for {1}\n";
        // The game's texts first, so these come over them.
        Trl::Init();
        Trl::SetLanguageFromText("EN", lang, false);
        json text = {{"name", "Text"}, {"components", {{{"type", "TextMesh"}, {"characterSize", 0.05}, {"fontSize", 48}}}}};
        json node = {{"name", "Box"}, {"components", {{{"type", "MessageBox"}, {"tm", "Text#TextMesh"}}}}, {"children", {text}}};
        box_ = eng::TemplateLoader::Build(node, nullptr, "staff test")->GetComponent<MessageBox>();
        box_->gameObject()->SetActive(false);
        Player::SetNation(eNation::us);
        Tutorial::SetStep(eTutorial::endTutorialBase);
    }
    // The key texts live in static state, so they are dropped here before another suite can read
    // them.
    void TearDown() override {
        Trl::ResetForTests();
        CareerTest::TearDown();
    }
    /// The text of the box open now; "" when it is closed.
    std::string Shown() const {
        if (!MessageBox::IsOpen()) return "";
        std::string t = box_->tm->text();
        while (!t.empty() && t.back() == '\n') t.pop_back();  // the box pads its text
        return t;
    }
    // Shuts the box without an answer, which for the fuel offer counts as a no.
    void Close() { box_->gameObject()->SetActive(false); }
    template <class T>
    static eng::GameObject* Place() {
        eng::GameObject* go = eng::GameObject::Create("Staff");
        go->AddComponent<T>();
        return go;
    }
    static void Damage(int plane) {
        PlayerPlane* p = Player::GetPlayerPlane(plane);
        p->HP = p->GetMaxHP() / 2;
    }
    MessageBox* box_ = nullptr;
};

// The flag and the damage are separate triggers: damage is reported with or without a mission and
// replaces the all-fit text, while fit planes are mentioned only after a mission.
TEST_F(StaffReportsTest, TheMechanicReportsAfterAMissionOrOnDamage) {
    struct Case {
        const char* what;
        bool missionFinished;
        int damaged;
        const char* shown;
    };
    Player::AddStartPlane(kBomber, 0);
    const Case cases[] = {
        {"back from a mission, all fit", true, 0, "t_MechanicAllPlanesOK"},
        {"no mission, all fit", false, 0, ""},
        {"one damaged", false, 1, "t_MechanicPlaneDamaged"},
        {"two damaged", true, 2, "t_MechanicPlanesDamaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both planes are restored first, since damage from the previous case would otherwise add
        // to this one's count.
        for (int i = 0; i < 2; ++i) Player::GetPlayerPlane(i)->InitHP();
        for (int i = 0; i < c.damaged; ++i) Damage(i);
        Mechanic::missionFinished = c.missionFinished;
        eng::GameObject* go = Place<Mechanic>();
        RunFrames(1);
        EXPECT_FALSE(Mechanic::missionFinished) << "taken at the visit";
        // At 60 frames a second 1.2 s is 72 frames, so the box must still be closed after 60 and
        // open after 80.
        RunFrames(59);
        EXPECT_EQ(Shown(), "") << "waits 1.2 s";
        RunFrames(20);
        EXPECT_EQ(Shown(), c.shown);
        Close();
        eng::Object::DestroyImmediate(go);
    }
}

TEST_F(StaffReportsTest, TheNurseReportsWoundedPilots) {
    Player::AddStartPlane(kBomber, 0);
    for (int n : {0, 1, 2}) {
        SCOPED_TRACE(n);
        // Pilots past the first n are set back to ready, so the count is exactly n whatever the
        // previous round left.
        for (int i = 0; i < Player::GetPilotsCount(); ++i) Player::GetPilot(i)->state = i < n ? Pilot::wounded : Pilot::ready;
        EXPECT_EQ(Nurse::GetWoundedPilotsCount(), n);
        eng::GameObject* go = Place<Nurse>();
        RunFrames(85);
        EXPECT_EQ(Shown(), n == 0 ? "" : n == 1 ? "t_NursePilotWounded" : "t_NursePilotsWounded");
        Close();
        eng::Object::DestroyImmediate(go);
    }
}

TEST_F(StaffReportsTest, NoReportsInBasicModeOrBeforeTheTutorialEnds) {
    Mechanic::missionFinished = true;
    Player::GetPilot(0)->state = Pilot::wounded;
    SetMode(false);
    Place<Mechanic>();
    Place<Nurse>();
    RunFrames(100);
    EXPECT_EQ(Shown(), "");
    SetMode(true);
    Tutorial::SetStep(50);
    // Set again for the second half, so that a flag already cleared cannot be what keeps the
    // mechanic quiet.
    Mechanic::missionFinished = true;
    Place<Mechanic>();
    Place<Nurse>();
    RunFrames(100);
    EXPECT_EQ(Shown(), "");
}

// The nurse is placed first, so the mechanic's lead comes from the delays and not from the order
// of creation. When the box closes, 140 frames have passed and her own delay is over, so two more
// are enough.
TEST_F(StaffReportsTest, ReportsComeOneAfterAnother) {
    Mechanic::missionFinished = true;
    Player::GetPilot(0)->state = Pilot::wounded;
    Place<Nurse>();
    Place<Mechanic>();
    RunFrames(80);
    EXPECT_EQ(Shown(), "t_MechanicAllPlanesOK");
    RunFrames(60);
    EXPECT_EQ(Shown(), "t_MechanicAllPlanesOK") << "the nurse waits for the box";
    Close();
    RunFrames(2);
    EXPECT_EQ(Shown(), "t_NursePilotWounded");
}

// In each row with a sale at least 1000 fuel stays: 5500 sells 4000 and keeps 1500, 1500 sells 500
// and keeps 1000. The neighbours 4000 and 3999, and 1500 and 1499, pin two steps from both sides.
TEST_F(StaffReportsTest, TheFuelOfferByFuelHeld) {
    struct Case {
        int fuel, sold, gold;
    };
    for (const Case& c : {Case{7000, 5000, 15}, Case{6000, 5000, 15}, Case{5500, 4000, 14}, Case{4000, 3000, 12},
                          Case{3999, 2000, 9}, Case{2000, 1000, 5}, Case{1500, 500, 2}, Case{1499, 0, 0}, Case{0, 0, 0}})
        EXPECT_EQ(FuelExchange::Offer(c.fuel), std::make_pair(c.sold, c.gold)) << c.fuel;
}

TEST_F(StaffReportsTest, TheFuelOfferIsAskedAndPaidOnYes) {
    Player::finishedMissions = 5;
    int asked = 0;
    // The first pass runs until one offer is declined, the second until one is accepted, so asked
    // goes from 0 to 1 to 2. At one visit in four, 200 visits without an offer are practically
    // ruled out.
    for (bool answer : {false, true}) {
        // The offer comes at one visit in four: visit until it is asked.
        for (int visit = 0; visit < 200 && asked == (answer ? 1 : 0); ++visit) {
            Player::cash[static_cast<size_t>(eCash::fuel)] = 5500;
            eng::GameObject* go = Place<FuelExchange>();
            RunFrames(90);
            if (!Shown().empty()) {
                ++asked;
                EXPECT_EQ(Shown(), "sell 4000 for 14");
                const int gold = Player::GetGold();
                if (answer) box_->Yes();
                Close();
                RunFrames(1);
                EXPECT_EQ(Player::GetFuel(), answer ? 1500 : 5500);
                EXPECT_EQ(Player::GetGold(), gold + (answer ? 14 : 0));
            }
            eng::Object::DestroyImmediate(go);
        }
    }
    EXPECT_EQ(asked, 2);
    // Four missions or fewer: never asked.
    Player::finishedMissions = 4;
    // At one visit in four, 40 silent visits by luck have a chance of about 1 in 100,000, so
    // silence here comes from the mission count.
    for (int visit = 0; visit < 40; ++visit) {
        eng::GameObject* go = Place<FuelExchange>();
        RunFrames(90);
        ASSERT_EQ(Shown(), "");
        eng::Object::DestroyImmediate(go);
    }
}

TEST_F(StaffReportsTest, FixDeadlockRepairsOnePlaneAndHealsItsSeats) {
    Player::AddStartPlane(kBomber, 0);
    Player::AddStartPlane(kBomber, 0);
    for (int i = 0; i < 3; ++i) Damage(i);
    // The default mark moves to the last plane, so simply picking the first damaged one would
    // fail.
    Player::GetPlayerPlane(0)->isDefaultPlane = false;
    Player::GetPlayerPlane(2)->isDefaultPlane = true;
    // Two wounded bombardiers, first found first.
    PlayerPlane* p = Player::GetPlayerPlane(2);
    std::vector<int> bombardiers;
    for (int i = 0; i < Player::GetPilotsCount(); ++i)
        if (Player::GetPilot(i)->skills[static_cast<size_t>(ePilotSkill::bombardier)] > 0) bombardiers.push_back(i);
    ASSERT_GE(bombardiers.size(), 2u);
    for (int i : bombardiers) Player::GetPilot(i)->state = Pilot::wounded;
    // The expected number of healings is read from the plane's own seats: with two wounded
    // bombardiers and one such seat, one is healed and one stays in the nurse's count.
    int bombardierSeats = 0;
    for (ePilotSkill s : p->GetPilotTypes()) bombardierSeats += s == ePilotSkill::bombardier;
    FixDeadlock::Fix();
    EXPECT_FALSE(p->IsDamaged()) << "the default plane first";
    EXPECT_TRUE(Player::GetPlayerPlane(0)->IsDamaged());
    int healed = 0;
    for (int i : bombardiers) healed += !Player::GetPilot(i)->IsWounded();
    EXPECT_EQ(healed, bombardierSeats);
    EXPECT_EQ(Nurse::GetWoundedPilotsCount(), static_cast<int>(bombardiers.size()) - bombardierSeats);
    // A fit plane: nothing is repaired.
    FixDeadlock::Fix();
    EXPECT_TRUE(Player::GetPlayerPlane(0)->IsDamaged());
    // With no planes at all Fix() must simply return; reaching the end of the test is the check.
    Player::planes.clear();
    FixDeadlock::Fix();
}

TEST_F(StaffReportsTest, RateLabelsAndExchanges) {
    Player::skills[static_cast<size_t>(eSkills::silverPrice)] = 5;
    Player::skills[static_cast<size_t>(eSkills::goldPrice)] = 5;
    // Label and exchange indices differ: label 2 reads 5:10, the rate of exchange 1 below, which
    // turns 5 silver into 10 fuel.
    EXPECT_EQ(ExchangePrice::Text(0), "1:110");
    EXPECT_EQ(ExchangePrice::Text(1), "1:30");
    EXPECT_EQ(ExchangePrice::Text(2), "5:10");
    EXPECT_EQ(ExchangePrice::Text(3), "5:50");
    // The table below expects base rates, so the skills are cleared: exchange 0 then gives 15
    // silver for 1 gold.
    Player::skills.fill(0);

    struct Case {
        const char* what;
        bool advanced;
        int i;
        // In the order gold, silver, fuel, experience.
        std::array<int32_t, 4> before, after;
        const char* shown;
    };
    // An exchange happens whole or not at all. The tank holds 1000 here: 990 + 10 fits exactly,
    // while 995 + 10 and 950 + 60 are refused and the payment is kept.
    const Case cases[] = {
        {"gold to silver", true, 0, {1, 0, 0, 0}, {0, 15, 0, 0}, ""},
        {"no gold", true, 0, {0, 0, 0, 0}, {0, 0, 0, 0}, "t_NoGold"},
        {"silver to fuel, up to the tank", true, 1, {0, 5, 990, 0}, {0, 0, 1000, 0}, ""},
        {"silver to fuel, past the tank", true, 1, {0, 5, 995, 0}, {0, 5, 995, 0}, "t_NoStorageForFuel"},
        {"no silver", true, 1, {0, 4, 0, 0}, {0, 4, 0, 0}, "t_NoSilver"},
        {"gold to fuel", true, 2, {1, 0, 0, 0}, {0, 0, 60, 0}, ""},
        {"gold to fuel, past the tank", true, 2, {1, 0, 950, 0}, {1, 0, 950, 0}, "t_NoStorageForFuel"},
        {"experience to silver", true, 3, {0, 0, 0, 5}, {0, 50, 0, 0}, ""},
        {"too little experience", true, 3, {0, 0, 0, 4}, {0, 0, 0, 4}, "t_NotEnoughReputationForSilver"},
        {"no such exchange", true, 4, {5, 5, 5, 5}, {5, 5, 5, 5}, ""},
        {"basic mode takes no gold for nothing", false, 0, {3, 0, 0, 0}, {3, 0, 0, 0}, ""},
        {"basic mode gold to fuel", false, 2, {3, 0, 0, 0}, {3, 0, 0, 0}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetMode(c.advanced);
        Player::cash = c.before;
        Player::ExchangeCash(c.i);
        EXPECT_EQ(Player::cash, c.after);
        EXPECT_EQ(Shown(), c.shown);
        Close();
    }
}

}  // namespace
