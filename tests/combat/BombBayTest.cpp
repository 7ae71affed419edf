// Bomb drops: the release velocity and shooter, spacing, and the flight camera handed the player's
// gliding bombs.
#include "MissileTestSupport.h"
#include "career/Player.h"
#include "combat/guns/AmmoLoadout.h"
#include "combat/guns/BombBay.h"
#include "combat/projectiles/MissileGlideBomb.h"
#include "engine/base/Time.h"
#include "flight/PlaneCamera.h"

using namespace eng;

namespace {
// Drops bombs and inspects the missile that then appears in the pool. Bay() sets a one-entry
// loadout before adding the BombBay, and the aircraft tests run a few frames and call LoadAmmo(0)
// before DropBomb(). Bombs load only once a mission is finished, so SetUp sets that count; it also
// makes the camera to which the player's gliding bomb is handed.
class BombBayTest : public MissileTest {
protected:
    void SetUp() override {
        MissileTest::SetUp();
        Player::finishedMissions = 2;
        GameObject::Create("camera")->AddComponent<PlaneCamera>();
    }
    void TearDown() override {
        Player::finishedMissions = 0;
        MissileTest::TearDown();
    }
    static BombBay* Bay(TestPlane* p, eMissileModel model, int count) {
        auto* ammo = p->gameObject()->AddComponent<AmmoLoadout>();
        Loadout e;
        e.bombModel = model;
        e.bombs = count;
        ammo->loadout = {e};
        return p->gameObject()->AddComponent<BombBay>();
    }
    static Missile* Latest() {
        Missile* m = nullptr;
        for (const auto& h : MissileManager::instance->data)
            if (h && !h->Hidden()) m = h;
        return m;
    }
};
}  // namespace

TEST_F(BombBayTest, ABombLeavesWithTheAircraftsSpeedAlongTheBayOneASecond) {
    TestPlane* p = Plane("bomber", {0, 800, 0}, eParty::friend_, 150);
    BombBay* bay = Bay(p, eMissileModel::bomb_gravity_GBU_12_Paveway, 3);
    Frame(4);
    bay->LoadAmmo(0);
    ASSERT_TRUE(bay->DropBomb());
    Missile* bomb = Latest();
    ASSERT_NE(bomb, nullptr);
    // The plane flies at 150 along +z, and the bomb takes exactly that velocity.
    EXPECT_EQ(bomb->vSpeed, Vector3(0, 0, 150));
    EXPECT_EQ(bomb->myPlane.get(), p->gameObject());
    EXPECT_EQ(bomb->party, eParty::friend_);
    // Still the same frame, so the spacing refuses the drop and the count stays at 3 - 1 = 2; 61
    // frames later, just over a second, it works.
    EXPECT_FALSE(bay->DropBomb());
    EXPECT_EQ(bay->bombs, 2);
    Frame(61);
    EXPECT_TRUE(bay->DropBomb());
    EXPECT_EQ(PlaneCamera::instance->missile.get(), nullptr);
}

TEST_F(BombBayTest, ThePlayersGlidingBombIsHandedToTheFlightCamera) {
    TestPlane* p = Plane("flown", {0, 800, 0}, eParty::friend_, 150, true);
    BombBay* bay = Bay(p, eMissileModel::bomb_gliding_AGM154_JSOW, 1);
    Frame(4);
    bay->LoadAmmo(0);
    EXPECT_TRUE(bay->CurrentlyHasGlidingBombs());
    ASSERT_TRUE(bay->DropBomb());
    auto* glide = dynamic_cast<MissileGlideBomb*>(Latest());
    ASSERT_NE(glide, nullptr);
    EXPECT_EQ(PlaneCamera::instance->missile.get(), glide);
    EXPECT_TRUE(glide->IsShootByPlayer());
    EXPECT_FALSE(bay->CurrentlyHasGlidingBombs());
}

TEST_F(BombBayTest, WithoutAnAircraftNothingDrops) {
    GameObject* go = GameObject::Create("crate");
    go->AddComponent<AmmoLoadout>()->loadout = {Loadout{}};
    BombBay* bay = go->AddComponent<BombBay>();
    // Filled by hand, so an empty bay cannot be the reason for the refusal; the refused drop must
    // not use up a bomb.
    bay->bombs = 3;
    bay->bombModel = eMissileModel::bomb_gravity_JDAM_v1;
    EXPECT_FALSE(bay->DropBomb());
    EXPECT_EQ(bay->bombs, 3);
}
