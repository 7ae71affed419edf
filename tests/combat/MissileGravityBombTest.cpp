// The free-falling bomb: its fall and its ground hit without a hull.
#include "MissileTestSupport.h"
#include "combat/projectiles/MissileGravityBomb.h"
#include "engine/base/Time.h"

using namespace eng;

TEST_F(MissileTest, AGravityBombReleasedLevelFallsAbout100TimesTSquared) {
    auto* bomb = dynamic_cast<MissileGravityBomb*>(MissileManager::Get(eMissileModel::bomb_gravity_GBU_12_Paveway));
    ASSERT_NE(bomb, nullptr);
    bomb->SetupBomb({0, 3000, 0}, Quaternion::identity, {0, 0, 120}, eParty::friend_, nullptr);
    const float start = Time::time();
    // The three times are checked along one flight, each going on from the last. The small margin
    // keeps rounding in the summed frame times from adding a frame.
    for (float t : {1.0f, 2.0f, 3.0f}) {
        while (Time::time() - start < t - 1e-4f) Frame();
        const float fallen = 3000 - bomb->transform()->position().y;
        // The expected falls are 100, 400 and 900 m, each within 3 percent, which is 27 m at the
        // last.
        EXPECT_NEAR(fallen, 100 * t * t, 0.03f * 100 * t * t) << "after " << t << " s";
        EXPECT_NEAR(bomb->transform()->position().z, 120 * t, 0.5f);
    }
    EXPECT_FALSE(bomb->Hidden());
}

TEST_F(MissileTest, ABombBelowMinus3MetresHitsTheGroundWithNoHull) {
    auto* bomb = MissileManager::Get(eMissileModel::bomb_gravity_JDAM_v1);
    // Only 0.1 m above the limit: at 100 t² that takes about 0.03 s, so three frames are enough to
    // cross it.
    bomb->SetupBomb({0, -2.9f, 0}, Quaternion::identity, {0, 0, 50}, eParty::friend_, nullptr);
    Frame(3);
    EXPECT_TRUE(bomb->Hidden());
    EXPECT_EQ(bomb->hitHull.get(), nullptr);
    // Below 5 m the impact is a water explosion.
    EXPECT_EQ(ShownEffects(bomb->explWater), 1);
}
