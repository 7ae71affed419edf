// The fixed-wing model flown headless on fixed 60 fps frames with scripted stick and throttle.
#include <cmath>

#include "FlightTestSupport.h"
#include "engine/base/Time.h"
#include "engine/math/Mathf.h"

using namespace eng;

namespace {

// Checks the fixed-wing flight model by working out its easing steps by hand and comparing the
// results with what the aircraft reaches. A typical test builds an aircraft from a template, runs
// one frame so that its start is over, then writes pitch, roll, speed, throttle or stick directly
// and runs more frames. A step moves a value by a fraction of the remaining gap, so n frames leave
// (1 - rate × dt)^n of it; the powers in the expectations come from there. The step length must
// equal the fixture's frame length or those numbers no longer fit.
constexpr float kDt = 1.0f / 60.0f;

class AirplaneTest : public FlightTest {};

// Boost halves the cruise speed from 182 to 91 and leaves the displayed top speed alone, so
// throttle 2 gives 2 × 91 = 182 again.
TEST_F(AirplaneTest, CruiseSpeedComesFromTopSpeedAndBoost) {
    Airplane* plain = MakePlane({0, 500, 0});
    Airplane* boosted = MakePlane({100, 500, 0}, {{"boost", true}});
    RunFrames(1);
    EXPECT_EQ(plain->maxSpeed, 182);
    EXPECT_EQ(plain->GetMaxSpeedDisplay(), 182);
    EXPECT_EQ(boosted->maxSpeed, 91);
    EXPECT_EQ(boosted->GetMaxSpeedDisplay(), 182) << "the hangar shows the top speed, not the cruise";
    // Held at throttle 2 in level flight, the boost aircraft reaches its top speed again.
    for (int i = 0; i < 900; ++i) {
        // Written again before each frame because the throttle eases back to 1 by itself. At 0.9
        // per second, the 15 seconds flown here close practically the whole gap between 91 and
        // 182.
        boosted->trottle = 2;
        RunFrames(1);
    }
    EXPECT_NEAR(boosted->speed, 182, 1.0f);
}

TEST_F(AirplaneTest, SpeedTargetsFollowClimbDiveAndBank) {
    // Target = (throttle - c) × maxSpeed × (1 - roll² / 4), c = clamp(2 fy, -0.4, 1) / 2; a step moves
    // the speed by (target - speed) × 0.9 dt. A tiny roll rate holds the attitude through the step.
    struct Case {
        const char* name;
        float pitch;  // nose down positive
        float roll;
        float targetFactor;
    };
    // Straight up, fy = 1, so 2 fy is clamped to 1 and c = 0.5: factor 0.5. Diving at 30°, fy =
    // -0.5, so -1 is clamped to -0.4 and c = -0.2: factor 1.2. A roll of 1 costs a quarter: 1 -
    // 1/4 = 0.75.
    const Case cases[] = {
        {"level", 0, 0, 1.0f},
        {"straight up", -90, 0, 0.5f},
        {"diving", 30, 0, 1.2f},
        {"banked", 0, 1, 0.75f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Airplane* a = MakePlane({0, 700, 0}, {{"climbAngle", 90}, {"rollSpeed", 0.0001f}});
        RunFrames(1);
        a->pitch = k.pitch;
        a->roll = k.roll;
        // Set after the first frame, because the start gives the aircraft its cruise speed. In the
        // level case the target is 182 and one step gives 100 + 82 × 0.9 / 60 = 101.23.
        a->speed = 100;
        RunFrames(1);
        const float target = k.targetFactor * a->maxSpeed;
        EXPECT_NEAR(a->speed, 100 + (target - 100) * 0.9f * kDt, 0.01f);
        Object::DestroyImmediate(a->gameObject());
    }
}

TEST_F(AirplaneTest, PlayerStickLimitsAtDiveAndClimbAngles) {
    Airplane* a = MakePlane({0, 500, 0});
    RunFrames(1);
    struct Case {
        float pitch;
        float y;
        float kept;
    };
    // Positive y pushes the nose down. Input that would go further past a limit is dropped, at
    // exactly 60 or -30 it still passes, and input leading back (pitch 80 with -1, pitch -40 with
    // 1) is kept so the aircraft can recover. The x axis passes unchanged.
    const Case cases[] = {{60.5f, 1, 0}, {60, 1, 1}, {-30.5f, -1, 0}, {-30, -1, -1}, {80, -1, -1}, {-40, 1, 1}};
    for (const Case& k : cases) {
        a->pitch = k.pitch;
        a->SetJoystickPlayer({0.3f, k.y});
        EXPECT_EQ(a->joystick.y, k.kept) << "pitch " << k.pitch << " input " << k.y;
        EXPECT_EQ(a->joystick.x, 0.3f);
        EXPECT_EQ(a->GetLastJoystickInput(), a->joystick);
    }
}

// SetJoystick applies the AI limits at the call, so no frames run between the writes and the
// checks. Both aircraft get the same pitch of -5 and the same input; only the height, 900 against
// 700, decides whether it is kept.
TEST_F(AirplaneTest, AiStickLimitsAboveEightHundredAndAtFortyDegrees) {
    Airplane* high = MakePlane({0, 900, 0}, {}, false);
    Airplane* low = MakePlane({100, 700, 0}, {{"climbAngle", 45}}, false);
    RunFrames(1);
    EXPECT_EQ(low->climbAngleAI, 35) << "AI climb is capped at 35";
    high->pitch = -5;
    high->SetJoystick({0, 1});
    EXPECT_EQ(high->joystick.y, 0) << "nose up above 800: no pitch input at all";
    low->pitch = -5;
    low->SetJoystick({0, 1});
    EXPECT_EQ(low->joystick.y, 1);
    // Half a degree past the AI dive limit of 40, which is tighter than the 60 a player gets.
    low->pitch = 40.5f;
    low->SetJoystick({0, 1});
    EXPECT_EQ(low->joystick.y, 0);
    // The climb limit is the capped climbAngleAI of 35, not the template's 45: -35.5 refuses more
    // climb, while -34 below still takes it.
    low->pitch = -35.5f;
    low->SetJoystick({0, -1});
    EXPECT_EQ(low->joystick.y, 0);
    low->pitch = -34;
    low->SetJoystick({0, -1});
    EXPECT_EQ(low->joystick.y, -1);
}

TEST_F(AirplaneTest, ClimbInputFadesUnderTheCeilingAndTurnsIntoADiveAboveIt) {
    // One step of full climb input from level flight: pitch += (jy × 30 - 0) × 0.3 dt.
    const float step = 30 * 0.3f * kDt;
    struct Case {
        float height;
        float pitchAfter;
    };
    // Climb input counts fully at 500 (-0.15°), half at 1400 (-0.075°) and not at all at 1500. At
    // 1600 the full climb has become half a dive, which scales with the dive range of 80 instead
    // of 30: 0.5 × 80 × 0.3 / 60 = +0.2°.
    const Case cases[] = {{500, -step}, {1400, -0.5f * step}, {1500, 0}, {1600, 0.5f * 80 * 0.3f * kDt}};
    for (const Case& k : cases) {
        Airplane* a = MakePlane({0, k.height, 0});
        RunFrames(1);
        // The first frame has already flown the aircraft a little, so pitch, rotation and height
        // are put back to make the next step start level at exactly the listed height.
        a->pitch = 0;
        a->transform()->SetLocalEulerAngles({0, 0, 0});
        a->transform()->SetPosition({0, k.height, 0});
        a->SetJoystickPlayer({0, -1});
        RunFrames(1);
        EXPECT_NEAR(a->pitch, k.pitchAfter, 1e-4f) << "at " << k.height;
        Object::DestroyImmediate(a->gameObject());
    }
}

TEST_F(AirplaneTest, PitchAndBankEaseTowardTheStickAndBackWithoutInput) {
    Airplane* a = MakePlane({0, 600, 0});
    RunFrames(1);
    // Full dive input eases the pitch toward 80 at 0.3 × rollSpeed per second.
    Fly(a, 60, [](int) { return Vector2(0, 1); });
    // With 60 steps of 0.005 each, 0.995^60 = 0.74 of the gap is left, so the pitch is about 20.8.
    // That stays under the dive limit of 60, so the stick is never refused on the way.
    EXPECT_NEAR(a->pitch, 80 * (1 - std::pow(1 - 0.3f * kDt, 60.0f)), 0.2f);
    // Full left input banks toward k = (pitch / 30 × 0.5 + 1) / max(throttle, 1): diving allows more.
    const float pitchBefore = a->pitch;
    // Clears any bank so that the single step below starts from zero and yields exactly k × dt.
    a->roll = 0;
    Fly(a, 1, [](int) { return Vector2(1, 0); });
    // Uses the pitch after the step, about 20.7, which gives k = 1.34 and a roll near 0.022.
    const float k = Mathf::Clamp(a->pitch / 30 * 0.5f + 1, -2.0f, 2.0f);
    EXPECT_NEAR(a->roll, k * kDt, 0.01f);
    EXPECT_LT(a->heading, 0.0001f) << "a left bank turns toward smaller headings";
    // Without a new input the aircraft flies with zero stick: both ease back toward level.
    const float rollNow = a->roll;
    RunFrames(120);
    EXPECT_LT(std::fabs(a->roll), std::fabs(rollNow));
    EXPECT_LT(a->pitch, pitchBefore);
    EXPECT_EQ(a->joystick, Vector2::zero) << "the input is consumed by each step";
    Transform* roll = a->GetRollNode();
    ASSERT_NE(roll, nullptr);
    // Roll is a fraction of maxRoll, while the node stores degrees that may read as 0 to 360;
    // DeltaAngle brings them back to a signed angle before comparing.
    EXPECT_NEAR(Mathf::DeltaAngle(0, roll->localEulerAngles().z), a->roll * a->maxRoll, 0.05f);
}

TEST_F(AirplaneTest, ThrottleEasesBackToCruiseWithATimeConstantOfOneSecond) {
    Airplane* a = MakePlane({0, 600, 0});
    RunFrames(1);
    a->trottle = 2;
    RunFrames(60);
    // After one second (59/60)^60 = 0.365 of the extra throttle is left, so 2 has fallen to about
    // 1.365.
    EXPECT_NEAR(a->trottle, 1 + std::pow(1 - kDt, 60.0f), 1e-3f);
    // SetTrottle eases toward its clamped goal at 4 per second.
    a->trottle = 1;
    // The goal 5 is clamped to 2, giving 1.067 after one call; the goal 0 further down is clamped
    // to 0.4, giving 0.96. No frame runs in between, so the drift back to cruise does not mix in.
    a->SetTrottle(5);
    EXPECT_NEAR(a->trottle, 1 + (2 - 1) * 4 * kDt, 1e-5f);
    a->trottle = 1;
    a->SetTrottle(0);
    EXPECT_NEAR(a->trottle, 1 + (0.4f - 1) * 4 * kDt, 1e-5f);
}

TEST_F(AirplaneTest, ADeadAircraftSpiralsDownAndIsRemovedBelowZero) {
    Airplane* a = MakePlane({0, 40, 0});
    Handle<GameObject> go(a->gameObject());
    RunFrames(1);
    a->dead = true;
    int frames = 0;
    float lastY = 40;
    // The handle turns empty once the object is destroyed, which ends the loop; the frame limit
    // stops a test whose aircraft never comes down.
    while (go && frames < 6000) {
        RunFrames(1);
        ++frames;
        // Asked again because the frame just run may have removed the aircraft.
        if (go) {
            EXPECT_LE(go->transform()->position().y, lastY + 1e-3f);
            lastY = go->transform()->position().y;
        }
    }
    EXPECT_FALSE(go) << "removed once below height 0";
    EXPECT_GT(frames, 10);
}

TEST_F(AirplaneTest, ControlSurfacesAreFoundUnderTheMainBoneAndMoveOnlyOnTheFlownAircraft) {
    using nlohmann::json;
    auto node = [](const char* n) { return json{{"name", n}}; };
    json bodyChildren = json::array();
    for (const char* n : {"l_aileron", "r_aileron", "l_flap", "r_flap", "l_elevator", "r_elevator", "rudder_1",
                          "rotor_1", "disc_1"})
        bodyChildren.push_back(node(n));
    // Puts rudder_2 one level deeper than its siblings, so a search through all descendants would
    // find it and the check on rudder[1] would fail.
    bodyChildren.push_back(json{{"name", "deep"}, {"children", json::array({node("rudder_2")})}});
    json body = {{"name", "Body"}, {"children", bodyChildren}};
    json model = {{"name", "Model"}, {"children", json::array({body})}};
    json airplane = {{"type", "Airplane"}, {"mainBone", "Model/Body"}, {"rotorFast", json::array({"Model/Body/disc_1"})}};
    GameObject* go = Build({{"name", "plane"},
                            {"position", {0, 600, 0}},
                            {"components", json::array({airplane, json{{"type", "Hull"}}})},
                            {"children", json::array({model})}});
    auto* a = go->GetComponent<Airplane>();
    EXPECT_TRUE(a->steerL && a->steerR && a->flapL && a->flapR && a->elevator[0] && a->elevator[1] && a->rudder[0]);
    EXPECT_FALSE(a->rudder[1]) << "only direct children of the main bone are matched";
    ASSERT_TRUE(a->rotor[0]);
    EXPECT_EQ(go->transform()->Find("RollNode"), nullptr) << "the roll node comes at start";
    Transform* disc = a->rotorFast[0].get();
    EXPECT_EQ(disc->parent(), a->rotor[0].get()) << "the fast propeller rides on its propeller node";
    EXPECT_FALSE(disc->gameObject()->activeSelf());
    RunFrames(2);
    EXPECT_TRUE(disc->gameObject()->activeSelf()) << "shown in a mission";
    // The same stick is flown twice, before and after the steering takes this aircraft, so the
    // only difference between the two checks is which aircraft is flown.
    const Quaternion restR = a->steerR->localRotation();
    Fly(a, 30, [](int) { return Vector2(1, 0); });
    EXPECT_EQ(a->steerR->localRotation(), restR) << "only the flown aircraft moves its surfaces";
    steering->SetPlane(a);
    Fly(a, 30, [](int) { return Vector2(1, 0); });
    EXPECT_NE(a->steerR->localRotation(), restR);
    EXPECT_GT(a->aerlionAngle, 0);
}

TEST_F(AirplaneTest, AnAircraftFliesTheWayItWasPlacedUnlessGivenAHeadingFirst) {
    Airplane* turned = MakePlane({0, 600, 0}, {}, false);
    // Turned after building but before the first frame, since the start takes its heading from the
    // rotation. The second aircraft has the same rotation, yet its explicit heading of -50 wins.
    turned->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    Airplane* told = MakePlane({0, 700, 0}, {}, false);
    told->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    told->SetHeading(-50);
    RunFrames(60);
    EXPECT_NEAR(turned->heading, 90, 0.5f);
    EXPECT_GT(turned->transform()->position().x, 100) << "it flies east, along its nose";
    EXPECT_NEAR(std::fabs(turned->transform()->position().z), 0, 5);
    EXPECT_NEAR(told->heading, -50, 0.5f) << "a heading given before the start holds";
}

TEST_F(AirplaneTest, TeleportLevelsTheAircraftAndTakesTheNewHeading) {
    Airplane* a = MakePlane({0, 600, 0});
    RunFrames(1);
    // Builds up both pitch and bank first, so that the zeros after the teleport prove a reset. No
    // frame follows the teleport: the new state must be complete when the call returns.
    Fly(a, 30, [](int) { return Vector2(1, 1); });
    a->Teleport({10, 300, 10}, Quaternion::Euler(0, 70, 0));
    EXPECT_EQ(a->pitch, 0);
    EXPECT_EQ(a->roll, 0);
    EXPECT_NEAR(a->heading, 70, 1e-3f);
    EXPECT_EQ(a->GetRollNode()->localRotation(), Quaternion::identity);
    EXPECT_EQ(a->transform()->position(), Vector3(10, 300, 10));
}

}  // namespace
