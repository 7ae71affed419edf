// The hangar windows: the plane screen's values, shop and purchase, repair and default plane; the
// upgrades shop's prices and buying; the pilots screen's candidates, training, recruiting and seating;
// the base skills.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "HangarCareerTestSupport.h"
#include "career/AirplaneMaterialManager.h"
#include "career/MenuPilots.h"
#include "career/PilotButton.h"
#include "career/PilotInfoTag.h"
#include "career/Pilot.h"
#include "career/PlayerPlanes.h"
#include "career/SkillButton.h"
#include "career/UpgradeBuyWindow.h"
#include "combat/projectiles/MissileTypes.h"
#include "core/config/GameConfig.h"
#include "core/localization/Trl.h"
#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "flight/aircraft/PlaneBody.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/navigation/ControllerSelectionWindow.h"

using namespace eng;

namespace {

// Adds to the empty career a plane screen and a message box whose text tells a test which refusal
// or success was announced. Prices, candidates and config values are static, so TearDown puts them
// back for the next test.
class HangarTest : public HangarCareerTest {
protected:
    void SetUp() override {
        HangarCareerTest::SetUp();
        AirplaneMaterialManager::CreateInstance();
        GameObject* boxGo = GameObject::Create("MessageBox");
        auto* text = GameObject::Create("Text", boxGo->transform())->AddComponent<TextMesh>();
        box_ = boxGo->AddComponent<MessageBox>();
        box_->tm = Handle<TextMesh>(text);
        // Tests use these positions: the Wildcat they usually own at 0, a gap at 1, the Hellcat at
        // 2 and the Dauntless at 3.
        MakePlaneScreen({"Af__F4F_Wildcat", "", "As__F6F_Hellcat", "Ab__SBD_Dauntless"});
    }
    void TearDown() override {
        PlayerPlanes::priceMultiply1_basicMode = 1.5f;
        PlayerPlanes::priceMultiply2_basicMode = 1.35f;
        PlayerPlanes::priceMultiply3_basicMode = 1.2f;
        PlayerPlanes::tutorialFreePlaneMaxPrice_basicMode = 230;
        MenuPilots::pilotsToRecruit.clear();
        GameConfig::configValues.clear();
        // The base goes last because it takes down the engine and the data folder.
        HangarCareerTest::TearDown();
    }
    /// The text the message box shows now ("" when it shows none since the last call).
    std::string Shown() {
        // The box puts two characters behind the message, which are cut off for comparing.
        // Clearing the text means that a message is returned once, so the same refusal twice in a
        // row is still noticed.
        std::string t = box_->tm->text();
        box_->tm->SetText("");
        return t.empty() ? t : t.substr(0, t.size() - 2);
    }
    static std::string Text(const std::string& key) { return Trl::Get(key); }
    // Sets the amount instead of adding to it, and leaves the silver as it is.
    static void Gold(int n) { Player::cash[static_cast<size_t>(eCash::gold)] = n; }
    /// Starts the screen on the career's planes (its start waits a few frames).
    void StartScreen() { RunFrames(5); }

    MessageBox* box_ = nullptr;
};

// ---- the plane screen ----

TEST_F(HangarTest, TheValuesColumnFollowsModeUpgradesAndDamage) {
    auto owned = Player::AddStartPlane(kFighter, 0);
    StartScreen();
    ASSERT_EQ(PlayerPlanes::playerPlane, owned);
    PlaneBody* body = PlayerPlanes::planeBody.get();
    ASSERT_TRUE(body);
    // Metres per second times 3.6 give km/h. Multiplying as float and then cutting matters, since
    // other rounding could differ by one from the shown speed.
    const int speed = static_cast<int>(static_cast<float>(body->GetMaxSpeedDisplay()) * 3.6f);
    // The levels show as additions to the body's own values, such as 200 m of radar range for one
    // level. Armor stays at 0, so the maximum remains 120.
    owned->upgrades = std::array<int32_t, 6>{2, 1, 1, 0, 0, 0};
    owned->HP = 100;
    const std::string adv = PlayerPlanes::GetPlaneParamText(body, owned.get());
    const std::string expected = std::to_string(speed) + "km/h\n" + std::to_string(static_cast<int>(body->GetClimbAngle()) + 6) + "°\n" +
                                 std::to_string(body->GetTurnSpeed() + 2) + "°/s\n100/120\n\n6x 7.64mm\n" +
                                 std::to_string(body->GetRadarRange() + 200) + "m\n\n" + std::to_string(owned->GetFuel()) + "\n";
    EXPECT_EQ(adv, expected);
    // The labels have a line for every value line.
    auto lines = [](const std::string& s) { return std::count(s.begin(), s.end(), '\n'); };
    // The values end with a line break and the labels do not, hence the 1. With unequal counts
    // each value below the difference would stand beside the wrong label.
    EXPECT_EQ(lines(PlayerPlanes::GetPlaneParamLabels()) + 1, lines(adv));

    SetMode(false);
    // With no owned plane the column is built from the body alone, as for a plane seen in the
    // shop.
    const std::string basic = PlayerPlanes::GetPlaneParamText(body, nullptr);
    EXPECT_EQ(basic.find("°\n"), std::string::npos) << "no climb in basic mode";
    EXPECT_EQ(basic.substr(basic.size() - 2), "\n\n") << "no fuel in basic mode";
    EXPECT_EQ(lines(PlayerPlanes::GetPlaneParamLabels()) + 1, lines(basic));
    EXPECT_EQ(PlayerPlanes::GetPlaneParamText(nullptr, nullptr), "");
}

TEST_F(HangarTest, TheUpgradePercentageCountsTheShopsRows) {
    auto owned = Player::AddStartPlane(kFighter, 0);
    struct Case {
        bool advanced;
        std::array<int32_t, 6> levels;
        std::string shown;
    };
    // Five rows of five levels make 25 in advanced mode, as this plane has no 20 mm gun. Basic
    // mode adds the crew's five: 1 of 30 is 3.3 and shows as 3, and 25 of 30 is 83.3 and shows as
    // 83.
    const Case cases[] = {
        {true, {0, 0, 0, 0, 0, 0}, "0%"},
        {true, {1, 0, 0, 0, 0, 0}, "4%"},     // 1 of 25 levels
        {true, {5, 5, 5, 5, 5, 5}, "100%"},   // the 20 mm row is not counted
        {true, {0, 0, 0, 0, 5, 0}, "0%"},
        {false, {1, 0, 0, 0, 0, 0}, "3%"},    // 1 of 30 with the crew row
        {false, {5, 5, 5, 5, 0, 5}, "83%"},   // the crew level of a fresh pilot is 0
    };
    for (const Case& c : cases) {
        SetMode(c.advanced);
        owned->upgrades = c.levels;
        EXPECT_EQ(PlayerPlanes::GetPlaneUpgradeProgress(owned.get()), c.shown) << c.shown;
    }
    // No plane is a valid argument and reads as nothing upgraded.
    EXPECT_EQ(PlayerPlanes::GetPlaneUpgradeProgress(nullptr), "0%");
}

TEST_F(HangarTest, WeaponTypeNamesByTheMissilesKind) {
    struct Case {
        eMissileModel model;
        const char* key;
    };
    // No missile at all still gets a name, the plain rocket's.
    for (const Case& c : {Case{eMissileModel::bomb_gravity_GBU_12_Paveway, "tBomb"}, Case{eMissileModel::rocket_unguided_generic_container, "tRocketGround"},
                          Case{eMissileModel::none, "tRocket"}})
        EXPECT_EQ(PlayerPlanes::GetLoadoutMissileTypeName(c.model), Text(c.key));
}

TEST_F(HangarTest, RemoteFactorsAreTakenOnlyWhenTheyAreSensible) {
    struct Case {
        const char* value;
        float factor;
        bool error;
    };
    // A factor must be above 0 and at most 10, so 10 passes and 10.5 does not. A refused value
    // leaves the factor that was there before.
    const Case cases[] = {{"1.5", 1.5f, false}, {"10", 10.0f, false}, {"NaN", 1.5f, true}, {"Infinity", 1.5f, true},
                          {"-2", 1.5f, true},   {"0", 1.5f, true},    {"10.5", 1.5f, true}};
    GameConfig::HaveConfigValue("");  // the built-in config is read once, before the test's values
    for (const Case& c : cases) {
        // Put back in each round; otherwise a refused value would show the 10 accepted earlier.
        PlayerPlanes::priceMultiply1_basicMode = 1.5f;
        // The -5 is wrong in each row, so one error is expected even beside a good factor and two
        // beside a bad one.
        GameConfig::configValues = {{"priceMultiply1_basicMode", c.value}, {"tutorialFreePlaneMaxPrice_basicMode", "-5"}};
        LogCapture log;
        PlayerPlanes::ReadRemoteConfig();
        EXPECT_FLOAT_EQ(PlayerPlanes::priceMultiply1_basicMode, c.factor) << c.value;
        int errors = 0;
        for (const LogLine& l : log.Lines()) errors += l.level == LogLevel::Error;
        EXPECT_EQ(errors, c.error ? 2 : 1) << c.value << ": the negative free-plane price is refused too";
        EXPECT_EQ(PlayerPlanes::tutorialFreePlaneMaxPrice_basicMode, 230);
    }
    // Basic-mode prices never come out negative or undefined.
    SetMode(false);
    // An infinite factor, had it been taken, would reach the Hellcat's price read below.
    GameConfig::configValues = {{"priceMultiply2_basicMode", "Infinity"}};
    PlayerPlanes::ReadRemoteConfig();
    auto t = Template::Load("PLAYER_PLANES/As__F6F_Hellcat");
    auto body = t->Read<PlaneBody>();
    EXPECT_GT(body->GetPrice(), 0);
}

TEST_F(HangarTest, ShopBrowsingSkipsOwnedAndEmptyEntriesAndStopsAfterOneLap) {
    Player::AddStartPlane(kFighter, 0);
    StartScreen();
    auto first = PlayerPlanes::GetShopPlane(2);
    screen_->StartPlaneShop(first.get());
    EXPECT_EQ(screen_->sIndex, 2);
    screen_->ShowNextShopPlane();
    EXPECT_EQ(screen_->sIndex, 3);
    // From 3 the search wraps to 0, which is owned, and 1, which is empty, and stops at 2. Going
    // back from 2 it passes the same two and ends at 3.
    screen_->ShowNextShopPlane();
    EXPECT_EQ(screen_->sIndex, 2) << "the owned Wildcat and the empty entry are stepped over";
    screen_->ShowPrewShopPlane();
    EXPECT_EQ(screen_->sIndex, 3);
    ASSERT_TRUE(PlayerPlanes::planeBody);
    EXPECT_EQ(PlayerPlanes::planeBody->gameObject()->name(), "Ab__SBD_Dauntless");

    // Every template owned: the selection stays.
    Player::structures[static_cast<size_t>(eBuilding::hangar)] = 3;
    for (const char* id : {"As__F6F_Hellcat", "Ab__SBD_Dauntless"}) Player::AddStartPlane(id, 0);
    // With nothing left to offer the search has to give up after one lap; a loop that waited for a
    // match would never end.
    screen_->ShowNextShopPlane();
    EXPECT_EQ(screen_->sIndex, 3);
    screen_->ShowPrewShopPlane();
    EXPECT_EQ(screen_->sIndex, 3);
    screen_->EndPlaneShop();
    EXPECT_FALSE(screen_->inShop);
    EXPECT_EQ(PlayerPlanes::playerPlane, Player::planes.back()) << "the newest owned plane";
}

TEST_F(HangarTest, BuyingAPlane) {
    Player::AddStartPlane(kFighter, 0);
    StartScreen();
    auto hellcat = PlayerPlanes::GetShopPlane(2);
    // The price is read from the template, so the test holds when prices are tuned.
    const int price = hellcat->Read<PlaneBody>()->GetPrice();

    // One gold short is the closest amount that must be refused.
    Gold(price - 1);
    screen_->StartPlaneShop(hellcat.get());
    screen_->TryPurchasePlane();
    EXPECT_EQ(Shown(), Text("t_NotEnoughGoldToBuyPlane"));
    EXPECT_EQ(Player::GetPlanesCount(), 1);

    // The 7 left over afterwards proves that exactly the price was taken.
    Gold(price + 7);
    screen_->TryPurchasePlane();
    ASSERT_EQ(Player::GetPlanesCount(), 2);
    EXPECT_EQ(Player::GetGold(), 7);
    const auto bought = Player::planes.back();
    EXPECT_EQ(bought->templateID, "As__F6F_Hellcat");
    EXPECT_EQ(PlayerPlanes::playerPlane, bought);
    EXPECT_FALSE(bought->HasPilots()) << "an advanced-mode plane comes without a crew";
    EXPECT_EQ(bought->HP, bought->GetMaxHP());
    EXPECT_EQ(Shown(), Trl::GetFormat("t_PlanePurchased", bought->GetPlaneName()));

    // Three planes per hangar.
    Player::AddStartPlane("Ab__SBD_Dauntless", 0);
    // Plenty of gold leaves the full hangar as the only reason to refuse, and the unchanged amount
    // shows that room is checked before payment.
    Gold(100000);
    screen_->StartPlaneShop(PlayerPlanes::GetShopPlane(3).get());
    screen_->TryPurchasePlane();
    EXPECT_EQ(Shown(), Text("t_NotEnoughHangars"));
    EXPECT_EQ(Player::GetPlanesCount(), 3);
    EXPECT_EQ(Player::GetGold(), 100000);
}

TEST_F(HangarTest, TheTutorialsPlaneIsFreeArrivesInReserveAndSaysNothing) {
    Player::AddStartPlane(kFighter, 0);
    StartScreen();
    Tutorial::SetStep(33);
    // With no gold at all, a charge of any size would stop the purchase.
    Gold(0);
    screen_->StartPlaneShop(PlayerPlanes::GetShopPlane(3).get());
    // The price limit for the free plane belongs to basic mode. This career is in advanced mode,
    // where even 100000 is free.
    EXPECT_TRUE(PlayerPlanes::IsFreePlanePurchaseNow(100000));
    screen_->TryPurchasePlane();
    ASSERT_EQ(Player::GetPlanesCount(), 2);
    EXPECT_EQ(Player::planes.back()->state, static_cast<int>(ePlaneState::stayInBase));
    EXPECT_EQ(Player::GetGold(), 0);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(Tutorial::GetStep(), 34) << "two planes: the tutorial goes on";
    // At step 34 a price of 0 no longer makes a plane the tutorial's gift.
    EXPECT_FALSE(PlayerPlanes::IsFreePlanePurchaseNow(0)) << "only at step 33";
}

TEST_F(HangarTest, RepairNeedsAFreeWorkshopAndSilver) {
    auto owned = Player::AddStartPlane(kFighter, 0);
    StartScreen();
    owned->SetMissionHP(60);
    ASSERT_EQ(owned->state, static_cast<int>(ePlaneState::damaged));
    // Read after the damage, since the cost comes from it.
    const int cost = owned->RepairCost();
    Gold(0);
    // Adding the difference sets the silver to an exact amount, here 5 more than the repair costs.
    Player::AddSilver(cost + 5 - Player::GetSilver());

    // As many repairs done as there are workshops means none is free. The silver would be enough,
    // so the message can only come from the workshops.
    Player::repairsDone = Player::structures[static_cast<size_t>(eBuilding::workshop)];
    screen_->ChangePlaneState();
    EXPECT_EQ(Shown(), Text("t_NoFreeWorkshops"));
    EXPECT_EQ(owned->state, static_cast<int>(ePlaneState::damaged));

    Player::repairsDone = 0;
    // Now a workshop is free but 5 silver are lacking, so the other refusal shows alone.
    Player::AddSilver(-10);
    screen_->ChangePlaneState();
    EXPECT_EQ(Shown(), Text("t_NoSilverForRepairs"));

    Player::AddSilver(10);
    screen_->ChangePlaneState();
    EXPECT_EQ(Shown(), Text("t_MechanicPlaneRepaired"));
    // A repaired plane goes to the reserve; the player has to set it to fly himself.
    EXPECT_EQ(owned->state, static_cast<int>(ePlaneState::stayInBase));
    EXPECT_EQ(owned->HP, owned->GetMaxHP());
    EXPECT_EQ(Player::GetSilver(), 5);
    EXPECT_EQ(Player::repairsDone, 1);
}

TEST_F(HangarTest, StatesAndTheOneDefaultPlane) {
    auto a = Player::AddStartPlane(kFighter, 0);
    auto b = Player::AddStartPlane("As__F6F_Hellcat", 0);
    StartScreen();
    // Set to fly -> reserve clears the default; reserve -> set to fly.
    a->isDefaultPlane = true;
    screen_->ChangePlaneState();
    EXPECT_EQ(a->state, static_cast<int>(ePlaneState::stayInBase));
    EXPECT_FALSE(a->isDefaultPlane);
    screen_->ChangePlaneState();
    EXPECT_EQ(a->state, static_cast<int>(ePlaneState::fly));
    // The switch works on the plane shown, a at this point and b after the step to the next one.
    screen_->OnSwitchIsDefaultPlane();
    screen_->ShowNextPlane();
    EXPECT_EQ(PlayerPlanes::playerPlane, b);
    // Making b the default takes the mark from a, so there is at most one.
    screen_->OnSwitchIsDefaultPlane();
    EXPECT_TRUE(b->isDefaultPlane);
    EXPECT_FALSE(a->isDefaultPlane);
    // A second press clears the mark, so a career may also have no default plane.
    screen_->OnSwitchIsDefaultPlane();
    EXPECT_FALSE(b->isDefaultPlane);

    // A plane with an empty seat is not set to fly.
    b->state = static_cast<int>(ePlaneState::stayInBase);
    b->SetPilot(0, -1);
    screen_->ChangePlaneState();
    EXPECT_EQ(Shown(), Text("t_NoPilots"));
    EXPECT_EQ(b->state, static_cast<int>(ePlaneState::stayInBase));
    // Browsing by ready planes skips it.
    screen_->ShowNextReadyToFlyPlane(1);
    // b is shown and not ready, so the step goes on to a. Plain browsing, used next, stops at b
    // regardless.
    EXPECT_EQ(PlayerPlanes::playerPlane, a);
    screen_->ShowPrewPlane();
    EXPECT_EQ(PlayerPlanes::playerPlane, b);
}

// ---- upgrades ----

TEST_F(HangarTest, UpgradePricesByLevelAndMode) {
    struct Case {
        bool advanced;
        int level, silver, gold;
    };
    // The level is the one held before buying. Levels 0 to 2 cost 50 silver plus 20 a level,
    // levels 3 and 4 cost 5 gold times the level. Basic mode also takes a tenth of the silver
    // price in gold, so level 2 costs 90 silver and 9 gold.
    const Case cases[] = {{true, 0, 50, 0},  {true, 1, 70, 0},  {true, 2, 90, 0},  {true, 3, 0, 15}, {true, 4, 0, 20},
                          {false, 0, 50, 5}, {false, 1, 70, 7}, {false, 2, 90, 9}, {false, 3, 0, 15}, {false, 4, 0, 20}};
    for (const Case& c : cases) {
        SetMode(c.advanced);
        EXPECT_EQ(UpgradeBuyWindow::UseGold(c.level), !c.advanced || c.level > 2) << c.level;
        EXPECT_EQ(UpgradeBuyWindow::PriceSilver(c.level), c.silver) << c.level;
        EXPECT_EQ(UpgradeBuyWindow::PriceGold(c.level), c.gold) << c.level;
    }
}

TEST_F(HangarTest, BuyingUpgradesPaysAndRefusesWithoutChange) {
    auto owned = Player::AddStartPlane(kFighter, 0);
    GameObject* model = Template::Instantiate(std::string("PLAYER_PLANES/") + kFighter);
    PlaneBody* body = model->GetComponent<PlaneBody>();
    const int engine = static_cast<int>(eUpgrade::enginePower);
    owned->upgrades = std::array<int32_t, 6>{2, 0, 0, 0, 0, 0};
    // Exactly the price of the step from level 2 to 3, so nothing may remain.
    Player::AddSilver(90 - Player::GetSilver());
    Gold(14);
    EXPECT_TRUE(UpgradeBuyWindow::Buy(engine, *owned, body));
    EXPECT_EQ(Player::GetSilver(), 0);
    EXPECT_EQ(owned->GetUpgrade(engine), 3);
    EXPECT_FALSE(UpgradeBuyWindow::Buy(engine, *owned, body)) << "level 3 costs 15 gold";
    EXPECT_EQ(Shown(), Text("t_NotEnoughGold"));
    EXPECT_EQ(Player::GetGold(), 14);
    EXPECT_EQ(owned->GetUpgrade(engine), 3);
    // Level 5 is the top. The gold is raised as well, so lack of money cannot be the reason for
    // the refusal.
    owned->upgrades->at(static_cast<size_t>(engine)) = 5;
    Gold(1000);
    EXPECT_FALSE(UpgradeBuyWindow::Buy(engine, *owned, body)) << "the top level";
    EXPECT_EQ(Player::GetGold(), 1000);

    // The tutorial pays for its first upgrade.
    Tutorial::SetStep(55);
    // There is no silver left, so success means that the tutorial takes no payment at this step.
    EXPECT_TRUE(UpgradeBuyWindow::Buy(static_cast<int>(eUpgrade::handling), *owned, body));
    EXPECT_EQ(Player::GetSilver(), 0);
    Tutorial::SetStep(100);
    // Handling stands at level 1 after the free step; the next one costs 70 silver again.
    EXPECT_FALSE(UpgradeBuyWindow::Buy(static_cast<int>(eUpgrade::handling), *owned, body));
    EXPECT_EQ(Shown(), Text("t_NoSilver"));
    // No 20 mm gun on this plane: that upgrade does nothing.
    EXPECT_FALSE(UpgradeBuyWindow::Applies(static_cast<int>(eUpgrade::cannonAmmp20mm), body));
}

TEST_F(HangarTest, UpgradeRowsShowCurrentAndNextValues) {
    auto owned = Player::AddStartPlane(kFighter, 0);
    GameObject* model = Template::Instantiate(std::string("PLAYER_PLANES/") + kFighter);
    PlaneBody* body = model->GetComponent<PlaneBody>();
    // The level is passed in and not taken from the plane, which is still at 0: 120 HP and two
    // steps of 10 give 140.
    const std::string armor = UpgradeBuyWindow::Description(static_cast<int>(eUpgrade::armor), 2, body, owned.get());
    EXPECT_EQ(armor, Text("tUpgradeD_3") + "\n" + Text("tCurrentValue") + " 140\n" + Text("tNextUpgrade") + " +10");
    // Five levels of 200 m make the 1000 m added to the body's own range.
    const std::string top = UpgradeBuyWindow::Description(static_cast<int>(eUpgrade::radarRange), 5, body, owned.get());
    EXPECT_EQ(top, Text("tUpgradeD_1") + "\n" + Text("tCurrentValue") + " " + std::to_string(body->GetRadarRange() + 1000) + "m")
        << "no next step at the top";
    SetMode(false);
    EXPECT_EQ(UpgradeBuyWindow::Description(static_cast<int>(eUpgrade::enginePower), 0, body, owned.get()).substr(0, Text("tUpgradeD_0_basicMode").size()),
              Text("tUpgradeD_0_basicMode"));
    // The value one past the last plane upgrade stands for the crew row that basic mode adds.
    const std::string crew = UpgradeBuyWindow::Description(static_cast<int>(eUpgrade::num), 0, body, owned.get());
    EXPECT_NE(crew.find("<color=#66FF84>"), std::string::npos);
    EXPECT_NE(crew.find(Trl::GetFormat("tSkill_0_V", Pilot::GetSkillDisplayValue(0, 1))), std::string::npos);
}

// ---- pilots ----

TEST_F(HangarTest, CandidateBatchesRepeatTheirSkillOrder) {
    std::set<size_t> sizes;
    for (int seed = 1; seed <= 30; ++seed) {
        // Fixed seeds make the batches repeatable; thirty of them are enough to meet each size.
        Random::InitState(seed);
        MenuPilots::InitPilotsToRecruit();
        const auto& batch = MenuPilots::pilotsToRecruit;
        sizes.insert(batch.size());
        ASSERT_GE(batch.size(), 4u);
        ASSERT_LE(batch.size(), 6u);
        // The order is repeated along the batch, so the fifth candidate, index 4, has skill 1
        // again. Skill 2, the gunner's, is not offered.
        const int order[] = {0, 1, 3};
        for (size_t i = 0; i < batch.size(); ++i) {
            const int skill = order[i % 3];
            EXPECT_TRUE(batch[i]->IsForRecruit());
            EXPECT_GE(batch[i]->GetSkill(skill), 1);
            EXPECT_LE(batch[i]->GetSkill(skill), 3);
            EXPECT_EQ(MenuPilots::ActiveSkill(*batch[i]), skill);
        }
    }
    EXPECT_EQ(sizes.size(), 3u) << "4, 5 and 6 all occur";
}

TEST_F(HangarTest, RecruitingNeedsGoldAndRoomInTheBarracks) {
    Player::AddStartPlane(kFighter, 0);
    MenuPilots::InitPilotsToRecruit();
    // A copy of the shared pointer, needed because recruiting empties the slot in the list.
    auto c = MenuPilots::pilotsToRecruit[0];
    const int price = c->RecruitPrice();
    Player::structures[static_cast<size_t>(eBuilding::barracks)] = 2;
    while (Player::GetPilotsCount() < 10) Player::CreateAndAddPilot(ePilotSkill::fighterPilot);
    // Two barracks hold ten pilots, five each, and are full now. The gold is ample, so only the
    // room can stop the recruiting.
    Gold(price + 100);
    EXPECT_FALSE(MenuPilots::Recruit(c));
    EXPECT_EQ(Shown(), Text("t_NotEnoughBarracks"));
    EXPECT_EQ(Player::GetGold(), price + 100);
    Player::structures[static_cast<size_t>(eBuilding::barracks)] = 3;
    // The third barracks has made room, which leaves the one lacking gold as the reason.
    Gold(price - 1);
    EXPECT_FALSE(MenuPilots::Recruit(c));
    EXPECT_EQ(Shown(), Text("t_NotEnoughGold"));
    Gold(price);
    ASSERT_TRUE(MenuPilots::Recruit(c));
    EXPECT_EQ(Player::GetGold(), 0);
    EXPECT_FALSE(c->IsForRecruit());
    // The recruit is added behind the ten others, so the indexes kept in planes' seats stay right.
    EXPECT_EQ(Player::GetPilotIndex(c.get()), 10);
    EXPECT_EQ(MenuPilots::pilotsToRecruit[0], nullptr);
    // The last candidate gone, the next rebuild makes a new batch.
    for (auto& s : MenuPilots::pilotsToRecruit) s = nullptr;
    auto* screen = GameObject::Create("Pilots")->AddComponent<MenuPilots>();
    // No candidate is left, so this rebuild has to draw a new batch.
    screen->Rebuild(true);
    EXPECT_TRUE(MenuPilots::HasCandidates());
}

TEST_F(HangarTest, TrainingPricesAndTheFullyTrainedPilot) {
    Player::AddStartPlane(kFighter, 0);
    Pilot& p = *Player::GetPilot(0);
    struct Case {
        int level, trainingCosts, price;
    };
    // From level 1 on a step costs 20 times the level plus 20, less 5 percent for each level of
    // the cost skill: level 3 gives 80, less 10 percent is 72, and level 5 gives 120, less a
    // quarter is 90. Learning from 0 costs 200, and 0 at level 6 means that nothing is left to
    // train.
    for (const Case& c : {Case{0, 0, 200}, Case{1, 0, 40}, Case{3, 2, 72}, Case{5, 5, 90}, Case{6, 0, 0}}) {
        p.skills = {c.level, 0, 0, 0};
        if (c.level == 0) p.skills = {0, 0, 0, 0};
        Player::skills[static_cast<size_t>(eSkills::trainingCosts)] = c.trainingCosts;
        EXPECT_EQ(MenuPilots::TrainPrice(p), c.price) << c.level;
    }
    Player::skills[static_cast<size_t>(eSkills::trainingCosts)] = 0;
    p.skills = {6, 0, 0, 0};
    Player::AddSilver(1000);
    const int silver = Player::GetSilver();
    // The price of a fully trained pilot is 0, so a check of the silver alone would let this
    // through.
    EXPECT_FALSE(MenuPilots::Train(p));
    EXPECT_EQ(Player::GetSilver(), silver);
    p.skills = {2, 0, 0, 0};
    EXPECT_TRUE(MenuPilots::Train(p));
    EXPECT_EQ(p.GetSkill(0), 3);
    EXPECT_EQ(Player::GetSilver(), silver - 60);
}

TEST_F(HangarTest, ATrainCardOpensTheTrainingWindowWhoseCardTrainsAndTheScreenRefreshesItOnReturn) {
    Player::AddStartPlane(kFighter, 0);
    std::shared_ptr<Pilot> pilot = Player::pilots[0];
    pilot->skills = {1, 0, 0, 0};
    Player::cash[static_cast<size_t>(eCash::silver)] = 100;
    // A card with its value text and a button, as the scene makes them.
    auto card = [](GameObject* parent, const char* name) {
        GameObject* go = GameObject::Create(name, parent ? parent->transform() : nullptr);
        auto* c = go->AddComponent<PilotInfoTag>();
        c->tmL = Handle<TextMesh>(GameObject::Create("Value", go->transform())->AddComponent<TextMesh>());
        c->button = Handle<GameObject>(GameObject::Create("Button", go->transform()));
        return c;
    };
    GameObject* screenGo = GameObject::Create("Pilots");
    auto* nav = screenGo->AddComponent<ControllerSelectionWindow>();
    auto* screen = screenGo->AddComponent<MenuPilots>();
    GameObject* window = GameObject::Create("Training");
    PilotInfoTag* own = card(window, "Card");
    // The window starts closed, so finding it open later is the work of the click.
    window->SetActive(false);
    screen->trainWindow = Handle<GameObject>(window);
    PilotInfoTag* listed = card(screenGo, "PilotTag0");
    listed->parentWnd = Handle<MenuPilots>(screen);
    // Lets the components start before they are used.
    RunFrames(1);

    // Assign and recruit cards do their own work; only a train card opens the window.
    for (auto m : {MenuPilots::eMode::Assign, MenuPilots::eMode::Recruit}) {
        // StartTraining returning false leaves the click to the card's own work.
        screen->mode = m;
        EXPECT_FALSE(screen->StartTraining(listed, pilot));
        EXPECT_FALSE(window->activeSelf());
        EXPECT_TRUE(screenGo->activeSelf());
    }
    screen->mode = MenuPilots::eMode::Train;
    listed->SetMode(MenuPilots::eMode::Train, MenuPilots::eMode::Train);
    listed->SetPilot(pilot);
    const std::string before = listed->tmL->text();
    // In the list a train card pays nothing: it gives its pilot to the window's card, opens the
    // window and hides the screen.
    listed->Click();
    EXPECT_TRUE(window->activeSelf());
    EXPECT_FALSE(screenGo->activeSelf());
    EXPECT_EQ(screen->buttonOpenedTraining.get(), listed);
    EXPECT_EQ(nav->oneTimeFirstSelected.get(), listed->button.get()) << "a gamepad comes back to the card";
    EXPECT_EQ(own->pilot, pilot);
    EXPECT_EQ(pilot->GetSkill(0), 1) << "opening costs nothing";
    EXPECT_EQ(Player::GetSilver(), 100);

    // The same click on the window's card trains, because it is not a card of the list.
    own->Click();
    EXPECT_EQ(pilot->GetSkill(0), 2);
    EXPECT_EQ(Player::GetSilver(), 100 - 40) << "20 x level + 20 at level 1";
    EXPECT_EQ(own->tmL->text(), Trl::GetFormat("tSkill_0_V", Pilot::GetSkillDisplayValue(0, 2)));
    EXPECT_EQ(listed->tmL->text(), before) << "the screen's card waits for the return";

    window->SetActive(false);
    // Activating the screen again is what refreshes the card that opened the window. Both cards
    // then show the new value, and the remembered card is let go.
    screenGo->SetActive(true);
    EXPECT_EQ(listed->tmL->text(), own->tmL->text());
    EXPECT_EQ(screen->buttonOpenedTraining.get(), nullptr);
    EXPECT_FALSE(screen->fillPilots) << "only the card is refreshed, the list is not rebuilt";
}

TEST_F(HangarTest, SeatingAPilotKeepsToThePlanesSeats) {
    auto fighter = Player::AddStartPlane(kFighter, 0);
    auto bomber = Player::AddStartPlane(kBomber, 0);
    // Seat 4 is the last of the bomber's five and has no counterpart in the fighter.
    Pilot& p = *Player::GetPilot(bomber->GetPilotID(4));
    // A seat remembered from the bomber is refused on the one-seat fighter.
    LogCapture log;
    // A refusal has to come before the pilot is taken from his old seat, or he would end up in
    // neither plane.
    EXPECT_FALSE(MenuPilots::AssignToSeat(p, *fighter, 4));
    EXPECT_EQ(fighter->pilotsI.size(), 1u) << "the seat list does not grow";
    EXPECT_EQ(bomber->GetPilotID(4), Player::GetPilotIndex(&p)) << "the pilot stays where he sat";
    EXPECT_FALSE(log.Lines().empty());
    // A real seat moves the pilot.
    fighter->SetPilot(0, -1);
    ASSERT_TRUE(MenuPilots::AssignToSeat(p, *fighter, 0));
    EXPECT_EQ(fighter->GetPilotID(0), Player::GetPilotIndex(&p));
    // A pilot sits in one place only, so the old seat is emptied with -1 when he moves.
    EXPECT_EQ(bomber->GetPilotID(4), -1);
    // A wounded pilot stays in hospital.
    Pilot& hurt = *Player::GetPilot(bomber->GetPilotID(0));
    hurt.state = Pilot::wounded;
    // The wound is checked first: the man already in the seat must not be put out for one who
    // cannot fly.
    EXPECT_FALSE(MenuPilots::AssignToSeat(hurt, *fighter, 0));
    EXPECT_EQ(fighter->GetPilotID(0), Player::GetPilotIndex(&p));
}

TEST_F(HangarTest, TheAssignListHoldsFitPilotsNotInTheShownPlane) {
    auto fighter = Player::AddStartPlane(kFighter, 0);
    auto bomber = Player::AddStartPlane(kBomber, 0);
    const int spare = Player::CreateAndAddPilot(ePilotSkill::fighterPilot);
    const int hurt = Player::CreateAndAddPilot(ePilotSkill::fighterPilot);
    Player::GetPilot(hurt)->state = Pilot::wounded;
    Tutorial::SetStep(100);
    MenuPilots::InitPilotsToRecruit();
    const auto list = MenuPilots::ListedPilots(MenuPilots::eMode::Assign, 0, fighter.get());
    std::vector<Pilot*> roster, candidates;
    // Pilots of the career and candidates for recruiting share one list, so they are parted before
    // the order and the conditions are checked.
    for (Pilot* p : list) (p->IsForRecruit() ? candidates : roster).push_back(p);
    EXPECT_EQ(roster.front(), Player::GetPilot(spare)) << "ready pilots first";
    for (Pilot* p : roster) {
        EXPECT_GT(p->GetSkill(0), 0);
        // Only the crew of the shown plane is kept out; this does not forbid a man seated in the
        // bomber.
        EXPECT_NE(Player::GetPlayerPlaneWithPilot(p), fighter.get());
        EXPECT_FALSE(p->IsWounded());
    }
    for (Pilot* p : candidates) EXPECT_GT(p->GetSkill(0), 0);
    EXPECT_EQ(list.size(), roster.size() + candidates.size());
    EXPECT_EQ(std::count(list.begin(), list.end(), Player::GetPilot(hurt)), 0);
    // Train mode lists the wounded last.
    const auto train = MenuPilots::ListedPilots(MenuPilots::eMode::Train, 0, fighter.get());
    // Candidates are in the list too, so the last career pilot has to be searched for instead of
    // taking the last entry.
    size_t lastRoster = 0;
    for (size_t i = 0; i < train.size(); ++i)
        if (!train[i]->IsForRecruit()) lastRoster = i;
    EXPECT_EQ(train[lastRoster], Player::GetPilot(hurt));
    (void)bomber;
}

// Nobody is made or trained as a gunner: a gunner's seat takes a fighter pilot (its skill when made).
TEST_F(HangarTest, AGunnersSeatTakesAFighterPilot) {
    // The rule works one way: a gunner's seat takes skill 0 or skill 2, while a fighter's seat
    // does not take skill 2. A pilot without any skill fits neither.
    struct Case {
        std::vector<int32_t> skills;
        ePilotSkill seat;
        bool fits;
    } cases[] = {
        {{2, 0, 0, 0}, ePilotSkill::gunner, true},        {{0, 0, 1, 0}, ePilotSkill::gunner, true},
        {{0, 3, 0, 0}, ePilotSkill::gunner, false},       {{0, 0, 0, 1}, ePilotSkill::gunner, false},
        {{2, 0, 0, 0}, ePilotSkill::bomberPilot, false},  {{2, 0, 0, 0}, ePilotSkill::fighterPilot, true},
        {{0, 0, 1, 0}, ePilotSkill::fighterPilot, false}, {{0, 0, 0, 0}, ePilotSkill::gunner, false},
    };
    for (const Case& c : cases) {
        Pilot p;
        p.skills = c.skills;
        EXPECT_EQ(p.FitsSeat(c.seat), c.fits) << c.skills[0] << c.skills[1] << c.skills[2] << c.skills[3] << " in seat "
                                              << static_cast<int>(c.seat);
    }
    // The pilots screen offers a free fighter pilot for the seat, and the tutorial counts on it.
    auto fighter = Player::AddStartPlane(kFighter, 0);
    const int bomberPilot = Player::CreateAndAddPilot(ePilotSkill::bomberPilot);
    // The only fighter pilot so far sits in the fighter, and the free man is a bomber pilot, so
    // nobody can be offered.
    EXPECT_EQ(Player::GetFreePilotForSeat(ePilotSkill::gunner), nullptr);
    const int spare = Player::CreateAndAddPilot(ePilotSkill::fighterPilot);
    EXPECT_EQ(Player::GetFreePilotForSeat(ePilotSkill::gunner), Player::GetPilot(spare));
    Tutorial::SetStep(100);
    MenuPilots::InitPilotsToRecruit();
    const auto list = MenuPilots::ListedPilots(MenuPilots::eMode::Assign, static_cast<int>(ePilotSkill::gunner), fighter.get());
    EXPECT_EQ(std::count(list.begin(), list.end(), Player::GetPilot(spare)), 1);
    EXPECT_EQ(std::count(list.begin(), list.end(), Player::GetPilot(bomberPilot)), 0);
    int candidates = 0;
    for (const Pilot* p : list) {
        EXPECT_GT(p->GetSkill(static_cast<int>(ePilotSkill::fighterPilot)), 0);
        candidates += p->IsForRecruit();
    }
    EXPECT_GT(candidates, 0) << "fighter candidates too";
}

// The tutorial's hand on the pilots screen: when seating, the first ready pilot who fits an empty seat of
// the second plane; when recruiting, the first candidate for an empty seat no free pilot fits; else the
// first candidate; without one it stays where it is.
TEST_F(HangarTest, ThePilotsScreensHandGoesToTheCardTheTutorialWants) {
    Player::AddStartPlane(kFighter, 0);
    auto second = Player::AddStartPlane("Ab__SBD_Dauntless", 0);
    ASSERT_EQ(second->GetPilotTypes(), (std::vector<ePilotSkill>{ePilotSkill::bomberPilot, ePilotSkill::gunner}));
    for (const auto& plane : Player::planes)
        for (size_t s = 0; s < plane->GetPilotTypes().size(); ++s) plane->SetPilot(static_cast<int>(s), -1);
    // The seats were emptied before this, as their indexes would otherwise point into a roster
    // that is gone.
    Player::pilots.clear();
    // He fits neither seat of the second plane, so he is the card that the hand has to pass over.
    Pilot* bombardier = Player::GetPilot(Player::CreateAndAddPilot(ePilotSkill::bombardier));
    // Candidates are not in the career's roster. The shared pointers below keep them alive while
    // the cases hold plain pointers.
    auto candidate = [](ePilotSkill s) {
        auto p = std::make_shared<Pilot>();
        p->Init(s, false);
        p->SetForRecruit(true);
        return p;
    };
    const auto fighterC = candidate(ePilotSkill::fighterPilot), bomberC = candidate(ePilotSkill::bomberPilot);
    // The card is the position in the listed order, counted from 0, and -1 means that the hand
    // stays.
    struct Case {
        int step;
        std::vector<Pilot*> listed;
        int card;
    };
    auto run = [](const char* what, const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            Tutorial::SetStep(c.step);
            EXPECT_EQ(MenuPilots::TutorialHandCard(c.listed), c.card) << what << ", step " << c.step;
        }
    };
    // Both seats are empty. At step 34 a fighter candidate will do for the gunner's seat, so
    // whichever candidate comes first is chosen. At step 35 no career pilot fits, which leaves the
    // first candidate as well.
    run("nobody to seat", {{34, {bombardier, fighterC.get(), bomberC.get()}, 1},
                           {34, {bombardier, bomberC.get(), fighterC.get()}, 1},
                           {35, {bombardier, bomberC.get(), fighterC.get()}, 1},
                           {100, {bombardier, fighterC.get()}, 1},
                           {34, {bombardier}, -1},
                           {35, {}, -1}});
    // Now a free pilot covers the gunner's seat. Step 34 passes over the fighter candidate at 2
    // for the bomber pilot at 3, step 35 points at the free pilot himself at 1, and step 100 takes
    // the first candidate.
    Pilot* fighter = Player::GetPilot(Player::CreateAndAddPilot(ePilotSkill::fighterPilot));
    run("a free fighter pilot for the gunner's seat",
        {{34, {bombardier, fighter, fighterC.get(), bomberC.get()}, 3},
         {35, {bombardier, fighter, fighterC.get(), bomberC.get()}, 1},
         {100, {bombardier, fighter, fighterC.get(), bomberC.get()}, 2}});
    // Only the bomber pilot's seat is empty now, and the fighter pilot is no longer free, so step
    // 35 falls back to the first candidate at 2.
    second->SetPilot(1, Player::GetPilotIndex(fighter));
    run("the gunner seated", {{34, {bombardier, fighterC.get(), bomberC.get()}, 2},
                              {35, {bombardier, fighter, fighterC.get(), bomberC.get()}, 2}});
    // Without a second plane there is no seat to fill, and both steps take the first candidate.
    Player::planes.pop_back();
    run("one plane", {{34, {bombardier, bomberC.get(), fighterC.get()}, 1}, {35, {fighter, fighterC.get()}, 1}});
}

TEST_F(HangarTest, BaseSkillsCostExperienceUpToTheTop) {
    for (int level = 0; level <= 5; ++level) EXPECT_EQ(SkillButton::Price(level), level <= 4 ? 10 * level + 10 : 0) << level;
    const int s = static_cast<int>(eSkills::repairCosts);
    // The step from level 4 costs 10 times 4 plus 10, so 49 points are one too few and 50 leave
    // nothing over.
    Player::skills[static_cast<size_t>(s)] = 4;
    Player::AddExp(49 - Player::GetExp());
    EXPECT_FALSE(SkillButton::Learn(s));
    EXPECT_EQ(Shown(), Text("t_NotEnoughReputation"));
    Player::AddExp(1);
    EXPECT_TRUE(SkillButton::Learn(s));
    EXPECT_EQ(Player::Skill(eSkills::repairCosts), 5);
    EXPECT_EQ(Player::GetExp(), 0);
    Player::AddExp(1000);
    EXPECT_FALSE(SkillButton::Learn(s)) << "the top level";
    // The eleven skills have the indexes 0 to 10, so 11 is the first one that must be refused.
    EXPECT_FALSE(SkillButton::Learn(11)) << "no skill";
}

TEST_F(HangarTest, EveryPortraitLayerIsARealPicture) {
    // Steps of 7 keep changing the remainders by 4 and by 3, so the portraits cover each of the
    // four pilot skills, both ready and wounded.
    for (int seed = 1; seed < 200; seed += 7) {
        Pilot p;
        p.Init(static_cast<ePilotSkill>(seed % 4), false);
        // Set after Init, so that the pictures depend on the loop's seed alone.
        p.randomSeed = seed * 104729;
        p.state = seed % 3 == 0 ? Pilot::wounded : Pilot::ready;
        auto m = p.GetMaterial();
        ASSERT_TRUE(m);
        for (const char* layer : {"_MainTex", "_MainTex1", "_MainTex2", "_MainTex3", "_MainTex4", "_MainTex5", "_MainTex6", "_MainTex7"}) {
            auto t = m->GetTexture(layer);
            ASSERT_TRUE(t) << layer;
            EXPECT_EQ(t->width(), 64) << seed << " " << layer << ": a part picture, not the clear stand-in";
        }
        // The second call must return the same material, so drawing a portrait again does not
        // build it again.
        EXPECT_EQ(p.GetMaterial(), m) << "made once";
    }
}

// The road through the hangar windows on a career past the tutorial that owns one plane: buy a
// second plane, recruit a pilot and seat him, buy an engine upgrade; the mission books damage on
// both planes; after a restart the hangar shows the upgrade and the damage.
TEST_F(HangarTest, BuyRecruitSeatUpgradeBookAndRestart) {
    auto first = Player::AddStartPlane(kFighter, 0);
    Player::structures[static_cast<size_t>(eBuilding::barracks)] = 1;
    StartScreen();
    Gold(100000);
    screen_->StartPlaneShop(PlayerPlanes::GetShopPlane(2).get());
    screen_->TryPurchasePlane();
    ASSERT_EQ(Player::GetPlanesCount(), 2);
    screen_->EndPlaneShop();
    // Closing the shop shows the newest owned plane, which is the one just bought.
    const auto second = PlayerPlanes::playerPlane;
    ASSERT_EQ(second, Player::planes[1]);
    ASSERT_FALSE(second->HasPilots());

    auto* pilots = GameObject::Create("Pilots")->AddComponent<MenuPilots>();
    MenuPilots::InitPilotsToRecruit();
    // Copied before the click, since recruiting empties this slot.
    auto recruit = MenuPilots::pilotsToRecruit[0];  // a fighter pilot
    auto* card = GameObject::Create("Card")->AddComponent<PilotInfoTag>();
    card->parentWnd = Handle<MenuPilots>(pilots);
    card->SetMode(MenuPilots::eMode::Recruit, MenuPilots::eMode::Train);
    card->SetPilot(recruit);
    card->Click();
    ASSERT_GE(Player::GetPilotIndex(recruit.get()), 0);

    auto* seat = GameObject::Create("Seat")->AddComponent<PilotButton>();
    seat->SetType(0, false);
    // The seat is chosen first; the card clicked below then puts its pilot into that seat of the
    // plane shown.
    seat->Click();
    pilots->Assign();
    card->SetMode(MenuPilots::eMode::Assign, MenuPilots::eMode::Assign);
    card->Click();
    EXPECT_EQ(second->GetPilotID(0), Player::GetPilotIndex(recruit.get()));
    EXPECT_TRUE(second->HasPilots());

    // Exactly the price of the first engine level, so the purchase works only if nothing else is
    // charged.
    Player::AddSilver(50 - Player::GetSilver());
    auto* row = GameObject::Create("Row")->AddComponent<UpgradeBuyWindow>();
    row->SetUpgrade(static_cast<int>(eUpgrade::enginePower));
    RunFrames(1);
    row->Click();
    EXPECT_EQ(second->GetUpgrade(static_cast<int>(eUpgrade::enginePower)), 1);
    second->state = static_cast<int>(ePlaneState::fly);

    // The mission books what both planes brought back.
    first->SetMissionHP(70);
    second->SetMissionHP(second->GetMaxHP() - 40);
    Player::Save();
    const int secondHP = second->HP;

    // Emptied by hand, so the two planes found after Init can only come from the store.
    Player::planes.clear();
    Player::pilots.clear();
    Player::Init();
    ASSERT_EQ(Player::GetPlanesCount(), 2);
    const auto& back = Player::planes[1];
    EXPECT_EQ(back->templateID, "As__F6F_Hellcat");
    EXPECT_EQ(back->GetUpgrade(static_cast<int>(eUpgrade::enginePower)), 1);
    EXPECT_EQ(back->HP, secondHP);
    // The loaded pilot is another object than the recruit; the equal seed shows that he is the
    // same man.
    EXPECT_EQ(Player::GetPilot(back->GetPilotID(0))->randomSeed, recruit->randomSeed);
    PlayerPlanes::LoadPlane(1);
    // One level of 25, as on the Wildcat.
    EXPECT_EQ(PlayerPlanes::GetPlaneUpgradeProgress(PlayerPlanes::playerPlane.get()), "4%");
    const std::string values = PlayerPlanes::GetPlaneParamText(PlayerPlanes::planeBody.get(), PlayerPlanes::playerPlane.get());
    EXPECT_NE(values.find(std::to_string(secondHP) + "/" + std::to_string(back->GetMaxHP())), std::string::npos) << values;
    EXPECT_EQ(Player::planes[0]->state, static_cast<int>(ePlaneState::damaged));
}

}  // namespace
