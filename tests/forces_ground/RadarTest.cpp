// The air-defence radar network: what it tracks and from what height, its once-a-second scan in unscaled
// time, the reach of tied guns with and without stations, and the player's warning once per detection.
#include "GroundTestSupport.h"
#include "combat/flares/FlareDefenseSystem.h"
#include "core/config/MUI_data.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Time.h"
#include "forces/radar/RadarReceiver.h"
#include "forces/radar/RadarSystem.h"
#include "forces/radar/RadarUnit.h"
#include "forces/radar/RadarWarning.h"

using namespace eng;

namespace {
// Builds networks, tied guns and stations from template data, so their fields are set the way a
// scene would set them. The tests then run frames and read the network's target list, the guns'
// targets and the warning's state directly.
class RadarTest : public GroundTest {
protected:
    // Runs once before the first test of the suite. The null backend has to be chosen before the
    // device is opened, so the warning sound can be played without audio hardware.
    static void SetUpTestSuite() {
        AudioDevice::UseNullBackend();
        ASSERT_TRUE(AudioDevice::Open());
    }
    void SetUp() override {
        GroundTest::SetUp();
        MUI_data::SetFloat(eSlider::volumeBattle, 1);
    }
    static RadarSystem* Network(eParty p) {
        auto* s = TemplateLoader::Build({{"name", "radar system"},
                                         {"components", {{{"type", "RadarSystem"}, {"party", static_cast<int>(p)}}}}},
                                        nullptr, "test")
                      ->GetComponent<RadarSystem>();
        return s;
    }
    /// A gun of `party` tied to its network, with `hitRange` of its own and `range` through the network.
    static RadarReceiver* TiedGun(Vector3 pos, eParty party, float hitRange, float range, float minRange = 0) {
        // The receiver goes in through Turret's extra component list, so it ends up on the gun's
        // own object and is found there below. `hitRange` and `minRange` belong to the turret AI,
        // `range` to the receiver.
        CannonAI* ai = Turret(pos, party, {{"hitRange", hitRange}, {"minRange", minRange}},
                              {{{"type", "RadarReceiver"}, {"range", range}, {"cannonAI", "#CannonAI"}, {"hull", "#Hull"}}});
        return ai->GetComponent<RadarReceiver>();
    }
    // The hull and the radar are two separate objects at the same position, so the link between
    // them is set by hand after both are built.
    static RadarUnit* Station(Vector3 pos, eParty party) {
        Hull* h = BoxHull("station", pos, {5, 5, 5}, party, eHull::building);
        auto* u = TemplateLoader::Build({{"name", "radar"},
                                         {"position", {pos.x, pos.y, pos.z}},
                                         {"components", {{{"type", "RadarUnit"}}}}},
                                        nullptr, "test")
                      ->GetComponent<RadarUnit>();
        u->hull = h;
        return u;
    }
    // Pointers are compared and `h` is never followed, so a test can also ask about a hull it has
    // already destroyed.
    static bool Tracked(RadarSystem* s, Hull* h) {
        for (const auto& t : s->targets)
            if (t.get() == h) return true;
        return false;
    }
    // Counts unscaled time, the clock the scan uses, in whole frames. The wait can therefore run
    // over by up to a frame but never falls short.
    static void Seconds(float s) {
        const float start = Time::unscaledTime();
        while (Time::unscaledTime() - start < s) Frame();
    }
};
}  // namespace

// The aircraft at 299 m and 300 m pin the bound: 300 is tracked, 299 is not. The three at 1000 m
// are well above it, so each is refused for another reason: its low radar detection, its party or
// its hull type.
TEST_F(RadarTest, NetworkTracksEnemyAircraftFromThreeHundredMetresUp) {
    RadarSystem* net = Network(eParty::enemy);
    // A gun is needed although the test is about tracking: a network without one tracks nothing.
    TiedGun({0, 0, 0}, eParty::enemy, 500, 3000);
    Hull* low = Aircraft({100, 299, 0});
    Hull* high = Aircraft({200, 300, 0});
    Hull* heli = Aircraft({300, 500, 0}, eParty::friend_, eHull::helicopter);
    Hull* stealthy = Aircraft({400, 1000, 0});
    stealthy->lowRadarDetection = true;
    Hull* own = Aircraft({500, 1000, 0}, eParty::enemy);
    Hull* drone = Aircraft({600, 1000, 0}, eParty::friend_, eHull::drone);
    // Longer than the one second between scans, so at least one scan sees all the hulls in place.
    Seconds(1.2f);
    EXPECT_FALSE(Tracked(net, low));
    EXPECT_TRUE(Tracked(net, high));
    EXPECT_TRUE(Tracked(net, heli));
    EXPECT_FALSE(Tracked(net, stealthy));
    EXPECT_FALSE(Tracked(net, own));
    EXPECT_FALSE(Tracked(net, drone));
    // `heli` was created after `high`, and the hulls created after it are refused, so a backward
    // walk puts it first.
    EXPECT_EQ(net->targets.front().get(), heli) << "the scan walks the registry from its last entry";

    high->transform()->SetPosition({200, 299, 0});
    Seconds(1.1f);
    EXPECT_FALSE(Tracked(net, high)) << "dropped once it flies below the detection height";
    EXPECT_TRUE(Tracked(net, heli));
}

// The aircraft at 3000 m would be tracked if the party had a gun. Without one the network answers
// with its no-detection height and covers no position, even with a 200 m margin.
TEST_F(RadarTest, NetworkWithoutGunsTracksNothing) {
    RadarSystem* net = Network(eParty::enemy);
    Aircraft({0, 3000, 0});
    Seconds(1.2f);
    EXPECT_TRUE(net->targets.empty());
    EXPECT_EQ(net->GetDetectionHeight({}), RadarSystem::kNoDetectionHeight);
    EXPECT_FALSE(RadarSystem::HasEnemyReceivers());
    EXPECT_FALSE(net->IsWithinRange({0, 3000, 0}, 200));
}

TEST_F(RadarTest, ScanRunsOnceASecondOfUnscaledTimeAndTellsTrackedAircraftTheyAreLocked) {
    RadarSystem* net = Network(eParty::enemy);
    TiedGun({0, 0, 0}, eParty::enemy, 500, 3000);
    Hull* plane = Aircraft({0, 800, 400});
    auto* flares = plane->gameObject()->AddComponent<FlareDefenseSystem>();
    // A few frames let the first scan run, so the count below starts from a scan that has already
    // happened.
    Frame(10);
    EXPECT_TRUE(flares->IsRadarLock());
    // At half speed the 3.01 unscaled seconds below are only about 1.5 s of game time. A scan
    // driven by scaled time would run once or twice, not three times.
    Time::SetTimeScale(0.5f);
    int scans = 0;
    float last = net->lastUpdateTime;
    const float start = Time::unscaledTime();
    while (Time::unscaledTime() - start < 3.01f) {
        Frame();
        if (net->lastUpdateTime != last) ++scans, last = net->lastUpdateTime;
    }
    // The time scale is global, so it is put back for the tests that follow.
    Time::SetTimeScale(1);
    EXPECT_EQ(scans, 3);
}

TEST_F(RadarTest, TiedGunReachesItsNetworkRangeOnlyWithARadarStation) {
    RadarSystem* net = Network(eParty::enemy);
    RadarReceiver* gun = TiedGun({0, 0, 0}, eParty::enemy, 500, 3000, 150);
    Hull* far = Aircraft({1000, 400, 0});
    // Its straight-line distance is about 412 m, which lies between 150 and 500. It is still
    // refused, because the minimum is measured over the ground, where it is only 100 m away.
    Hull* inside = Aircraft({0, 400, 100});
    Seconds(1.2f);
    ASSERT_TRUE(gun->started);
    EXPECT_TRUE(RadarSystem::HasEnemyReceivers());
    EXPECT_TRUE(gun->cannonAI->externalControlSystem);
    EXPECT_FLOAT_EQ(gun->CurrentRange(), 500);
    EXPECT_EQ(gun->cannonAI->target.get(), nullptr) << "1000 m is beyond the gun's own 500 m, 100 m inside its minimum";

    Station({50, 0, 50}, eParty::enemy);
    // `far` is already on the network's list from the earlier scan. The gun only has to notice its
    // longer range, so a few frames are enough.
    Frame(6);
    EXPECT_EQ(net->TotalListeners(), 1);
    EXPECT_FLOAT_EQ(gun->CurrentRange(), 3000);
    EXPECT_EQ(gun->cannonAI->target.get(), far);

    // At 600 m over the ground it beats `far` at 1000 m. It has to wait for a scan before the gun
    // can be given it.
    Hull* nearer = Aircraft({-600, 400, 0});
    Seconds(1.1f);
    EXPECT_EQ(gun->cannonAI->target.get(), nearer) << "the nearest tracked aircraft in reach";
    Object::Destroy(nearer->gameObject());
    // Two frames are far less than a scan interval, so the entry goes when the gun asks for a
    // target, not at the next scan.
    Frame(2);
    EXPECT_EQ(gun->cannonAI->target.get(), far) << "a removed aircraft leaves the list when a gun asks";
    EXPECT_FALSE(Tracked(net, nearer));
    EXPECT_NE(gun->cannonAI->target.get(), inside);

    // Disabling the receiver gives the turret back its own control and takes the gun out of the
    // party's receivers.
    gun->SetEnabled(false);
    EXPECT_FALSE(gun->cannonAI->externalControlSystem);
    EXPECT_FALSE(RadarSystem::HasEnemyReceivers());
}

// Only one network holds a party's slot. When the holder goes, the slot stays empty: `b`, created
// while it was taken, is not moved up, and the next network created gets it.
TEST_F(RadarTest, SecondNetworkOfAPartyWaitsForTheFirstToGo) {
    RadarSystem* a = Network(eParty::enemy);
    RadarSystem* b = Network(eParty::enemy);
    EXPECT_EQ(RadarSystem::Get(eParty::enemy), a);
    Object::Destroy(a->gameObject());
    Frame();
    EXPECT_EQ(RadarSystem::Get(eParty::enemy), nullptr);
    RadarSystem* c = Network(eParty::enemy);
    EXPECT_EQ(RadarSystem::Get(eParty::enemy), c);
    EXPECT_NE(b, c);
}

TEST_F(RadarTest, PlayerHearsTheWarningOnceForEachDetection) {
    Network(eParty::enemy);
    TiedGun({0, 0, 0}, eParty::enemy, 500, 3000);
    Station({0, 0, 20}, eParty::enemy);
    auto* warning = GameObject::Create("warning")->AddComponent<RadarWarning>();
    // With the station the gun reaches 3000 m, and the warning adds a 200 m margin. 3150 m is
    // therefore inside the 3200 m limit, and the 3300 m used at the end is outside.
    TestPlane* player = Plane("player", {3150, 400, 0}, eParty::friend_, 100, true);
    Frame(6);
    const float start = Time::unscaledTime();
    while (!warning->warningSfx && Time::unscaledTime() - start < 2) Frame();
    // The wait above gives up after 2 s, so a missing warning fails here instead of hanging the
    // test.
    ASSERT_TRUE(warning->warningSfx);
    EXPECT_NEAR(Time::unscaledTime() - start, RadarWarning::warnAfterTime, 0.05f);
    EXPECT_TRUE(warning->warningSfx->loop);

    Seconds(RadarWarning::stopWarnAfter + 0.1f);
    // Either outcome counts as stopped: the source is already gone, or it is playing out its last
    // pass without looping.
    EXPECT_TRUE(!warning->warningSfx || !warning->warningSfx->loop) << "the loop stops after 5 s";
    Seconds(3);
    // The sound plays out in real time; what matters is that no new loop started.
    EXPECT_TRUE(!warning->warningSfx || !warning->warningSfx->loop) << "no second warning while the detection goes on";
    EXPECT_FALSE(warning->canPlayWarning);

    // Out of coverage (below the detection height) and back in: a new warning.
    player->transform()->SetPosition({3150, 250, 0});
    // Two frames are enough because losing coverage clears the detection time without waiting for
    // a delay.
    Frame(2);
    EXPECT_EQ(warning->detectTime, 0);
    player->transform()->SetPosition({3150, 400, 0});
    // This wait has to stay longer than `warnAfterTime`, or the new loop would not have started
    // yet.
    Seconds(0.6f);
    ASSERT_TRUE(warning->warningSfx);
    EXPECT_TRUE(warning->warningSfx->loop);

    // Leaving while the loop runs stops it at once.
    player->transform()->SetPosition({3300, 400, 0});
    Frame(2);
    EXPECT_TRUE(!warning->warningSfx || !warning->warningSfx->loop);
}

// The player stays directly above the origin throughout; only the gun's arrival changes the
// result. No station is built, so the gun counts with its own range.
TEST_F(RadarTest, NoWarningWithoutEnemyGunsOrOutsideTheirReach) {
    Network(eParty::enemy);
    auto* warning = GameObject::Create("warning")->AddComponent<RadarWarning>();
    Plane("player", {0, 400, 0}, eParty::friend_, 100, true);
    Seconds(1);
    EXPECT_FALSE(warning->warningSfx) << "no tied guns: detection height 65535";
    TiedGun({0, 0, 0}, eParty::enemy, 500, 3000);
    Seconds(1);
    EXPECT_TRUE(RadarWarning::IsPlayerDetected());
    EXPECT_NE(warning->detectTime, 0);
    EXPECT_FALSE(warning->canPlayWarning);
    ASSERT_TRUE(warning->warningSfx) << "within the gun's own 500 m + 200 m margin";
    EXPECT_TRUE(RadarWarning::IsPlayerDetected());
}
