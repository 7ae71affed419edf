// Loadouts: hard-point order, dummies hung and removed as weapons leave, spacing, the first-mission bomb
// rule and refused loadout ids.
#include <vector>

#include "MissileTestSupport.h"
#include "career/Player.h"
#include "combat/guns/AmmoLoadout.h"
#include "combat/guns/BombBay.h"
#include "combat/guns/LoadoutSlotsContainer.h"
#include "combat/guns/RocketBay.h"
#include "engine/base/Time.h"

using namespace eng;

namespace {
// Checks what LoadAmmo() puts into a bay and how the dummies on the craft follow the weapon count.
// The fixture builds a craft with an AmmoLoadout and a child slot container; a bay test describes
// the load with Entry(), hanging points with Point() where it needs them, and only then adds the
// bay and runs a few frames so it can start. Player::finishedMissions decides whether bombs are
// loaded; it is static, so it is set here and cleared afterwards.
class AmmoLoadoutTest : public MissileTest {
protected:
    void SetUp() override {
        MissileTest::SetUp();
        Player::finishedMissions = 3;
        craft = GameObject::Create("craft");
        craft->transform()->SetPosition({0, 500, 0});
        Hull* h = craft->AddComponent<Hull>();
        h->party = eParty::friend_;
        ammo = craft->AddComponent<AmmoLoadout>();
        slots = GameObject::Create("slots", craft->transform())->AddComponent<LoadoutSlotsContainer>();
    }
    void TearDown() override {
        Player::finishedMissions = 0;
        MissileTest::TearDown();
    }
    LoadoutSlot* Point(const std::string& name, float x, LoadoutSlot::SlotType type, bool active = true) {
        GameObject* go = GameObject::Create(name, slots->transform());
        go->transform()->SetLocalPosition({x, -0.5f, 0});
        auto* s = go->AddComponent<LoadoutSlot>();
        s->slotType = type;
        go->SetActive(active);
        return s;
    }
    static std::vector<std::string> Names(const std::vector<LoadoutSlot*>& v) {
        std::vector<std::string> out;
        for (auto* s : v) out.push_back(s->gameObject()->name());
        return out;
    }
    static Loadout Entry(eMissileModel bombModel, int bombs, eMissileModel rocketModel, int rockets,
                         LoadoutSlotsContainer* set) {
        Loadout e;
        e.bombModel = bombModel;
        e.bombs = bombs;
        e.rocketModel = rocketModel;
        e.rockets = rockets;
        e.slotsSet = set;
        return e;
    }
    // Counts live handles, since one whose object is gone tests false; the list's size alone would
    // not tell what still hangs.
    static int Present(const std::vector<Handle<GameObject>>& d) {
        int n = 0;
        for (const auto& g : d) n += g ? 1 : 0;
        return n;
    }
    GameObject* craft = nullptr;
    AmmoLoadout* ammo = nullptr;
    LoadoutSlotsContainer* slots = nullptr;
};
}  // namespace

// The key is minus the whole centimetres from the middle, and 5 less again on the left, sorted
// ascending: -3 gives -305, 3.004 gives -300, -1.5 gives -155 and 1.5 gives -150. The points are
// created in another order, so creation order cannot pass for the result, and the bomb point and
// the inactive one lie farther out to show that they are filtered.
TEST_F(AmmoLoadoutTest, HardPointsComeOutermostFirstAndLeftFirstAtTheSameDistance) {
    using T = LoadoutSlot::SlotType;
    Point("inR", 1.5f, T::rocket);
    Point("outL", -3, T::rocket);
    Point("inL", -1.5f, T::rocket);
    Point("outR", 3.004f, T::rocket);  // within a centimetre: level with outL
    Point("bomb", -5, T::bomb);
    Point("off", 4, T::rocket, false);
    EXPECT_EQ(Names(slots->GetSlots(craft->transform(), T::rocket)),
              (std::vector<std::string>{"outL", "outR", "inL", "inR"}));
    EXPECT_EQ(Names(slots->GetSlots(craft->transform(), T::bomb)), (std::vector<std::string>{"bomb"}));
    // Keys truncate toward zero: −0.019 m and 0.019 m are both 1 cm out, the left one first.
    EXPECT_EQ(LoadoutSlot::SortKey(-0.019f), -1 - 5);
    EXPECT_EQ(LoadoutSlot::SortKey(0.019f), -1);
}

TEST_F(AmmoLoadoutTest, EightRocketsOnFourPointsLeaveDummiesUntilFewerRocketsRemainOutermostFirst) {
    using T = LoadoutSlot::SlotType;
    for (float x : {-3.0f, -1.5f, 1.5f, 3.0f}) Point("p" + std::to_string(static_cast<int>(x * 10)), x, T::rocket);
    ammo->loadout = {Entry(eMissileModel::none, 0, eMissileModel::rocket_unguided_generic_container, 8, slots)};
    RocketBay* bay = craft->AddComponent<RocketBay>();
    Frame(5);  // past the delayed start
    bay->LoadAmmo(0);
    ASSERT_EQ(bay->rockets, 8);
    ASSERT_EQ(bay->dummies.size(), 4u);
    EXPECT_EQ(Present(bay->dummies), 4);
    const Vector3 outermost = bay->dummies[0]->transform()->position();
    EXPECT_NEAR(outermost.x, -3, 0.01f);

    std::vector<int> left;
    for (int i = 0; i < 8; ++i) {
        // time holds the earliest moment of the next launch; zero lifts the spacing, so one rocket
        // can leave each frame.
        bay->time = 0;
        ASSERT_TRUE(bay->LaunchRocket(nullptr, Vector3(0, -100, 0), 1)) << i;
        left.push_back(Present(bay->dummies));
        Frame();
    }
    // The dummies left are the smaller of the points and the rockets left: the fourth launch
    // leaves 4 rockets and 4 dummies, the fifth 3 and 3.
    EXPECT_EQ(left, (std::vector<int>{4, 4, 4, 4, 3, 2, 1, 0}));
    EXPECT_FALSE(bay->LaunchRocket(nullptr, Vector3(0, -100, 0), 1));
    EXPECT_TRUE(bay->NeedReload());

    bay->Reload();
    EXPECT_EQ(bay->rockets, 8);
    EXPECT_EQ(Present(bay->dummies), 4);
}

TEST_F(AmmoLoadoutTest, RocketSpacingOverridesAndAimAlongTheBay) {
    ammo->loadout = {Entry(eMissileModel::none, 0, eMissileModel::rocket_unguided_generic_container, 20, slots)};
    RocketBay* bay = craft->AddComponent<RocketBay>();
    Frame(5);
    bay->LoadAmmo(0);
    // The player's launches are 0.2 s apart, the AI's 1 s.
    bay->time = 0;
    ASSERT_TRUE(bay->LaunchRocket(nullptr, Vector3(0, -100, 0), 1));
    EXPECT_NEAR(bay->time - Time::time(), 0.2f, 1e-4f);
    bay->time = 0;
    ASSERT_TRUE(bay->LaunchRocketAI(nullptr, Vector3(0, -100, 0), 10, 3));
    EXPECT_NEAR(bay->time - Time::time(), 1.0f, 1e-4f);

    struct Case {
        float overrideDamage, extraMul, expected;  // expected −1: the model's own damage
    };
    // A negative override means none, and then the factor counts: 80 at factor 2 puts the model's
    // own damage at 40. An override of 0 or more is taken as it is, so 10 with factor 3 stays 10
    // and 0 means no damage.
    for (const Case& c : {Case{-1, 1, -1}, Case{-1, 2, 80}, Case{10, 3, 10}, Case{0, 2, 0}}) {
        bay->time = 0;
        ASSERT_TRUE(bay->LaunchRocketP(nullptr, Vector3(0, -100, 0), 1, c.overrideDamage, c.extraMul));
        Missile* m = nullptr;
        // The rockets from the spacing checks may still be flying, so the visible one with the
        // highest launchCount is taken; on a tie the later entry wins.
        for (const auto& h : MissileManager::instance->data)
            if (h && !h->Hidden() && (!m || h->launchCount >= m->launchCount)) m = h;
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->overrideDamage, c.expected);
        EXPECT_FLOAT_EQ(m->GetDamage(), c.expected < 0 ? m->damage : c.expected);
        // An aim point at −10 m or lower launches along the bay.
        EXPECT_NEAR(Vector3::Dot(m->transform()->forward(), craft->transform()->forward()), 1, 1e-4f);
        m->Hide();
    }
}

TEST_F(AmmoLoadoutTest, BombsComeOnlyAfterTheFirstMissionAndBadIdsAreIgnored) {
    using T = LoadoutSlot::SlotType;
    Point("b1", -2, T::bomb);
    Point("b2", 2, T::bomb);
    ammo->loadout = {Entry(eMissileModel::bomb_gravity_JDAM_v1, 2, eMissileModel::none, 0, slots)};
    BombBay* bay = craft->AddComponent<BombBay>();
    Frame(5);
    Player::finishedMissions = 0;
    bay->LoadAmmo(0);
    EXPECT_EQ(bay->bombs, 0);
    EXPECT_FALSE(bay->WasArmedWithBombs());
    EXPECT_TRUE(bay->dummies.empty());
    Player::finishedMissions = 1;
    bay->LoadAmmo(0);
    EXPECT_EQ(bay->bombs, 2);
    EXPECT_EQ(Present(bay->dummies), 2);
    // With one entry only id 0 is valid: -1 is below the range, 1 just past it and 7 well outside.
    // A refused id leaves the earlier load as it was instead of emptying the bay.
    for (int id : {-1, 1, 7}) {
        bay->LoadAmmo(id);
        EXPECT_EQ(bay->loadoutID, 0);
        EXPECT_EQ(bay->bombs, 2);
    }
}

TEST_F(AmmoLoadoutTest, AnEntryWithoutSlotSetLoadsItsCountWithoutDummiesAndSaysSo) {
    ammo->loadout = {Entry(eMissileModel::none, 0, eMissileModel::rocket_unguided_generic_container, 6, nullptr)};
    RocketBay* bay = craft->AddComponent<RocketBay>();
    Frame(5);
    // The capture opens just before the load, so the message has to come from this call; the
    // weapon count does not depend on having slots.
    LogCapture log;
    bay->LoadAmmo(0);
    EXPECT_EQ(bay->rockets, 6);
    EXPECT_TRUE(bay->dummies.empty());
    EXPECT_TRUE(log.ContainsError("AmmoLoadout - no slotsSet craft"));
}
