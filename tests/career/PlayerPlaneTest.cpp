// Owned aircraft: seats, upgrades, full hit points with armour, the booking after a mission with its
// hurt draws, repair and fuel prices, and the save text.
#include <gtest/gtest.h>

#include "CareerTestSupport.h"
#include "career/PlaneColorSetup.h"

namespace {

using PlayerPlaneTest = CareerTest;

// Empties the profile first, so the new plane is slot 0 and its crew is numbered from pilot 0. The
// result is the same object the profile holds, so changes to it act on the career. Another call
// drops the earlier plane from the profile.
std::shared_ptr<PlayerPlane> Owned(const std::string& id) {
    Player::ResetValues();
    Player::planes.clear();
    Player::pilots.clear();
    return Player::AddStartPlane(id, -1);
}

TEST_F(PlayerPlaneTest, SeatsAndTheCrewLevelOfBasicMode) {
    auto b = Owned(kBomber);
    EXPECT_EQ(b->pilotsI, (std::vector<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(b->HasPilots());
    // A seat past the end grows the list; a negative one changes nothing.
    b->SetPilot(6, 9);
    // Five seats grow to seven, as seat 6 is the last one needed. Seat 5 in between is filled with
    // -1, which means nobody, so the crew is no longer complete.
    EXPECT_EQ(b->pilotsI.size(), 7u);
    EXPECT_EQ(b->GetPilotID(5), -1);
    EXPECT_FALSE(b->HasPilots());
    b->SetPilot(-1, 3);
    EXPECT_EQ(b->GetPilotID(-1), -1);
    EXPECT_EQ(b->GetPilotIndex(2), 2);
    b->RemovePilot(2);
    EXPECT_EQ(b->GetPilotID(2), -1);

    auto f = Owned(kFighter);
    struct Case {
        std::vector<int32_t> skills;
        int level;
    };
    for (const Case& c : {Case{{1, 0, 0, 0}, 0}, Case{{5, 4, 0, 0}, 5}, Case{{3, 0, 0, 0}, 2}, Case{{6, 6, 6, 6}, 5}}) {
        Player::GetPilot(f->pilotsI[0])->skills = c.skills;
        // The plane stores six upgrades, 0 to 5. Index 6 is worked out from the pilot's skills
        // instead. The cases fit the skill sum less one, at most 5: 3 gives 2, while 9 and 24 both
        // give 5.
        EXPECT_EQ(f->GetUpgrade(6), c.level);
    }
    f->pilotsI[0] = -1;
    // An empty seat must give level 0 and not look for a pilot.
    EXPECT_EQ(f->GetUpgrade(6), 0);
}

TEST_F(PlayerPlaneTest, ArmourAddsToTheFullHitPointsEverywhere) {
    auto f = Owned(kFighter);
    EXPECT_EQ(f->HP, 120);
    EXPECT_FALSE(f->IsDamaged());
    f->upgrades = std::array<int32_t, 6>{0, 0, 0, 1, 0, 0};
    // Each armour level adds 10 to the base of 120, so 130 is full at level 1. The upgrade has to
    // raise the current points along with the maximum, or a whole plane would count as damaged
    // after it.
    f->HP = 130;
    f->AddUpgrade(static_cast<int>(eUpgrade::armor));
    EXPECT_EQ(f->GetUpgrade(3), 2);
    EXPECT_EQ(f->HP, 140);
    EXPECT_EQ(f->GetMaxHP(), 140);
    EXPECT_FALSE(f->IsDamaged());
    (*f->upgrades)[3] = 5;
    // Level 5 is the top. A further upgrade changes nothing, and the full points stay at 120 + 50
    // = 170.
    f->AddUpgrade(3);
    EXPECT_EQ(f->GetUpgrade(3), 5);
    EXPECT_FALSE(f->CanUpgrade(3));
    // A repaired armoured plane is whole, not 120 of 170.
    f->HP = 20;
    f->FinishRepair();
    EXPECT_EQ(f->HP, 170);
    EXPECT_EQ(f->state, static_cast<int32_t>(ePlaneState::stayInBase));
}

TEST_F(PlayerPlaneTest, RepairAndFuelPrices) {
    struct Case {
        int missing, level, armour, silver;
    };
    // 40 missing at level 2: 0.9 x 120 = 108, not the 107 of 0.9 x 3 first.
    for (const Case& c : {Case{40, 2, 0, 108}, Case{40, 0, 0, 120}, Case{0, 0, 0, 0}, Case{1, 5, 0, 2}, Case{30, 0, 2, 90}}) {
        auto f = Owned(kFighter);
        (*f->upgrades)[3] = c.armour;
        // Armour is set first because the maximum depends on it. At armour 2 the maximum is 140,
        // so 30 missing leaves 110 and costs 30 x 3 = 90. Each skill level takes off 5 %: one
        // point at level 5 is 3 x 0.75 = 2.25, booked as 2.
        f->HP = f->GetMaxHP() - c.missing;
        Player::skills[static_cast<size_t>(eSkills::repairCosts)] = c.level;
        EXPECT_EQ(f->RepairCost(), c.silver) << c.missing << " " << c.level;
    }
    auto f = Owned(kFighter);
    EXPECT_EQ(f->GetFuel(), 40);
    (*f->upgrades)[0] = 5;
    // Level 5 of upgrade 0 saves a quarter of the fuel: 40 becomes 30.
    EXPECT_EQ(f->GetFuel(), 30);
}

TEST_F(PlayerPlaneTest, BookingTheHitPointsOfAMission) {
    auto f = Owned(kFighter);
    f->isDefaultPlane = true;
    // Zero is raised to 1, so a booked plane can always be repaired. The default flag is cleared
    // by the same call that spares the pilot because of it, so the flag's value on entry decides.
    f->SetMissionHP(0);
    EXPECT_EQ(f->HP, 1);
    EXPECT_EQ(f->state, static_cast<int32_t>(ePlaneState::damaged));
    EXPECT_FALSE(f->isDefaultPlane);
    // The default plane never loses its pilot.
    EXPECT_EQ(f->pilotsI[0], 0);

    // A nearly destroyed plane without armour loses its pilot in most draws.
    int hurt = 0;
    for (int seed = 0; seed < 50; ++seed) {
        // Fixed seeds make the 50 draws the same in every run. The limit of 40 leaves room for the
        // few that go the other way.
        eng::Random::InitState(seed);
        auto g = Owned(kFighter);
        g->SetMissionHP(1);
        if (g->pilotsI[0] < 0) {
            ++hurt;
            EXPECT_TRUE(Player::GetPilot(0)->IsWounded());
            EXPECT_EQ(Player::GetPilot(0)->planeBeforeHurtIdx, 0);
        }
    }
    EXPECT_GT(hurt, 40);
    // At 95 % of its HP the crew comes back in almost every draw.
    int spared = 0;
    for (int seed = 0; seed < 50; ++seed) {
        eng::Random::InitState(seed);
        auto g = Owned(kFighter);
        g->SetMissionHP(114);
        spared += g->pilotsI[0] >= 0;
        // 114 of 120 points is a loss, yet the plane stays ready to fly instead of being marked
        // damaged.
        EXPECT_EQ(g->state, static_cast<int32_t>(ePlaneState::fly));
    }
    EXPECT_GT(spared, 40);
    SetMode(false);
    auto basic = Owned(kFighter);
    basic->SetMissionHP(5);
    // Basic mode ignores the damage: the 5 points passed in are dropped and the plane is whole.
    EXPECT_EQ(basic->HP, 120);
}

TEST_F(PlayerPlaneTest, SaveTexts) {
    struct Case {
        const char* what;
        std::string text;
        bool reads;
        std::string written;  // empty: the text itself
    };
    const std::string f = kFighter;
    // The text starts with the template and an upgrade flag, and six levels follow only if the
    // flag is 1. Later come paint, state, the seat count with that many seats, then the hit
    // points; the default flag is last. With 60 of 120 points, state 1 is written back as 2 and
    // the default flag as 0.
    const Case cases[] = {
        {"fresh, set to fly", f + "|1|0|0|0|0|0|0|-1|0|1|1|0|120|3|0|", true, ""},
        {"painted default", f + "|1|1|2|3|4|5|0|7|1,2,0,1,FF0000FF,|1|1|0|160|0|1|", true, ""},
        {"no upgrades, no seats", f + "|0|-1|0|0|0|120|2|0|", true, ""},
        {"too few HP: damaged, not default", f + "|1|0|0|0|0|0|0|-1|0|1|1|0|60|0|1|", true,
         f + "|1|0|0|0|0|0|0|-1|0|2|1|0|60|0|0|"},
        {"no HP reads 1", f + "|1|0|0|0|0|0|0|-1|0|0|1|0|-5|0|0|", true, f + "|1|0|0|0|0|0|0|-1|0|2|1|0|1|0|0|"},
        {"unknown template kept as read", "Nothing_Here|0|-1|0|1|0|50|0|0|", true, ""},
        {"upgrade 6", f + "|1|6|0|0|0|0|0|-1|0|1|1|0|120|3|0|", false, ""},
        {"state 3", f + "|1|0|0|0|0|0|0|-1|0|3|1|0|120|3|0|", false, ""},
        {"seat -2", f + "|1|0|0|0|0|0|0|-1|0|1|1|-2|120|3|0|", false, ""},
        {"seat count past the text", f + "|0|-1|0|1|400|0|", false, ""},
        {"bad paint", f + "|0|-1|1,99,0,0,|1|0|120|0|0|", false, ""},
        {"cut short", f + "|1|0|0|", false, ""},
        {"not a number", f + "|1|0|0|0|0|0|0|-1|0|1|1|0|12O|3|0|", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerPlane p;
        ASSERT_EQ(p.LoadFromString(c.text), c.reads);
        if (!c.reads) {
            // A refused text must leave no template name behind, so a half-read plane cannot pass
            // for a real one.
            EXPECT_TRUE(p.templateID.empty());
            continue;
        }
        EXPECT_EQ(p.GetSaveString(), c.written.empty() ? c.text : c.written);
        // Corrections made while reading must settle in one pass: reading the written text again
        // may not change it further.
        PlayerPlane again;
        ASSERT_TRUE(again.LoadFromString(p.GetSaveString()));
        EXPECT_EQ(again.GetSaveString(), p.GetSaveString());
    }
    PlayerPlane painted;
    ASSERT_TRUE(painted.LoadFromString(f + "|1|1|2|3|4|5|0|7|1,2,0,1,FF0000FF,|1|1|0|160|0|1|"));
    ASSERT_NE(painted.colorSetup, nullptr);
    EXPECT_EQ(painted.colorSetup->colors.size(), 1u);
    // The armour level in the text is 4, so the full points are 120 + 40.
    EXPECT_EQ(painted.GetMaxHP(), 160);
    // In basic mode a loaded plane is whole.
    SetMode(false);
    PlayerPlane basic;
    ASSERT_TRUE(basic.LoadFromString(f + "|1|0|0|0|0|0|0|-1|0|2|1|0|60|0|0|"));
    EXPECT_EQ(basic.HP, 120);
}

}  // namespace
