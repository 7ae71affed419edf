// The helicopter model: hover, altitude fade, step cap, ground contact, stick dead zone, rotors.
#include <cmath>

#include "FlightTestSupport.h"
#include "engine/base/Time.h"
#include "engine/scene/Engine.h"
#include "flight/aircraft/Rotor.h"
#include "flight/aircraft/Rotors.h"

using namespace eng;

namespace {

// Tests the helicopter model by comparing single steps and longer flights with hand-computed
// velocities and heights. The fixture adds the sideslip curve to the running mission before a
// helicopter is built, and Hover gives a new helicopter its collective before its first frame. At
// half collective lift and gravity cancel at low height, so a deviation comes from the effect
// under test. The last test covers the spinning blades, which run on fixed steps instead of
// frames.
class HelicopterTest : public FlightTest {
protected:
    void SetUp() override {
        FlightTest::SetUp();
        // The mission scene brings the sideslip curve.
        using nlohmann::json;
        // The lists are spelled out with json::array because nlohmann may read nested braces as an
        // object when their entries look like key and value pairs.
        json curve = json::array({json::array({-1, -1, 0, 0}), json::array({1, 1, 0, 0})});
        json fly = {{"type", "FlyCurves"}, {"turnFromSinAoA", curve}};
        Build({{"name", "FlyCurves"}, {"components", json::array({fly})}});
    }

    /// An AI helicopter in the air, holding the collective the way AI pilots do.
    Helicopter* Hover(Vector3 pos, float collective = 0.5f) {
        Helicopter* h = MakeHeli(pos);
        h->SetThrottleHelicopter(collective);
        return h;
    }
};

TEST_F(HelicopterTest, HoldsItsHeightAtHalfCollective) {
    Helicopter* h = Hover({0, 30, 0});
    for (int i = 0; i < 600; ++i) {
        // Sent again before each frame, as a pilot would. At 30 m the height fade has not begun,
        // so half collective balances gravity and ten seconds may not shift the height by more
        // than 5 cm.
        h->SetThrottleHelicopter(0.5f);
        RunFrames(1);
    }
    EXPECT_NEAR(h->transform()->position().y, 30, 0.05f);
    EXPECT_NEAR(h->rise, 0, 1e-4f);
    EXPECT_FALSE(h->onGround);
    EXPECT_EQ(h->GetMaxSpeed(), 50);
    EXPECT_EQ(h->GetTurnSpeed(), 30);
}

TEST_F(HelicopterTest, LiftFadesWithHeightAndPushesDownAboveEightHundredFifty) {
    // One step from rest: dv = (9.81 × f - 9.81) × dt, f = 1 - (y - 50) / 800; a slow helicopter that
    // stands upright then settles by the frame time.
    struct Case {
        float y;
        float f;
    };
    // Below 50 the factor stays at 1, though the formula would give 1.0125 at 40. At 450 half the
    // lift is left: -4.905 / 60 × 59/60 = -0.0804. At 900 the factor is negative and adds to
    // gravity: -0.1708.
    const Case cases[] = {{40, 1}, {450, 0.5f}, {850, 0}, {900, -0.0625f}};
    for (const Case& k : cases) {
        Helicopter* h = Hover({0, k.y, 0});
        RunFrames(1);
        EXPECT_NEAR(h->velocityVector.y, (9.81f * k.f - 9.81f) / 60 * (1 - 1.0f / 60), 1e-4f) << "at " << k.y;
        Object::DestroyImmediate(h->gameObject());
    }
}

TEST_F(HelicopterTest, APausedFrameChangesNothingAndALongOneIntegratesThreeHundredths) {
    // At 900 the helicopter is already sinking after one frame, so a paused frame that still
    // integrated would show in both velocity and position.
    Helicopter* h = Hover({0, 900, 0});
    RunFrames(1);
    const Vector3 v = h->velocityVector;
    const Vector3 p = h->transform()->position();
    Time::SetTimeScale(0);
    RunFrames(3);
    Time::SetTimeScale(1);
    EXPECT_EQ(h->velocityVector, v);
    EXPECT_EQ(h->transform()->position(), p);
    Engine::SetNextFrameLength(0.1f);
    RunFrames(1);
    // The force is integrated over at most 0.03 s, but the settling factor uses the whole 0.1 s.
    // Near 900 the acceleration is about -10.42, so the speed goes from -0.171 to (-0.171 - 0.313)
    // × 0.9 = -0.435.
    const float a = 9.81f * (1 - (p.y - 50) / 800) - 9.81f;
    EXPECT_NEAR(h->velocityVector.y, (v.y + a * 0.03f) * (1 - 0.1f), 1e-3f);
}

TEST_F(HelicopterTest, StandsLevelOnFlatGroundAndIsPushedOutOfIt) {
    Ground(10);  // a ground point below 0.2 would count as water
    Helicopter* h = MakeHeli({0, 11.4f, 0});  // gear 0.1 below the surface
    h->SetThrottleHelicopter(0);
    h->rise = -1;  // engine idle: no lift
    RunFrames(1);
    EXPECT_TRUE(h->onGround);
    EXPECT_EQ(h->groundContatctRotation.x, 0) << "opposite gear points cancel on flat ground";
    EXPECT_EQ(h->groundContatctRotation.z, 0);
    // The push out of the ground is ten times the depth per second: 0.1 × 10 / 60 = 0.0167 in the
    // first frame. As the depth shrinks so does the push, and the helicopter comes to rest at
    // 11.5, its gear on the surface.
    EXPECT_NEAR(h->transform()->position().y, 11.4f + 0.1f / 60 * 10, 1e-3f);
    RunFrames(120);
    EXPECT_NEAR(h->transform()->up().y, 1, 1e-4f) << "no tilt";
    EXPECT_GT(h->transform()->position().y, 11.45f);
    EXPECT_LT(h->transform()->position().y, 11.5f + 1e-3f);
}

TEST_F(HelicopterTest, StickDeadZoneAndTheTiltedCollective) {
    Helicopter* h = Hover({0, 30, 0});
    RunFrames(1);
    // The dead zone of 0.01 is subtracted, not just cut off: 0.01 becomes 0 and 0.51 becomes 0.5.
    // The trimming shows in `joystick` after the step, while the last input stays as given.
    h->SetJoystick({0.01f, 0.51f});
    RunFrames(1);
    EXPECT_EQ(h->joystick.x, 0);
    EXPECT_NEAR(h->joystick.y, 0.5f, 1e-5f);
    EXPECT_EQ(h->GetLastJoystickInput(), Vector2(0.01f, 0.51f)) << "the helicopter keeps the stored input";

    h->trottle = 0.5f;
    h->transform()->SetRotation(Quaternion::Euler(0, 0, 30));
    // The tilt adds to the collective: 1 - cos 30° = 0.134, times 0.52 gives 0.07, so 0.5 reads as
    // about 0.57.
    EXPECT_NEAR(h->GetTrottleHelicopter(), 0.5f + (1 - std::cos(30 * Mathf::Deg2Rad)) * 0.52f, 1e-4f);
    h->ResetRotationToHorizontal();
    EXPECT_EQ(h->trottle, 0);
    EXPECT_EQ(h->velocityVector, Vector3::zero);
}

TEST_F(HelicopterTest, RotorsSpinAtSixHundredFortyDegreesPerSecond) {
    auto blade = [](const char* name, nlohmann::json rotor) {
        nlohmann::json c = {{"type", "Rotor"}};
        c.update(rotor);
        return Build({{"name", name}, {"components", {c}}});
    };
    GameObject* top = blade("top", nlohmann::json::object());
    GameObject* top2 = blade("top2", {{"top2", true}});
    GameObject* back = blade("back", {{"backRotor", true}});
    // The test creates only blades, so the shared instance must have come with them; the list
    // checks below dereference it.
    ASSERT_TRUE(Rotors::instance);
    EXPECT_EQ(Rotors::instance->top.size(), 1u);
    EXPECT_EQ(Rotors::instance->top2.size(), 1u);
    EXPECT_EQ(Rotors::instance->back.size(), 1u);
    const float t0 = Time::fixedTime();
    RunFrames(60);
    // Fixed steps do not match frames one to one, so their number is taken from the fixed clock
    // and rounded to remove float error.
    const int steps = static_cast<int>(std::lround((Time::fixedTime() - t0) / Time::fixedDeltaTime()));
    ASSERT_GT(steps, 40);
    const float angle = -640 * Time::fixedDeltaTime() * steps;
    // A quaternion and its negative are the same rotation, hence the absolute value. It also makes
    // full turns drop out: -640° compares equal to 80°.
    auto near = [](Quaternion a, Quaternion b) { return std::fabs(Quaternion::Dot(a, b)) > 0.9999f; };
    EXPECT_TRUE(near(top->transform()->localRotation(), Quaternion::AngleAxis(angle, Vector3::up)));
    EXPECT_TRUE(near(top2->transform()->localRotation(), Quaternion::AngleAxis(-angle, Vector3::up)));
    EXPECT_TRUE(near(back->transform()->localRotation(), Quaternion::AngleAxis(angle, Vector3::right)));
    // A removed blade stays listed and is skipped.
    Object::DestroyImmediate(top);
    RunFrames(5);
    EXPECT_EQ(Rotors::instance->top.size(), 1u);
}

}  // namespace
