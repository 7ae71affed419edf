// Pooled projectiles: hits found by the cast service one frame later, damage rules, splash, impact
// effects, expiry, hiding, and answers meant for an earlier launch of a reused projectile.
#include <cmath>

#include "MissileTestSupport.h"
#include "combat/guns/Cannon.h"
#include "engine/base/Log.h"
#include "forces/naval/Ship.h"
#include "engine/base/Time.h"
#include "engine/scene/Reflect.h"

using namespace eng;

// TestPlane is declared in the shared support header, but its registration stands here once; the
// lock text tests use the type without registering it again.
ZEL_REGISTER(TestPlane) {}

namespace {
// Returns null when the pool has no instance to give, and then skips the launch, so a caller that
// may meet a full pool or a missing template has to check the result.
Missile* Fire(eMissileModel model, Vector3 from, Vector3 dir, eParty party) {
    Missile* m = MissileManager::Get(model);
    if (m) m->Setup(from, Quaternion::LookRotation(dir), Vector3::zero, party, nullptr, -1);
    return m;
}
}  // namespace

TEST_F(MissileTest, BulletHitsABoxHullOneFrameAfterFiringAndShowsItsPooledEffect) {
    // The box is 4 deep and centred at z = 60, so its near face is at 58. That is where the bullet
    // is expected to stop.
    Hull* hull = BoxHull("target", {0, 0, 60}, {4, 4, 4}, eParty::enemy);
    Frame();  // the hull starts
    Missile* m = Fire(eMissileModel::bullet_med_20mm, {0, 0, 40}, Vector3::forward, eParty::friend_);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->type, eMissileType::bullet);

    Frame();  // moves and queues its cast
    EXPECT_EQ(hull->HP, 1000);
    EXPECT_FALSE(m->Hidden());
    EXPECT_EQ(ShownEffects(eFX::bulletExplosion), 0);

    Frame();  // the answer arrives
    EXPECT_EQ(hull->HP, 1000 - 5);
    EXPECT_TRUE(m->Hidden());
    EXPECT_EQ(m->hitHull.get(), hull);
    EXPECT_NEAR(m->transform()->position().z, 58, 0.5f);
    EXPECT_EQ(ShownEffects(eFX::bulletExplosion), 1);
}

TEST_F(MissileTest, ADirectHitOnItsOwnSideDoesNothingAndTheShotExpiresWithItsTimeOutEffect) {
    Hull* own = BoxHull("own", {0, 0, 30}, {4, 4, 4}, eParty::friend_);
    Frame();
    Missile* m = Fire(eMissileModel::bullet_med_20mm, {0, 0, 20}, Vector3::forward, eParty::friend_);
    m->explTimeOut = eFX::rocketExpl;
    Frame(2);
    EXPECT_EQ(own->HP, 1000);
    EXPECT_FALSE(m->Hidden());
    // The struck hull is recorded even though it takes no damage, so a set hitHull does not prove
    // that a shot hurt anything.
    EXPECT_EQ(m->hitHull.get(), own);
    // Lifetime range / speed = 900 / 800 s.
    Frame(70);
    // 900 / 800 is 1.125 s, or 67.5 frames at 60 a second; the 72 frames run by now are just
    // enough for the shot to expire.
    EXPECT_TRUE(m->Hidden());
    EXPECT_EQ(ShownEffects(eFX::rocketExpl), 1);
    EXPECT_EQ(own->HP, 1000);
}

TEST_F(MissileTest, SplashHitsTheStruckHullFullyAndEveryPartyAroundByDistance) {
    Hull* struck = BoxHull("struck", {0, 0, 40}, {2, 2, 2}, eParty::enemy);
    // The struck box has its near face at z = 39, so this one is centred 3 units beside the
    // impact. It is on the shooter's own side, which spares it from a direct hit but not from
    // splash.
    Hull* near = BoxHull("near", {3, 0, 39}, {1, 1, 1}, eParty::friend_);
    Hull* far = BoxHull("far", {30, 0, 39}, {1, 1, 1}, eParty::enemy);
    Frame();
    Missile* m = Fire(eMissileModel::rocket_unguided_generic_container, {0, 0, 20}, Vector3::forward,
                      eParty::friend_);
    ASSERT_GT(m->hitRange, 0);
    Frame(3);
    ASSERT_TRUE(m->Hidden());
    EXPECT_EQ(struck->HP, 1000 - 40);
    const float d = Vector3::Distance(m->transform()->position(), near->transform()->position());
    const float r = m->hitRange;
    // The fourth power keeps damage high until close to the edge: at half the range it is 40 × (1
    // − 0.0625) = 37.5, and at the full range 0. The distance is taken from where the hidden
    // projectile stopped.
    const float expected = 40 * (1 - std::pow(d / r, 4.0f));
    // The tolerance of about one point leaves room for rounding to whole hit points.
    EXPECT_NEAR(1000 - near->HP, expected, 1.01f);
    EXPECT_EQ(far->HP, 1000);
}

TEST_F(MissileTest, AnAnswerMeantForAnEarlierLaunchOfAReusedProjectileIsDropped) {
    Hull* hull = BoxHull("target", {0, 0, 60}, {4, 4, 4}, eParty::enemy);
    Frame();
    Missile* m = Fire(eMissileModel::bullet_med_20mm, {0, 0, 40}, Vector3::forward, eParty::friend_);
    Frame();  // its cast toward the hull is in flight
    m->Hide();
    // Launched far from the hull and straight up, so that a stale answer would show: it would hurt
    // the hull, hide the projectile or move it away from x = 500.
    Missile* again = Fire(eMissileModel::bullet_med_20mm, {500, 200, 0}, Vector3::up, eParty::friend_);
    ASSERT_EQ(again, m);
    Frame();  // the old answer arrives for the new launch
    EXPECT_EQ(hull->HP, 1000);
    EXPECT_FALSE(m->Hidden());
    EXPECT_GT(m->transform()->position().y, 200);
    EXPECT_NEAR(m->transform()->position().x, 500, 0.01f);
}

TEST_F(MissileTest, TheShootersOwnColliderIsIgnoredAndTheShotFliesOn) {
    GameObject* shooter = BoxHull("shooter", {0, 0, 0}, {6, 6, 6}, eParty::friend_)->gameObject();
    Hull* target = BoxHull("target", {0, 0, 70}, {4, 4, 4}, eParty::enemy);
    Frame();
    Missile* m = MissileManager::Get(eMissileModel::bullet_med_20mm);
    // Starts at z = 1, inside the shooter's box, which reaches to z = 3. The target's near face is
    // at 68, about five frames of flight away at 13.3 units a frame, so the shot is still flying
    // after two frames and has hit after eight.
    m->Setup({0, 0, 1}, Quaternion::identity, Vector3::zero, eParty::friend_, shooter, -1);
    Frame(2);
    EXPECT_FALSE(m->Hidden());
    Frame(6);
    EXPECT_TRUE(m->Hidden());
    EXPECT_EQ(target->HP, 1000 - 5);
}

TEST_F(MissileTest, NothingMovesCastsOrExpiresWhileTheGameIsPaused) {
    Missile* m = Fire(eMissileModel::bullet_med_20mm, {0, 50, 0}, Vector3::forward, eParty::friend_);
    Time::SetTimeScale(0);
    const uint32_t launch = m->launchCount;
    // 200 frames would be over three seconds of normal time, well beyond the bullet's 1.125 s of
    // life, so an expiry that ignored the pause would show.
    Frame(200);
    Time::SetTimeScale(1);
    EXPECT_EQ(m->transform()->position(), Vector3(0, 50, 0));
    EXPECT_FALSE(m->Hidden());
    // Casts must not pile up during the pause either, or they would all be answered once time runs
    // again.
    EXPECT_EQ(PhysicsAsync::sphere->queued(), 0);
    EXPECT_EQ(m->launchCount, launch);
}

TEST_F(MissileTest, HidingRunsEachCallbackOnceAndFreesTheProjectile) {
    Missile* m = Fire(eMissileModel::bullet_med_20mm, {0, 50, 0}, Vector3::forward, eParty::friend_);
    int calls = 0;
    m->onHide.push_back([&](Missile* sender) {
        EXPECT_EQ(sender, m);
        ++calls;
    });
    m->overrideDamage = 3;
    m->Hide();
    // The second call finds the projectile already hidden and must do nothing, since callbacks
    // release things that may by then belong to another launch.
    m->Hide();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(m->Hidden());
    // −1 means no override, and GetDamage() falls back to the projectile's own damage. Hiding has
    // to restore it, or the next launch of this pooled instance would inherit the 3.
    EXPECT_EQ(m->overrideDamage, -1);
    EXPECT_EQ(m->GetDamage(), m->damage);
}

TEST_F(MissileTest, AKamikazeChargeStrikesTheObjectItIsGivenWithItsSplash) {
    Hull* hull = BoxHull("target", {0, 0, 0}, {4, 4, 4}, eParty::friend_);
    GameObject* part = GameObject::Create("part", hull->transform());
    Frame();
    Missile* m = MissileManager::Get(eMissileModel::explode_other);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->type, eMissileType::explode);
    m->SetupBomb({0, 3, 0}, Quaternion::identity, {0, 0, 50}, eParty::enemy, nullptr);
    // Takes effect within the call, with no cast and no frame in between. The part has no hull
    // itself, so the one struck is found on its parent.
    m->HitKamikaze(part);
    EXPECT_EQ(m->hitHull.get(), hull);
    EXPECT_EQ(m->hitGO.get(), hull->gameObject());
    // The damage is taken exactly once: the hull struck directly is not hit a second time by the
    // splash around it.
    EXPECT_EQ(hull->HP, 1000 - static_cast<int>(m->damage));
    EXPECT_TRUE(m->Hidden());
}

TEST_F(MissileTest, ThePoolReusesFreeInstancesByModelAndLogsWhenItIsFull) {
    Missile* a = Fire(eMissileModel::bullet_med_20mm, {0, 50, 0}, Vector3::forward, eParty::friend_);
    Missile* b = Fire(eMissileModel::bullet_med_20mm, {0, 60, 0}, Vector3::forward, eParty::friend_);
    ASSERT_NE(a, b);
    MissileManager* pool = MissileManager::instance;
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->missilesNum, 2);
    a->Hide();
    EXPECT_EQ(MissileManager::Get(eMissileModel::bullet_med_20mm), a);
    // Another model gets a slot of its own even while instances of other models are free.
    Missile* c = MissileManager::Get(eMissileModel::bullet_light_7_64mm);
    EXPECT_NE(c, a);
    EXPECT_EQ(c->model, eMissileModel::bullet_light_7_64mm);
    EXPECT_EQ(pool->missilesNum, 3);

    // Shrinks the pool to the three instances that exist. The size and the array have to change
    // together.
    pool->arraySize = 3;
    pool->data.resize(3);
    // Puts a back in flight. With b still flying, no free instance of this model is left and no
    // slot to build one.
    a->Setup({0, 50, 0}, Quaternion::identity, Vector3::zero, eParty::friend_, nullptr, -1);
    LogCapture log;
    EXPECT_EQ(MissileManager::Get(eMissileModel::bullet_med_20mm), nullptr);
    EXPECT_TRUE(log.ContainsError("Missile not found: bullet_med_20mm"));
    // Was fetched but never launched, so it is still free: a full pool goes on handing out free
    // instances of the right model.
    EXPECT_EQ(MissileManager::Get(eMissileModel::bullet_light_7_64mm), c);
}

TEST_F(MissileTest, AModelWithoutTemplateGivesNothingAndSaysSo) {
    LogCapture log;
    EXPECT_EQ(MissileManager::Get(eMissileModel::none), nullptr);
    EXPECT_TRUE(log.ContainsError("none"));
    EXPECT_EQ(MissileManager::instance->missilesNum, 0);
    EXPECT_EQ(MissileManager::GetMissileType(eMissileModel::none), eMissileType::none);
    EXPECT_EQ(MissileManager::GetIcon(eMissileModel::none, false), nullptr);
}

TEST_F(MissileTest, EveryNamedModelHasATemplateOfItsOwnNumberAndGunsNeverRoundToZero) {
    for (eMissileModel m : kMissileModels) {
        if (m == eMissileModel::none) continue;
        Missile* t = MissileManager::GetTemplate(m, true);
        // Stops the test at the first missing template, because the checks below dereference it.
        ASSERT_NE(t, nullptr) << eMissileModelName(m);
        EXPECT_EQ(t->model, m) << eMissileModelName(m);
        EXPECT_NE(t->type, eMissileType::none) << eMissileModelName(m);
        // Damage of 0.5 or less would round to 0 and the gun would do nothing; nearbyint takes the
        // tie at 0.5 to the even number, 0.
        if (t->type == eMissileType::bullet) { EXPECT_GE(std::nearbyint(t->damage), 1) << eMissileModelName(m); }
        if (Missile::IsRocket(t->type)) { EXPECT_TRUE(t->smokeSlot) << eMissileModelName(m); }
        if (t->type != eMissileType::explode) { EXPECT_TRUE(t->dummy) << eMissileModelName(m); }
    }
    EXPECT_TRUE(Missile::IsBombGliding(eMissileModel::bomb_gliding_AGM154_JSOW));
    EXPECT_TRUE(Missile::IsRocketGuidedVehicle(eMissileModel::rocket_guided_ground_AGM_65_Maverick));
    EXPECT_LT(MissileManager::GetGlideBombAngle(eMissileModel::bomb_gliding_AGM154_JSOW), 0);
    EXPECT_EQ(MissileManager::GetGlideBombAngle(eMissileModel::bomb_gravity_JDAM_v1), 0);
}

TEST_F(MissileTest, AShotOfTheFlownAircraftIsThePlayersAndARocketLeavesAFastAircraftFaster) {
    TestPlane* flown = Plane("flown", {0, 500, 0}, eParty::friend_, 600, true);
    TestPlane* wingman = Plane("wingman", {50, 500, 0}, eParty::friend_, 100);
    Frame();
    Missile* m = MissileManager::Get(eMissileModel::rocket_unguided_generic_container);
    m->Setup({0, 500, 10}, Quaternion::identity, Vector3::zero, eParty::friend_, flown->gameObject(), -1);
    EXPECT_TRUE(m->IsShootByPlayer());
    EXPECT_EQ(m->GetPlaneShooter(), flown);
    // 700 is 100 above the aircraft's 600, so the rocket pulls away from it instead of being
    // overtaken.
    EXPECT_FLOAT_EQ(m->currSpeed, 700);
    // The field holds the moment of expiry, not a duration. It is worked out from the raised
    // speed, so a faster launch lives shorter and still covers the same range.
    EXPECT_NEAR(m->time - Time::time(), m->range / 700, 1e-3f);
    m->Hide();
    // The same instance fired by a slower wingman: not the player's, and its own speed.
    m->Setup({50, 500, 10}, Quaternion::identity, Vector3::zero, eParty::friend_, wingman->gameObject(), -1);
    EXPECT_FALSE(m->IsShootByPlayer());
    EXPECT_FLOAT_EQ(m->currSpeed, m->speed);
}

TEST_F(MissileTest, AShotAimedAtAShipsTurretThatStrikesTheShipNearItHitsTheTurret) {
    Hull* ship = BoxHull("ship", {0, 0, 100}, {10, 6, 40}, eParty::enemy, eHull::ship);
    // A boat: it stays where it is instead of joining a formation.
    ship->gameObject()->AddComponent<Ship>()->boat = true;
    GameObject* turret = GameObject::Create("turret", ship->transform());
    // In world space the turret is at (0, 3, 82), and it gets no collider here, so the cast can
    // only find the ship. The shot meets the ship's near face at (0, 1, 80), about 2.8 units from
    // the turret.
    turret->transform()->SetLocalPosition({0, 3, -18});
    Hull* turretHull = turret->AddComponent<Hull>();
    turretHull->party = eParty::enemy;
    turretHull->maxHP = turretHull->HP = 50;
    turret->AddComponent<Cannon>();
    Frame();
    Missile* m = Fire(eMissileModel::bullet_med_20mm, {0, 1, 40}, Vector3::forward, eParty::friend_);
    m->SetTarget(turret->transform());
    Frame(4);
    ASSERT_TRUE(m->Hidden());
    EXPECT_EQ(m->hitHull.get(), turretHull);
    EXPECT_EQ(turretHull->HP, 50 - 5);
    EXPECT_EQ(ship->HP, 1000);

    // Aimed at nothing, the same shot hits the ship's hull.
    Missile* n = Fire(eMissileModel::bullet_med_20mm, {0, 1, 40}, Vector3::forward, eParty::friend_);
    Frame(4);
    ASSERT_TRUE(n->Hidden());
    EXPECT_EQ(ship->HP, 1000 - 5);
}
