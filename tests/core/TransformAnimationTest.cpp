// Bobbing on sine waves about the object's place, and spinning in its own frame.
#include <gtest/gtest.h>

#include <cmath>

#include "core/motion/TransformAnimation.h"
#include "engine/base/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "support/SceneTestSupport.h"

using namespace eng;

namespace {

// Objects start at (1, 2, 3), away from zero on all axes, so a bob that replaced the position
// instead of adding to it would show.
class TransformAnimationTest : public SceneTest {
protected:
    TransformAnimation* Animated(Vector3 position = {1, 2, 3}) {
        GameObject* go = GameObject::Create("buoy");
        go->transform()->SetLocalPosition(position);
        return go->AddComponent<TransformAnimation>();
    }
    static void ExpectNear(Vector3 a, Vector3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
        EXPECT_NEAR(a.z, b.z, 1e-4f);
    }
};

TEST_F(TransformAnimationTest, BobsAboutItsPlaceOnOneSineWavePerAxis) {
    struct Case {
        const char* what;
        Vector3 speed, delta;
        int frames;
    };
    // Speeds are in radians per second. At speed 2 a period is pi seconds, about 188.5 frames, so
    // 47 frames reach sin(1.57), close to 1, and an offset of 0.5. After 188 frames the offset is
    // about -0.008.
    const Case cases[] = {
        {"y only, quarter period", {0, 2, 0}, {0, 0.5f, 0}, 47},
        {"y only, a whole period: back in place", {0, 2, 0}, {0, 0.5f, 0}, 188},
        {"three axes", {1, 3, 0.5f}, {2, 0.25f, 4}, 100},
        {"a speed without a delta moves nothing on that axis", {1, 1, 1}, {0, 0.5f, 0}, 60},
        {"a delta without any speed moves nothing", {0, 0, 0}, {1, 1, 1}, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TransformAnimation* a = Animated();
        a->positionSpeedX = c.speed.x, a->positionSpeedY = c.speed.y, a->positionSpeedZ = c.speed.z;
        a->positionDeltaX = c.delta.x, a->positionDeltaY = c.delta.y, a->positionDeltaZ = c.delta.z;
        RunFrames(c.frames);
        // The test clock advances 60 frames per game second. The time sum must match even in the
        // case where all speeds are zero.
        const float s = c.frames / 60.0f;
        EXPECT_NEAR(a->deltaTimeSum, s, 1e-4f);
        const Vector3 o(c.delta.x * std::sin(s * c.speed.x), c.delta.y * std::sin(s * c.speed.y),
                        c.delta.z * std::sin(s * c.speed.z));
        const bool moves = c.speed != Vector3(0, 0, 0);
        ExpectNear(a->transform()->localPosition(), Vector3(1, 2, 3) + (moves ? o : Vector3(0, 0, 0)));
        EXPECT_EQ(a->transform()->localRotation(), Quaternion::identity) << "no rotation speed: no turn";
        // The object goes away before the next case, so that one begins with a fresh time sum.
        Object::Destroy(a->gameObject());
        RunFrames(1);
    }
}

TEST_F(TransformAnimationTest, AMoveByOthersIsKeptAndTheBobGoesOnAroundIt) {
    TransformAnimation* a = Animated();
    a->positionSpeedY = 2;
    a->positionDeltaY = 0.5f;
    RunFrames(30);
    // Someone else moves it 5 along x and 1 down.
    a->transform()->SetLocalPosition(a->transform()->localPosition() + Vector3(5, -1, 0));
    RunFrames(30);
    // After 60 frames the time is 1 s. The place is now (6, 1, 3), and the bob adds 0.5 * sin(2),
    // about 0.455, giving y of about 1.455.
    ExpectNear(a->transform()->localPosition(), Vector3(6, 1 + 0.5f * std::sin(2.0f), 3));
    // Holds the bob's share alone, without the outside move of (5, -1, 0). If the move were
    // counted in, it would be mistaken for bobbing.
    ExpectNear(a->prevOffset, Vector3(0, 0.5f * std::sin(2.0f), 0));
}

TEST_F(TransformAnimationTest, PausedGameTimeStopsTheBobAndTheSpin) {
    TransformAnimation* a = Animated();
    a->positionSpeedY = 2;
    a->positionDeltaY = 0.5f;
    a->rotationSpeedY = 90;
    RunFrames(30);
    const Vector3 p = a->transform()->localPosition();
    const Quaternion q = a->transform()->localRotation();
    // From here frames still run but game time stands still, so the sum stays at the 0.5 s of the
    // first 30 frames.
    Time::SetTimeScale(0);
    RunFrames(30);
    EXPECT_NEAR(a->deltaTimeSum, 0.5f, 1e-4f);
    EXPECT_EQ(a->transform()->localPosition(), p);
    // The position is compared exactly, the rotation by the angle in between, which allows for
    // rounding in the quaternions.
    EXPECT_LT(Quaternion::Angle(a->transform()->localRotation(), q), 1e-3f);
}

TEST_F(TransformAnimationTest, SpinsInItsOwnFrameByDegreesPerSecond) {
    struct Case {
        const char* what;
        Vector3 speed;
        Vector3 axis;  // of the own frame
        float degrees;
    };
    const Case cases[] = {
        {"yaw", {0, 90, 0}, {0, 1, 0}, 90},
        {"pitch backwards", {-45, 0, 0}, {1, 0, 0}, -45},
        {"roll", {0, 0, 30}, {0, 0, 1}, 30},
    };
    // Tilted first, so a turn about the parent's axes would differ.
    const Quaternion start = Quaternion::Euler(20, 0, 70);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TransformAnimation* a = Animated();
        a->transform()->SetLocalRotation(start);
        a->rotationSpeedX = c.speed.x, a->rotationSpeedY = c.speed.y, a->rotationSpeedZ = c.speed.z;
        // Sixty frames are one second, so the angle turned equals the speed: 90 degrees per second
        // gives 90 degrees.
        RunFrames(60);
        // Multiplying on the right turns about the object's own tilted axes; with the factors
        // swapped it would turn about the parent's.
        const Quaternion expected = start * Quaternion::AngleAxis(c.degrees, c.axis);
        // The turn is built up over sixty small steps, so a rounding difference of up to 0.05
        // degrees is accepted.
        EXPECT_LT(Quaternion::Angle(a->transform()->localRotation(), expected), 0.05f);
        EXPECT_EQ(a->transform()->localPosition(), Vector3(1, 2, 3)) << "no position speed: stays put";
        Object::Destroy(a->gameObject());
        RunFrames(1);
    }
}

}  // namespace
