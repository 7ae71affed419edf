// Turret AI: turning limits and the yaw wrap, the fire cones of moving, radar-led and flak guns, the
// flak burst rate and hit distance, and the shared spread table.
#include <cmath>

#include "GroundTestSupport.h"
#include "engine/base/Time.h"
#include "engine/math/Mathf.h"
#include "flight/PlaneSteering.h"
#include "forces/pilots/GunSpread.h"
#include "world/sky/Weather.h"

using namespace eng;

ZEL_REGISTER(TestPlane) {}

// Each case places the turret at a start yaw, pushes it sideways for one step and checks where it
// ends up. Limits are in degrees, yaw in radians.
TEST_F(GroundTest, TurretTurnsWithinItsLimitsAndWrapsOnlyPastHalfATurn) {
    // rSpeed 180 deg/s = pi rad/s; one step of 0.1 s moves pi/10 times the dot with the part's axis.
    struct Case {
        const char* what;
        Vector2 limits;
        float yaw0;
        Vector3 push;  // direction in the turret's rest frame
        float yaw;
    };
    // About 0.314 rad, the full step when the push lies exactly along the turret's side axis.
    const float step = Mathf::PI / 10;
    // Limits up to half a turn clamp: 3.1 + 0.314 = 3.414 stops at 3.142. Limits of 200 degrees,
    // or 3.491 rad, wrap instead: 3.4 + 0.314 = 3.714 passes the limit and becomes 3.714 - 6.283 =
    // -2.569, the same heading from the other side.
    const Case cases[] = {
        {"inside the limits", {-180, 180}, 0.5f, {1, 0, 0}, 0.5f + step},
        {"stops at +pi with the default limits", {-180, 180}, 3.1f, {1, 0, 0}, 180 * Mathf::Deg2Rad},
        {"stops at -pi with the default limits", {-180, 180}, -3.1f, {-1, 0, 0}, -180 * Mathf::Deg2Rad},
        {"stops at a narrow upper limit", {-90, 90}, 1.5f, {1, 0, 0}, 90 * Mathf::Deg2Rad},
        {"stops at a narrow lower limit", {-90, 90}, -1.5f, {-1, 0, 0}, -90 * Mathf::Deg2Rad},
        {"wraps past an upper limit beyond pi", {-200, 200}, 3.4f, {1, 0, 0}, 3.4f + step - 2 * Mathf::PI},
        {"wraps past a lower limit beyond -pi", {-200, 200}, -3.4f, {-1, 0, 0}, -3.4f - step + 2 * Mathf::PI},
    };
    for (const Case& c : cases) {
        CannonAI* ai = Turret({0, 0, 0}, eParty::enemy, {{"limitTurretAngle", {c.limits.x, c.limits.y}}});
        ai->yaw = c.yaw0;
        // The push is measured against the turret as it stands, so set it there first.
        ai->MoveParts(0, {0, 0, 1});
        // Turned into world space with the turret, the push stays at a right angle to its facing
        // at any start yaw, so every case gets the full step.
        const Vector3 u = ai->turret->rotation() * c.push;
        ai->MoveParts(0.1f, u);
        EXPECT_NEAR(ai->yaw, c.yaw, 1e-4f) << c.what;
        const Quaternion expect = Quaternion::AngleAxis(ai->yaw * Mathf::Rad2Deg, Vector3::up);
        // The absolute value is needed because a quaternion and its negative describe the same
        // rotation.
        EXPECT_GT(std::fabs(Quaternion::Dot(ai->turret->localRotation(), expect)), 0.9999f) << c.what;
    }
}

// A vertical push is held until the barrel rests against its stop. Limits are given with up as
// positive but stored with up as negative, so a maximum of 45 degrees ends at -0.785 rad.
TEST_F(GroundTest, BarrelElevatesBetweenItsLimits) {
    struct Case {
        float minElevationDeg, maxElevationDeg;
        Vector3 u;
        float elevation;  // stored convention: negative raises
    };
    // A minimum of exactly 0 is a special case that stops at 0.0175 rad, one degree down. A
    // minimum of 10 keeps the barrel raised even while it is pushed down.
    const Case cases[] = {
        {0, 45, {0, 1, 0}, -45 * Mathf::Deg2Rad},
        {0, 45, {0, -1, 0}, 0.0175f},  // no lower limit: it may dip a degree
        {-5, 60, {0, -1, 0}, 5 * Mathf::Deg2Rad},
        {10, 60, {0, -1, 0}, -10 * Mathf::Deg2Rad},
    };
    for (const Case& c : cases) {
        CannonAI* ai = Turret({0, 0, 0}, eParty::enemy,
                              {{"minElevation", c.minElevationDeg}, {"maxElevation", c.maxElevationDeg}});
        // Three seconds in small steps, enough to reach the stop from the starting elevation.
        for (int i = 0; i < 30; ++i) ai->MoveParts(0.1f, c.u);
        EXPECT_NEAR(ai->elevation, c.elevation, 1e-5f) << c.minElevationDeg << " " << c.maxElevationDeg;
    }
}

// Each target is handed to the gun directly, and the turret then keeps or drops it. A radar-led
// gun skips its own range and horizon checks, so the last case is engaged where the others would
// be refused.
TEST_F(GroundTest, GunEngagesTheNearestEnemyOnlyWithinItsRangesAndAboveItsHorizon) {
    struct Case {
        const char* what;
        Vector3 target;
        nlohmann::json fields;
        bool engaged;
    };
    const Case cases[] = {
        {"ahead within range", {0, 20, 300}, {}, true},
        {"beyond hitRange", {0, 20, 700}, {}, false},
        {"inside minRange", {0, 20, 100}, {{"minRange", 150}}, false},
        {"too low for minH", {0, 20, 300}, {{"minH", 50}}, false},
        {"below the turret's horizon", {0, -40, 300}, {}, false},
        {"radar-led: beyond range and below the horizon", {0, -40, 900}, {{"externalControlSystem", true}}, true},
    };
    for (const Case& c : cases) {
        // Empties the hull registry before the gun and target are built, so hulls from the
        // previous case cannot be picked up.
        HullManager::ResetForTests();
        CannonAI* ai = Turret({0, 0, 0}, eParty::enemy, c.fields);
        Hull* t = BoxHull("target", c.target, {4, 4, 4}, eParty::friend_, eHull::vehicle, 100000);
        Frame();
        ai->SetTarget(t);
        int shotsLeft = 0;
        // At 60 frames a second this is 4 s, short of the 5 s after which a turret looks for a
        // target itself. A dropped target therefore stays dropped.
        for (int i = 0; i < 240; ++i) {
            Frame();
            // Keeps the last shot count seen while the target was held. For a refused target both
            // this and the cannon's final count must be zero.
            if (ai->target) shotsLeft = ai->cannon->shots;
        }
        EXPECT_EQ(bool(ai->target), c.engaged) << c.what;
        EXPECT_EQ(ai->cannon->shots > 0 || shotsLeft > 0, c.engaged) << c.what;
        Object::Destroy(ai->gameObject());
        Object::Destroy(t->gameObject());
        // Lets the destroyed objects go before the next case builds its own.
        Frame();
    }
}

// No target is handed over here, so the turret has to find one with its own search. The target
// lies along +x, a quarter turn from the rest direction, so the turret must also turn before it
// can fire.
TEST_F(GroundTest, TurretFindsItsOwnTargetFiveSecondsAfterCreationAndTurnsOntoIt) {
    CannonAI* ai = Turret({0, 0, 0}, eParty::enemy);
    Hull* t = BoxHull("target", {300, 30, 0}, {4, 4, 4}, eParty::friend_, eHull::vehicle, 100000);
    const float start = Time::time();
    while (!ai->target && Time::time() - start < 8) Frame();
    EXPECT_NEAR(Time::time() - start, 5, 0.1f);
    EXPECT_EQ(ai->target.get(), t);
    for (int i = 0; i < 120; ++i) Frame();
    const Vector3 toTarget = (t->GetTargetPosition() - ai->barrel->position()).normalized();
    // A dot product of 0.99 allows an error of about 8 degrees.
    EXPECT_GT(Vector3::Dot(toTarget, ai->barrel->forward()), 0.99f);
    EXPECT_GT(ai->cannon->shots, 0) << "it fired once the barrel pointed within the cone";
}

TEST_F(GroundTest, FlakGunBurstsNearHighAircraftOnlyAndNeverFiresAimedShots) {
    struct Case {
        Vector3 aircraft;
        bool bursts;
    };
    // The second aircraft is too low and the third too far out. The third is refused although
    // `hitRange` is 2000, so bursts have a reach limit of their own.
    const Case cases[] = {{{0, 600, 600}, true}, {{0, 240, 400}, false}, {{0, 600, 1300}, false}};
    for (const Case& c : cases) {
        HullManager::ResetForTests();
        // The burst clock is static and shared by all guns, so it is reset to keep an earlier case
        // from holding back this gun's first burst.
        CannonAI::lastFlakTime = 0;
        CannonAI* ai = Turret({0, 0, 0}, eParty::enemy, {{"flak", true}, {"groundTargets", false}, {"hitRange", 2000}});
        Hull* plane = Aircraft(c.aircraft);
        const int hp = plane->HP;
        Frame();
        ai->SetTarget(plane);
        // Aimed fire uses `target` and bursts use `targetFlak`. Both are set, so the check for no
        // aimed shots is made with a target to shoot at.
        ai->targetFlak = plane;
        // Bursts are judged by the rise over this count, since effects may still be showing from
        // before.
        const int before = ShownEffects(eFX::flakExplosion);
        for (int i = 0; i < 60; ++i) Frame();
        EXPECT_EQ(ShownEffects(eFX::flakExplosion) > before, c.bursts) << c.aircraft.y << " " << c.aircraft.z;
        EXPECT_EQ(ai->cannon->shots, 0) << "a flak gun makes bursts, no aimed shots";
        if (!c.bursts) {
            EXPECT_EQ(plane->HP, hp);
        }
        Object::Destroy(ai->gameObject());
        Object::Destroy(plane->gameObject());
        // Two seconds let the old bursts fade before the next case takes its starting count.
        Frame(120);
    }
}

// The limit belongs to the shared clock, not to each gun, so four guns on one aircraft must not
// burst more often than one would.
TEST_F(GroundTest, AllFlakGunsTogetherBurstAtMostTenTimesASecond) {
    const int guns = 4;
    Hull* plane = Aircraft({0, 600, 500});
    for (int g = 0; g < guns; ++g) {
        CannonAI* ai = Turret({float(g) * 30, 0, 0}, eParty::enemy, {{"flak", true}, {"groundTargets", false}});
        ai->targetFlak = plane;
    }
    // Count bursts by the shared clock: each burst moves it 0.1 s on.
    int bursts = 0;
    float last = CannonAI::lastFlakTime;
    const float start = Time::time();
    while (Time::time() - start < 2) {
        Frame();
        if (CannonAI::lastFlakTime != last) {
            ++bursts;
            last = CannonAI::lastFlakTime;
        }
    }
    // Ten a second for 2 s gives at most 20. A burst can only happen on a frame, so a 0.1 s gap
    // may take seven frames of 1/60 s instead of six, and 120 / 7 still leaves 17.
    EXPECT_GE(bursts, 17);
    EXPECT_LE(bursts, 20);
}

TEST_F(GroundTest, FlakHitDistanceFollowsTheCloudsFiveSecondsIn) {
    struct Case {
        int clouds;
        int dist;
    };
    // 31 and 30 pin the bound: the shorter distance applies only above 30.
    for (const Case c : {Case{31, 130}, Case{30, 170}, Case{0, 170}}) {
        // Differs from both possible results, so a value still at 150 shows that the update has
        // not run yet.
        CannonAI::flakHitDist = 150;
        Weather::clouds = c.clouds;
        Turret({0, 0, 0}, eParty::enemy, {{"flak", true}});
        Frame(60 * 4);
        EXPECT_EQ(CannonAI::flakHitDist, 150) << "not before 5 s";
        // Brings the total to 310 frames, about 5.17 s, just past the update.
        Frame(70);
        EXPECT_EQ(CannonAI::flakHitDist, c.dist) << c.clouds;
    }
    // The cloud value is static, so it is cleared for later tests.
    Weather::clouds = 0;
}

TEST_F(GroundTest, FlakBurstsHurtOnlyWithinTheHitDistance) {
    // A burst lands 110 to 290 m from the aircraft: 300 m hurts with every burst, 100 m with none.
    struct Case {
        int hitDist;
        bool always, never;
    };
    for (const Case c : {Case{300, true, false}, Case{100, false, true}}) {
        HullManager::ResetForTests();
        CannonAI::lastFlakTime = 0;
        CannonAI* ai = Turret({0, 0, 0}, eParty::enemy, {{"flak", true}, {"groundTargets", false}});
        Hull* plane = Aircraft({0, 600, 500});
        plane->flakAdd = 2;
        ai->targetFlak = plane;
        // Set after the gun is built. The loop below lasts only 1 s, so the gun's own update from
        // the clouds at 5 s cannot overwrite it.
        CannonAI::flakHitDist = c.hitDist;
        int bursts = 0;
        float last = CannonAI::lastFlakTime;
        const int hp = plane->HP;
        for (int i = 0; i < 60; ++i) {
            Frame();
            if (CannonAI::lastFlakTime != last) ++bursts, last = CannonAI::lastFlakTime;
        }
        // Without a burst the undamaged case would pass without testing anything.
        ASSERT_GT(bursts, 0);
        if (c.always) {
            // With `flakAdd` at 2 each burst takes 3 HP, so 9 bursts take 27. The hull's 100000 HP
            // keep it alive throughout.
            EXPECT_EQ(hp - plane->HP, bursts * 3) << "each burst deals flakAdd + 1";
        }
        if (c.never) {
            EXPECT_EQ(plane->HP, hp);
        }
        Object::Destroy(ai->gameObject());
        Object::Destroy(plane->gameObject());
        Frame();
    }
}

// The first pass records 32 draws, wherever in the table they start, and leaves the position where
// it began. The second pass takes turns between the two callers and must give the same sequence,
// which works only if they share the position as well as the points.
TEST_F(GroundTest, TurretsAndHelicoptersShareOneSpreadTableOfThirtyTwoPoints) {
    std::vector<Vector3> first;
    for (int i = 0; i < 32; ++i) {
        first.push_back(CannonAI::GetSpread());
        EXPECT_LE(first.back().magnitude(), 1.0001f);
    }
    // The helicopter gunners draw from the same table, one after the other.
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(i % 2 ? GunSpread::Get() : CannonAI::GetSpread(), first[static_cast<size_t>(i)]) << i;
    // Scaled: spreadAt400m is the radius at 400 m.
    const Vector3 v = CannonAI::GetSpread(800, 5);
    EXPECT_NEAR((v - first[0] * 10).magnitude(), 0, 1e-5f);
}

TEST_F(GroundTest, PlayerFiringTheRearGunTakesItFromItsTurret) {
    CannonAI* ai = Turret({0, 100, 0}, eParty::friend_);
    TestPlane* p = Plane("player", {0, 100, 0}, eParty::friend_, 100, true);
    // Listing the turret's cannon among the plane's rear guns is what ties this turret to the
    // player.
    p->backCannons.emplace_back(ai->cannon.get());
    Hull* t = Aircraft({0, 150, 300}, eParty::enemy);
    Frame();
    ai->SetTarget(t);
    Frame();
    EXPECT_EQ(ai->target.get(), t) << "not in rear-gun mode";
    // Switching the mode on makes the turret drop a target it was already holding, within one
    // frame.
    PlaneSteering::instance->backCannonsMode = true;
    Frame();
    EXPECT_EQ(ai->target.get(), nullptr);
    EXPECT_TRUE(PlaneSteering::IsAICannonControlledByPlayer(ai));
    // Makes the next target search due at once, so the empty target below is not just a search
    // that has yet to come round.
    ai->findTargetTime = 0;
    Frame();
    EXPECT_EQ(ai->target.get(), nullptr) << "no search while the player fires it";
}
