// The paint scheme's text and the pilot record: seeds, names and faces, skills, wounds and texts.
#include <gtest/gtest.h>

#include "CareerTestSupport.h"
#include "career/PlaneColorSetup.h"

namespace {

using PaintTest = CareerTest;
using PilotTest = CareerTest;

// Loads each text into a fresh record and saves it again. A text holds two numbers, a decal count
// with that many ids, then a colour count with that many eight-digit colours, and a comma closes
// every piece. The 7F7F7F7F case guards the trip through float: 127 must not come back as 126.
TEST_F(PaintTest, TextsReadAndWriteBack) {
    struct Case {
        const char* text;
        size_t decals, colors;
        const char* written;  // nullptr: the text itself
    };
    const Case cases[] = {
        {"1,3,0,0,", 0, 0, nullptr},
        {"1,2,6,0,0,0,0,0,0,2,FF0000FF,00FF00FF,", 6, 2, nullptr},
        {"0,63,1,5,1,7F7F7F7F,", 1, 1, nullptr},
        // Unknown digits, lower case included, read as 0; a short colour reads its missing digits as 0.
        {"1,1,0,1,ff00FFzz,", 0, 1, "1,1,0,1,0000FF00,"},
        {"1,1,0,1,FF,", 0, 1, "1,1,0,1,FF000000,"},
        {"1,1,0,1,FF00FF00AB,", 0, 1, "1,1,0,1,FF00FF00,"},
    };
    for (const Case& c : cases) {
        PlaneColorSetup s;
        ASSERT_TRUE(s.LoadFromString(c.text)) << c.text;
        EXPECT_EQ(s.decals.size(), c.decals) << c.text;
        EXPECT_EQ(s.colors.size(), c.colors) << c.text;
        EXPECT_EQ(s.GetSaveString(), c.written ? c.written : c.text);
    }
    PlaneColorSetup two;
    ASSERT_TRUE(two.LoadFromString("1,2,6,0,0,0,0,0,0,2,FF0000FF,00FF00FF,"));
    // Exact comparison works here because FF is 255, and 255/255 is exactly 1. The digit pairs run
    // red, green, blue, alpha.
    EXPECT_EQ(two.colors[0].r, 1.0f);
    EXPECT_EQ(two.colors[0].g, 0.0f);
    EXPECT_EQ(two.colors[1].g, 1.0f);
    EXPECT_EQ(two.colors[1].a, 1.0f);
}

TEST_F(PaintTest, ColoursKeepOnly1In255) {
    EXPECT_EQ(PlaneColorSetup::RGBA2Hex(1, 1, 1, 1), "FFFFFFFF");
    // The fraction is dropped, not rounded: 0.5 * 255 = 127.5 gives 127, or 7F, and 0.3 * 255 =
    // 76.5 gives 76, or 4C. Rounding up would give 80 and 4D.
    EXPECT_EQ(PlaneColorSetup::RGBA2Hex(0.5f, 0.3f, 0, 1).substr(0, 4), "7F4C");
    EXPECT_FLOAT_EQ(PlaneColorSetup::Hex2RGBA("4C4C4C4C").r, 76.0f / 255.0f);
    // Channels outside 0-1 are written as their nearest end.
    EXPECT_EQ(PlaneColorSetup::RGBA2Hex(2, -1, 0, 1), "FF0000FF");
    EXPECT_EQ(PlaneColorSetup::HexToInt('f'), 0);
    EXPECT_EQ(PlaneColorSetup::HexToInt('F'), 15);
}

TEST_F(PaintTest, TextsThatAreNotSchemesLeaveTheRecordAsItWas) {
    // The second number may be 63, as the test above shows, but not 64 or -1. Other texts end too
    // early, promise more decals or colours than they carry, or give a count that is negative or
    // too big for 32 bits.
    for (const char* bad : {"", "1", "1,2", "1,64,0,0,", "1,-1,0,0,", "1,2,3,0,0,", "x,2,0,0,", "1,2,0,2,FF,",
                            "1,2,99999999999,0,", "1,2,-1,0,"}) {
        PlaneColorSetup s;
        // These values are markers: a load that stored pieces before the whole text had been
        // checked would overwrite them.
        s.texAid = 9;
        s.colors = {eng::Color(1, 0, 0, 1)};
        EXPECT_FALSE(s.LoadFromString(bad)) << bad;
        EXPECT_EQ(s.texAid, 9) << bad;
        EXPECT_EQ(s.colors.size(), 1u) << bad;
    }
}

TEST_F(PaintTest, CopyFromMakesSixDecalsAndKeepsItsSize) {
    PlaneColorSetup a;
    a.texAid = 1;
    a.texBid = 5;
    a.texSize = 1024;
    a.decals = {Decal{3}, Decal{4}};
    a.colors = {eng::Color(0, 1, 0, 1)};
    PlaneColorSetup b;
    b.texSize = 256;
    b.CopyFrom(a);
    // Two source decals are filled up to six with id 0. This must be an ASSERT, since the lines
    // below index up to decals[5].
    ASSERT_EQ(b.decals.size(), 6u);
    EXPECT_EQ(b.decals[1].id, 4);
    EXPECT_EQ(b.decals[5].id, 0);
    EXPECT_EQ(b.texBid, 5);
    EXPECT_EQ(b.texSize, 256);
    EXPECT_EQ(b.colors.size(), 1u);
}

TEST_F(PilotTest, StartLevelsAndPrices) {
    Pilot gunner;
    gunner.Init(ePilotSkill::gunner, false);
    EXPECT_EQ(gunner.skills, (std::vector<int32_t>{1, 0, 0, 0}));
    EXPECT_EQ(gunner.RecruitPrice(), 25);
    // With true the starting level varies between 1 and 3, so the bounds are checked over many
    // pilots instead of one exact value.
    for (int i = 0; i < 200; ++i) {
        Pilot p;
        p.Init(ePilotSkill::bombardier, true);
        ASSERT_GE(p.skills[3], 1);
        ASSERT_LE(p.skills[3], 3);
        ASSERT_GE(p.randomSeed, 0);
        ASSERT_LT(p.randomSeed, Pilot::kSeedLimit);
    }
    Pilot b;
    b.skills = {1, 2, 3, 4};
    // The price is a sum with one term per skill, 210 here; the first term equals the whole price
    // of the level 1 gunner above.
    EXPECT_EQ(b.RecruitPrice(), 25 + 60 + 45 + 80);
}

TEST_F(PilotTest, SkillsRiseToSix) {
    Pilot p;
    p.skills = {5, 6, 0, 0};
    p.AddSkill(0);
    p.AddSkill(1);
    EXPECT_EQ(p.skills, (std::vector<int32_t>{6, 6, 0, 0}));
    struct Case {
        std::vector<int32_t> before, after;
    };
    // One call raises one skill by one level: a skill at six is passed over, equal levels favour
    // the leftmost, and a pilot with all sixes is unchanged.
    for (const Case& c : {Case{{6, 2, 0, 0}, {6, 3, 0, 0}}, Case{{1, 1, 0, 0}, {2, 1, 0, 0}},
                          Case{{0, 0, 0, 6}, {1, 0, 0, 6}}, Case{{6, 6, 6, 6}, {6, 6, 6, 6}}}) {
        Pilot q;
        q.skills = c.before;
        q.BasicMode_UpgradeOneSkill();
        EXPECT_EQ(q.skills, c.after);
    }
    struct Show {
        int lvl;
        const char* text;
    };
    // Level 1 is the baseline and each level above it adds 10%, so level 6 shows (6 - 1) * 10 =
    // 50. Level 0 also shows +0%, not a negative value.
    for (const Show& s : {Show{0, "+0%"}, Show{1, "+0%"}, Show{2, "+10%"}, Show{6, "+50%"}})
        EXPECT_EQ(Pilot::GetSkillDisplayValue(0, s.lvl), s.text);
}

TEST_F(PilotTest, ASeedGivesOneNameAndFaceAndLeavesTheGameSequenceAlone) {
    Pilot a, b;
    a.skills = b.skills = {1, 0, 0, 0};
    a.randomSeed = b.randomSeed = 123456;
    // The first draw after seed 99 is noted and the generator is reseeded. If making the name or
    // face used up or reseeded the shared sequence, the next draw would no longer match it.
    eng::Random::InitState(99);
    const uint32_t expected = eng::Random::Next();
    eng::Random::InitState(99);
    const std::string name = PilotNames::GetName(a.randomSeed);
    const auto face = a.GetPortraitTextures();
    EXPECT_EQ(eng::Random::Next(), expected);
    EXPECT_EQ(PilotNames::GetName(b.randomSeed), name);
    EXPECT_EQ(b.GetPortraitTextures(), face);
    EXPECT_NE(name.find(' '), std::string::npos);
    EXPECT_EQ(face[0], "Background_free");
    // Only the background and the wounded layers follow the state.
    b.state = Pilot::wounded;
    const auto hurt = b.GetPortraitTextures();
    EXPECT_EQ(hurt[0], "Background_wounded");
    EXPECT_EQ(hurt[7], "Hospital_pyjamas_00");
    for (size_t i = 1; i < 6; ++i) EXPECT_EQ(hurt[i], face[i]) << i;
    // Over many seeds every race turns up, and Japanese pilots draw Japanese names.
    int races[3] = {};
    // The seeds are fixed, so the race counts repeat from run to run and the loose limits below
    // cannot fail by chance.
    for (int32_t seed = 0; seed < 400; ++seed) {
        const ePilotRace r = Pilot::GetPilotRace(seed);
        ++races[static_cast<int>(r)];
        // Name and list entry are both cut at the first space, so only the first words are
        // compared. The two other races share the US list.
        const std::string first = PilotNames::GetName(seed).substr(0, PilotNames::GetName(seed).find(' '));
        const auto& list = r == ePilotRace::japan ? PilotNames::nameJAP : PilotNames::nameUS;
        bool found = false;
        for (const std::string& n : list) found |= n.substr(0, n.find(' ')) == first;
        EXPECT_TRUE(found) << seed << " " << first;
    }
    EXPECT_GT(races[0], 200);
    EXPECT_GT(races[1], 20);
    EXPECT_GT(races[2], 20);
}

TEST_F(PilotTest, SaveTexts) {
    struct Case {
        const char* text;
        bool reads;
        int32_t plane, seat;
        const char* written;
    };
    // The pieces are seed, state, four skills, plane and seat. Skills outside 0-6 and state 1 are
    // refused; a seed that is not a number is refused too, while such a plane or seat reads as 0.
    const Case cases[] = {
        {"42|0|1|0|0|0|2|1|", true, 2, 1, "42|0|1|0|0|0|2|1|"},
        {"42|2|6|6|6|6|-1|-1|", true, -1, -1, "42|2|6|6|6|6|-1|-1|"},
        // Older six-field texts: the empty piece after the last "|" reads as plane 0, no seat.
        {"42|0|1|0|0|0|", true, 0, -1, "42|0|1|0|0|0|0|-1|"},
        {"42|0|1|0|0|0|x|y|", true, 0, 0, "42|0|1|0|0|0|0|0|"},
        {"42|1|1|0|0|0|-1|-1|", false, 0, 0, nullptr},
        {"42|0|7|0|0|0|-1|-1|", false, 0, 0, nullptr},
        {"42|0|-1|0|0|0|-1|-1|", false, 0, 0, nullptr},
        {"42|0|1|0|0|", false, 0, 0, nullptr},
        {"4 2|0|1|0|0|0|", false, 0, 0, nullptr},
        {"", false, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        Pilot p;
        EXPECT_EQ(p.LoadFromString(c.text), c.reads) << c.text;
        if (!c.reads) {
            EXPECT_TRUE(p.skills.empty()) << c.text;
            continue;
        }
        EXPECT_EQ(p.planeBeforeHurtIdx, c.plane) << c.text;
        EXPECT_EQ(p.pilotBeforeHurtIdx, c.seat) << c.text;
        // Saving writes all eight fields, so a six-field text comes back longer than it was read.
        EXPECT_EQ(p.GetSaveString(), c.written) << c.text;
    }
}

TEST_F(PilotTest, AHurtPilotReturnsToItsSeatOnlyWhenItIsFree) {
    Player::ResetValues();
    auto bomber = Player::AddStartPlane(kBomber, -1);
    const int seated = bomber->GetPilotID(2);
    Pilot* p = Player::GetPilot(seated);
    ASSERT_NE(p, nullptr);
    // Hurt notes plane 1 and seat 2 while the pilot still sits there; the test empties the seat
    // only afterwards, so that Heal finds it free.
    p->Hurt();
    EXPECT_EQ(p->planeBeforeHurtIdx, 1);
    EXPECT_EQ(p->pilotBeforeHurtIdx, 2);
    bomber->SetPilot(2, -1);
    EXPECT_EQ(p->GetState(), ePilotState::wounded);
    p->Heal();
    EXPECT_EQ(bomber->GetPilotID(2), seated);
    EXPECT_EQ(p->GetState(), ePilotState::inPlane);

    p->Hurt();
    bomber->SetPilot(2, -1);
    // A second pilot now takes the seat. Heal must not push it out: the healed pilot ends up
    // ready, and its remembered plane is cleared to -1. The test goes on using p here, so it
    // relies on adding a pilot not moving the existing ones.
    const int other = Player::CreateAndAddPilot(ePilotSkill::bombardier);
    bomber->SetPilot(2, other);
    p->Heal();
    EXPECT_EQ(bomber->GetPilotID(2), other);
    EXPECT_EQ(p->GetState(), ePilotState::ready);
    EXPECT_EQ(p->planeBeforeHurtIdx, -1);
    // Basic mode wounds nobody.
    SetMode(false);
    p->Hurt();
    EXPECT_FALSE(p->IsWounded());
}

}  // namespace
