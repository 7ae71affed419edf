// The gliding bomb: its aim without a sight, constant speed, the climb and dive limits under stick
// input, and levelling out once the input stops.
#include <algorithm>

#include "MissileTestSupport.h"
#include "combat/projectiles/MissileGlideBomb.h"
#include "engine/base/Time.h"
#include "flight/Crosshair.h"

using namespace eng;

namespace {
class MissileGlideBombTest : public MissileTest {
protected:
    MissileGlideBomb* Release(Vector3 vel) {
        auto* b = dynamic_cast<MissileGlideBomb*>(MissileManager::Get(eMissileModel::bomb_gliding_AGM154_JSOW));
        EXPECT_NE(b, nullptr);
        if (b) b->SetupBomb({0, 8000, 0}, Quaternion::identity, vel, eParty::friend_, nullptr);
        return b;
    }
    static float Path(const MissileGlideBomb* b) { return MissileGlideBomb::DirAngleY(b->vSpeed); }
};
}  // namespace

TEST_F(MissileGlideBombTest, WithoutASightItGlidesAlongTheNominalPathAtItsReleaseSpeed) {
    MissileGlideBomb* b = Release({0, 0, 150});
    ASSERT_NE(b, nullptr);
    EXPECT_FLOAT_EQ(b->glideSpeed, 150);
    EXPECT_NEAR(Path(b), b->glideBombAngle, 0.01f);
    EXPECT_NEAR(b->maxDirY, b->glideBombAngle / 2, 0.01f);
    const Vector3 d = Crosshair::GetGlideBombDir(nullptr, b->glideBombAngle);
    EXPECT_NEAR(Vector3::Angle(d, b->vSpeed), 0, 0.01f);
    Frame(60);
    EXPECT_NEAR(b->vSpeed.magnitude(), 150, 0.01f);
    // The wings open after 0.6 s toward 60 degrees.
    ASSERT_TRUE(b->glideWingL && b->glideWingR);
    EXPECT_GT(b->glideWingL->localEulerAngles().y, 20);
    EXPECT_LT(MissileGlideBomb::SignedAngle(b->glideWingR->localEulerAngles().y), -20);
}

TEST_F(MissileGlideBombTest, StickInputStaysInsideThePathLimits) {
    MissileGlideBomb* b = Release({0, 0, 150});
    ASSERT_NE(b, nullptr);
    const float maxDirY = b->maxDirY;
    float highest = -90, lowest = 90;
    // Pull up hard, then push down hard, turning all the while.
    for (int i = 0; i < 60 * 8; ++i) {
        b->SetGlideBombJoystick(Vector2(i < 240 ? 1.0f : -1.0f, i < 240 ? -1.0f : 1.0f));
        Frame();
        highest = std::max(highest, Path(b));
        lowest = std::min(lowest, Path(b));
        ASSERT_NEAR(b->vSpeed.magnitude(), b->glideSpeed, 0.01f);
    }
    EXPECT_LE(highest, maxDirY + 0.01f);
    // It climbed, but pulling up stops working above 0.6 of the nominal angle (below the limit here).
    EXPECT_GT(highest, b->glideBombAngle + 2);
    EXPECT_LE(highest, b->glideBombAngle * 0.6f + 0.5f);
    EXPECT_GE(lowest, MissileGlideBomb::minDirY - 0.01f);
    EXPECT_NEAR(lowest, MissileGlideBomb::minDirY, 1);
    EXPECT_FALSE(b->Hidden());
}

TEST_F(MissileGlideBombTest, WhenTheInputStopsItLevelsOutAndStopsTurning) {
    MissileGlideBomb* b = Release({0, 0, 150});
    for (int i = 0; i < 30; ++i) {
        b->SetGlideBombJoystick(Vector2(1, 0));
        Frame();
    }
    EXPECT_GT(std::abs(MissileGlideBomb::SignedAngle(b->transform()->eulerAngles().z)), 20);
    Frame(60 * 6);
    EXPECT_LT(b->glideJoystick.magnitude(), 0.01f);
    EXPECT_LT(std::abs(MissileGlideBomb::SignedAngle(b->transform()->eulerAngles().z)), 0.5f);
    const Vector3 before = b->vSpeed;
    Frame(10);
    EXPECT_NEAR(Vector3::Angle(before, b->vSpeed), 0, 0.05f);
}
