// Flares: an AI aircraft's answer to a missile and the 250-unit rule, ammunition rules, manual presses,
// and a flare's ground cast: lying on the ground, an answer meant for an earlier release dropped, and a
// refused cast leaving nothing pending.
#include <gtest/gtest.h>

#include <algorithm>

#include "HullTestSupport.h"
#include "PhysicsScenes.h"
#include "combat/flares/FlareDefenseFX.h"
#include "combat/flares/FlareDefenseSystem.h"
#include "combat/flares/FlaresText.h"
#include "combat/flares/NotifyFlares.h"
#include "engine/render/TextMesh.h"
#include "flight/PlaneSteering.h"
#include "flight/aircraft/PlaneBody.h"
#include "combat/projectiles/Missile.h"
#include "combat/projectiles/MissileManager.h"
#include "engine/physics/SphereCollider.h"
#include "core/casts/InitiateLayerMasks.h"
#include "core/casts/PhysicsAsync.h"
#include "engine/physics/bullet/PhysicsWorld.h"

using namespace eng;

namespace {

// Checks flares from two sides: the launcher component that answers missiles and key presses, and
// the single flare that falls and looks for the ground. In the launcher tests a registered missile
// starts a delayed series of pairs, whose flares come from the effect pool and then become the
// missile's target. The flare tests run on a second fixture with a ground box and a running cast
// service, since a flare learns of the ground through a cast answered later. Tests that depend on
// such answers wait for the physics jobs after a frame, or leave the wait out to keep an answer
// outstanding.
class FlareDefenseSystemTest : public HullTest {
protected:
    void SetUp() override {
        HullTest::SetUp();
        // Set after the base fixture's SetUp, so nothing done there can overwrite it.
        Mission::on = true;
    }
    /// An AI aircraft at the origin flying along +z with two emitters and `pairs` flare pairs.
    static FlareDefenseSystem* Aircraft(int pairs) {
        nlohmann::json node = {
            {"name", "ai plane"},
            {"components", {{{"type", "FlareDefenseSystem"}, {"maxAmmo", pairs}, {"container", "Flares"}, {"delay", 0.1}}}},
            {"children", {{{"name", "Flares"}, {"children", {{{"name", "Left"}, {"position", {-2, 0, 0}}},
                                                             {{"name", "Right"}, {"position", {2, 0, 0}}}}}}}}};
        GameObject* go = TemplateLoader::Build(node, nullptr, "test");
        go->transform()->SetPosition({0, 500, 0});
        return go->GetComponent<FlareDefenseSystem>();
    }
    /// A missile in flight at `pos`, held still (its own step off) so only the flares move it.
    static Missile* IncomingMissile(Vector3 pos) {
        GameObject* go = GameObject::Create("missile");
        Missile* m = go->AddComponent<Missile>();
        m->SetEnabled(false);
        // A huge end time, so that the check on m->time in the decoy test can only pass if the
        // decoy shortened it.
        m->time = 1e9f;
        m->currSpeed = 300;
        go->transform()->SetPosition(pos);
        return m;
    }
    static bool IsDeployedFlare(const FlareDefenseSystem* f, Transform* t) {
        // The list holds handles, and a flare may be gone, so the handle is tested before its
        // transform is read.
        return std::any_of(f->flaresDeployed.begin(), f->flaresDeployed.end(),
                           [&](const Handle<FlareDefenseFX>& h) { return h && h->transform() == t; });
    }
};

TEST_F(FlareDefenseSystemTest, AnAIAircraftAnswersAFarMissileWithASeriesAndDecoysIt) {
    FlareDefenseSystem* f = Aircraft(3);
    Missile* m = IncomingMissile({0, 500, -1000});
    f->HandleIncomingMissle(m);
    EXPECT_TRUE(m->isIncomingMissile);
    EXPECT_TRUE(f->IsMissileLock());
    EXPECT_EQ(f->LastNotifyMissileTime(), Time::time());
    RunFrames(18);  // 0.3 s: the reaction delay is not over yet
    EXPECT_EQ(f->ammo, 3);
    RunFrames(54);  // 1.2 s: at most three pairs 0.15 s apart after at most 0.6 s, then the decoy
    const int pairs = 3 - f->ammo;
    // The length of the series is random, so two or three pairs are both right; the flare count
    // below follows from it, 4 or 6.
    EXPECT_TRUE(pairs == 2 || pairs == 3) << pairs;
    EXPECT_EQ(Shown(eFX::flareDefense), 2 * pairs) << "two emitters: two flares per pair";
    ASSERT_TRUE(m->aimTarget);
    EXPECT_TRUE(IsDeployedFlare(f, m->aimTarget.get()));
    EXPECT_FALSE(f->IsMissileLock()) << "decoyed missiles are no longer registered";
    // The decoyed missile gets at most the time to cover its 1000 units at speed 300, about 3.3 s,
    // in place of the 1e9 set by IncomingMissile.
    EXPECT_LE(m->time, Time::time() + 1000.0f / 300.0f);
}

TEST_F(FlareDefenseSystemTest, AGuidedRocketLaunchedFromAfarIsTurnedOntoAFlareAndMissesTheAircraft) {
    GameObject* masks = GameObject::Create("masks");
    masks->AddComponent<InitiateLayerMasks>();
    GameObject::Create("Mission")->AddComponent<Mission>();  // runs the cast service the rocket uses
    Mission::on = true;
    nlohmann::json node = {
        {"name", "ai plane"},
        {"position", {0, 500, 0}},
        {"layer", 8},
        {"components", {{{"type", "Hull"}, {"hullType", 1}, {"party", 2}},
                        {{"type", "FlareDefenseSystem"}, {"maxAmmo", 3}, {"container", "Flares"}}}},
        {"children", {{{"name", "Flares"}, {"children", {{{"name", "Left"}}, {{"name", "Right"}}}}}}}};
    GameObject* plane = TemplateLoader::Build(node, nullptr, "test");
    // Without a collider the rocket could not hit the aircraft, and the untouched hit points at
    // the end would prove nothing.
    plane->AddComponent<SphereCollider>()->SetRadius(4);
    auto* flares = plane->GetComponent<FlareDefenseSystem>();
    Missile* m = MissileManager::Get(eMissileModel::rocket_guided_air_AIM_9_Sidewinder);
    ASSERT_NE(m, nullptr);
    m->Setup({0, 500, -1000}, Quaternion::identity, Vector3::zero, eParty::friend_, nullptr, -1);
    // Aiming at the aircraft is enough to register the rocket with its flare system; unlike in the
    // test above, HandleIncomingMissle isn't called here.
    m->SetTarget(plane->transform());
    EXPECT_TRUE(flares->IsMissileLock());
    for (int i = 0; i < 90; ++i) {
        Engine::RunFrame();
        // Waiting after the frame makes the cast answers ready for the next one, so the flight
        // doesn't depend on how fast the worker threads are.
        PhysicsWorld::Instance().WaitForJobs();
    }
    ASSERT_NE(m->GetTarget(), nullptr);
    EXPECT_TRUE(IsDeployedFlare(flares, m->GetTarget())) << "the rocket follows a flare";
    // Up to 10 s more, ending as soon as the rocket hides. Only then is its flight over and the
    // aircraft's hit points worth checking.
    for (int i = 0; i < 600 && !m->Hidden(); ++i) {
        Engine::RunFrame();
        PhysicsWorld::Instance().WaitForJobs();
    }
    EXPECT_TRUE(m->Hidden());
    EXPECT_EQ(plane->GetComponent<Hull>()->HP, 100) << "the aircraft was not hit";
    PhysicsAsync::Dispose();
}

TEST_F(FlareDefenseSystemTest, AMissileWithin250UnitsGetsNoFlaresAndStaysRegistered) {
    FlareDefenseSystem* f = Aircraft(3);
    Missile* m = IncomingMissile({0, 500, -200});
    f->HandleIncomingMissle(m);
    // Two seconds, well past the 1.2 s in which the far missile was answered and decoyed, so a
    // late release would be noticed.
    RunFrames(120);
    EXPECT_EQ(f->ammo, 3);
    EXPECT_EQ(Shown(eFX::flareDefense), 0);
    EXPECT_TRUE(f->IsMissileLock());
    EXPECT_FALSE(m->aimTarget);
}

TEST_F(FlareDefenseSystemTest, WithoutAmmunitionTheMissileIsNotRegistered) {
    FlareDefenseSystem* f = Aircraft(0);
    Missile* m = IncomingMissile({0, 500, -1000});
    f->HandleIncomingMissle(m);
    EXPECT_FALSE(f->IsMissileLock());
    // The missile's own flag stays clear too: the launcher refuses before it marks anything.
    EXPECT_FALSE(m->isIncomingMissile);
}

TEST_F(FlareDefenseSystemTest, UnlimitedAmmunitionIsNeverUsedUp) {
    FlareDefenseSystem* f = Aircraft(1);
    f->SetMaxAmmo(FlareDefenseSystem::unlimitedAmmo);
    // Aircraft(1) alone would allow a single pair. After five pairs the count still reads 128, so
    // the unlimited setting is not counted down.
    for (int i = 0; i < 5; ++i) f->DeployFlarePair();
    EXPECT_EQ(f->GetAmmo(), 128);
    f->SetMaxAmmo(2);
    // Values outside the range are clamped: 7 becomes the maximum of 2, and -1 becomes 0.
    f->SetAmmo(7);
    EXPECT_EQ(f->GetAmmo(), 2);
    f->SetAmmo(-1);
    EXPECT_EQ(f->GetAmmo(), 0);
}

TEST_F(FlareDefenseSystemTest, ManualPressesAreSpacedAndAnEmptyLauncherRefusesForASecond) {
    FlareDefenseSystem* f = Aircraft(5);
    RunFrames(1);
    f->LaunchFlares();
    RunFrames(3);  // 0.05 s later, with a delay of 0.1 s
    // This press comes before the 0.1 s delay is over and is dropped, not queued: after another
    // half second one pair is gone, not two.
    f->LaunchFlares();
    RunFrames(30);
    EXPECT_EQ(f->ammo, 4);
    f->LaunchFlares();
    RunFrames(30);
    EXPECT_EQ(f->ammo, 3);

    f->RemoveAmmo();
    const float now = Time::time();
    f->LaunchFlares();
    // The refusal of one second and the launcher's delay of 0.1 s add up to 1.1 s.
    EXPECT_NEAR(f->waitTime, now + 1.1f, 1e-4);
}

TEST_F(FlareDefenseSystemTest, RadarLockLastsOneSecond) {
    FlareDefenseSystem* f = Aircraft(1);
    RunFrames(1);
    f->RadarLock();
    // 50 frames are 0.83 s, inside the second; the 20 after them make 1.17 s, past it.
    RunFrames(50);
    EXPECT_TRUE(f->IsRadarLock());
    RunFrames(20);
    EXPECT_FALSE(f->IsRadarLock());
}

TEST_F(FlareDefenseSystemTest, TheCounterShowsTheFlownAircraftsPairsAndOOForUnlimited) {
    nlohmann::json node = {
        {"name", "flown"},
        {"components", {{{"type", "PlaneBody"}}, {{"type", "FlareDefenseSystem"}, {"maxAmmo", 2}}}}};
    GameObject* plane = TemplateLoader::Build(node, nullptr, "test");
    nlohmann::json hud = {{"name", "counter"},
                          {"components", {{{"type", "FlaresText"}, {"showCount", "Count"}, {"showZero", "Zero"},
                                           {"textCount", "Count#TextMesh"}}}},
                          {"children", {{{"name", "Count"}, {"components", {{{"type", "TextMesh"}}}}}, {{"name", "Zero"}}}}};
    GameObject* counter = TemplateLoader::Build(hud, nullptr, "test");
    auto* text = counter->GetComponent<FlaresText>();
    GameObject* showCount = counter->transform()->Find("Count")->gameObject();
    GameObject* showZero = counter->transform()->Find("Zero")->gameObject();
    RunFrames(1);
    // The counter reads the aircraft held by PlaneSteering. None exists yet, so the launcher
    // already in the scene must not be counted.
    EXPECT_EQ(text->flares, 0) << "nobody flown: no flares";
    EXPECT_FALSE(showCount->activeSelf());
    EXPECT_TRUE(showZero->activeSelf());

    GameObject::Create("steering")->AddComponent<PlaneSteering>()->SetPlane(plane->GetComponent<PlaneBody>());
    RunFrames(1);
    EXPECT_EQ(text->flares, 2);
    EXPECT_EQ(text->textCount->text(), "2");
    EXPECT_TRUE(showCount->activeSelf());
    EXPECT_FALSE(showZero->activeSelf());
    plane->GetComponent<FlareDefenseSystem>()->SetMaxAmmo(FlareDefenseSystem::unlimitedAmmo);
    RunFrames(1);
    EXPECT_EQ(text->textCount->text(), "oo");

    // The press goes through the counter to the flown aircraft's launcher, whose unlimited stock
    // has to stay at 128.
    text->LaunchManualFlare();
    RunFrames(2);
    EXPECT_EQ(plane->GetComponent<FlareDefenseSystem>()->ammo, 128);
}

TEST_F(FlareDefenseSystemTest, WithNothingInTheLockSightTheCheckWaitsTwoSeconds) {
    nlohmann::json node = {{"name", "flown"}, {"components", {{{"type", "PlaneBody"}}}}};
    GameObject* plane = TemplateLoader::Build(node, nullptr, "test");
    GameObject::Create("steering")->AddComponent<PlaneSteering>()->SetPlane(plane->GetComponent<PlaneBody>());
    auto* n = GameObject::Create("notify")->AddComponent<NotifyFlares>();
    EXPECT_NEAR(n->time, Time::time() + 2, 1e-4);
    // 125 frames are 2.08 s. The check at 2 s sets a new wait of two seconds, of which about 1.92
    // s is left, just above the 1.9 tested.
    RunFrames(125);  // past the first check
    EXPECT_GT(n->time, Time::time() + 1.9f);
    EXPECT_EQ(n->count, 1);
}

// Gives single flares a ground to find: a box whose top lies at y = 0 and which reaches 100 units
// from the origin along x and z.
class FlareDefenseFXTest : public HullTest {
protected:
    void SetUp() override {
        HullTest::SetUp();
        GameObject::Create("masks")->AddComponent<InitiateLayerMasks>();
        phystest::Box("ground", {0, -5, 0}, {200, 10, 200}, Layers::Ground);
        PhysicsAsync::Initialize();
    }
    void TearDown() override {
        // The cast service is shut down while the scene still exists, before the base fixture
        // takes its turn.
        PhysicsAsync::Dispose();
        HullTest::TearDown();
    }
    static void Frame() {
        // Finishing the jobs here lets a cast sent in this frame be answered in the next. A bare
        // Engine::RunFrame leaves the answer open, which the reuse test needs.
        Engine::RunFrame();
        PhysicsWorld::Instance().WaitForJobs();
    }
    static FlareDefenseFX* Release(Vector3 at, Vector3 dir, float speed) {
        // Get only reserves and places the flare; Show gives it direction and speed. The result is
        // null when the pool has no free slot, so callers check it.
        auto* f = dynamic_cast<FlareDefenseFX*>(FX_Manager::Get(eFX::flareDefense, at.x, at.y, at.z));
        if (f) f->Show(at.x, at.y, at.z, dir.x, dir.y, dir.z, speed);
        return f;
    }
};

TEST_F(FlareDefenseFXTest, AFlareFallsAndLiesFlatOnTheGround) {
    FlareDefenseFX* f = Release({0, 20, 0}, {0, -1, 0}, 0);
    ASSERT_NE(f, nullptr);
    for (int i = 0; i < 30 && !f->grounded; ++i) Frame();
    ASSERT_TRUE(f->grounded);
    // The flare comes to rest 0.25 above the ground's top at y = 0.
    EXPECT_NEAR(f->transform()->position().y, 0.25f, 1e-3);
    ASSERT_FALSE(f->flares.empty());
    const float y = f->transform()->position().y;
    Frame();
    EXPECT_EQ(f->transform()->position().y, y) << "it stays where it lies";
    for (int i = 0; i < 150 && !f->Hidden(); ++i) Frame();
    EXPECT_TRUE(f->Hidden()) << "hidden when its life ends";
    // Hiding must clear the flag, or the next release from the pool would start out lying on the
    // ground.
    EXPECT_FALSE(f->grounded);
}

TEST_F(FlareDefenseFXTest, AReusedFlareDropsTheGroundAnswerOfItsEarlierRelease) {
    // Close enough above the ground that its first cast hits.
    FlareDefenseFX* f = Release({0, 6, 0}, {0, -1, 0}, 0);
    ASSERT_NE(f, nullptr);
    // No wait for the jobs here: the answer has to be outstanding when the flare is hidden.
    Engine::RunFrame();  // its ground cast is queued and sent
    ASSERT_TRUE(f->awaitRaycast);
    // Its life ends and the pool hands it out again, high over open ground, before the answer arrives.
    f->Hide();
    FlareDefenseFX* again = Release({1000, 400, 0}, {1, 0, 0}, 0);
    // The hidden flare holds the first free slot, so the pool returns the same object; with
    // another one the test would miss the case it is for.
    ASSERT_EQ(again, f);
    EXPECT_FALSE(f->awaitRaycast);
    // Now the old cast finishes, and the frames below give its answer the chance to arrive. The
    // flare must ignore it and keep flying along +x.
    PhysicsWorld::Instance().WaitForJobs();
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FALSE(f->grounded);
    EXPECT_GT(f->transform()->position().y, 300) << "not snapped to the old release's ground point";
    EXPECT_GT(f->transform()->position().x, 1000);
}

TEST_F(FlareDefenseFXTest, ACastTheServiceRefusesLeavesNothingPending) {
    PhysicsAsync::Dispose();
    FlareDefenseFX* f = Release({0, 100, 0}, {0, 0, 1}, 0);
    ASSERT_NE(f, nullptr);
    Frame();
    // A flag left set would make the flare wait for an answer that never comes, and it would not
    // cast again.
    EXPECT_FALSE(f->awaitRaycast);
    PhysicsAsync::Initialize();
    Frame();
    EXPECT_TRUE(f->awaitRaycast) << "the next step casts again";
}

}  // namespace
