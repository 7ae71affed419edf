// Squadrons: unit positions per formation, spread and spawn area, the wave routine and GetCount with
// the odd-wave extra aircraft, the ground probe, a restart, and the counts custom missions may send.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "SceneTestSupport.h"
#include "combat/damage/HullManager.h"
#include "core/casts/InitiateLayerMasks.h"
#include "editor/CustomCampaignData.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "flight/aircraft/PlaneBody.h"
#include "forces/army/Squadron.h"
#include "missions/MissionGenerator.h"
#include "missions/SpawnArea.h"

using namespace eng;

// Deploys squadrons of small test templates and checks where their units stand and how many are
// counted. The two bare aircraft types differ only in their answer to IsHelicopter. A test builds
// a squadron with Make, sets its fields, calls StartSquadron, and then steps frames until the
// number of waves left has dropped far enough. The fields must be set before the start, which
// derives the running counts from them. MissionGenerator::customMission is static and changes how
// those counts are limited, so teardown clears it.
class SquadronTestPlane : public PlaneBody {
    ZEL_COMPONENT(SquadronTestPlane, PlaneBody)
};
class SquadronTestHeli : public PlaneBody {
    ZEL_COMPONENT(SquadronTestHeli, PlaneBody)
public:
    // This answer decides the start height over high ground: in the hill test below the helicopter
    // starts 110 m lower than the plane.
    bool IsHelicopter() override { return true; }
};
ZEL_REGISTER(SquadronTestPlane) {}
ZEL_REGISTER(SquadronTestHeli) {}

namespace {
class SquadronTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        HullManager::ResetForTests();
        GameObject::Create("masks")->AddComponent<InitiateLayerMasks>();
        // The layer mask component gets a frame to run before a test starts a squadron that may
        // probe the ground.
        RunFrames(1);
    }
    void TearDown() override {
        MissionGenerator::customMission.reset();
        SceneTest::TearDown();
        HullManager::ResetForTests();
    }
    /// A squadron at `pos` facing `heading` degrees (0 = +z) with the template at `path`.
    static Squadron* Make(const std::string& path, Vector3 pos, float heading = 0) {
        // Only the placement and the template are set here. The other fields keep their defaults
        // and nothing is started, so a test can still change them.
        GameObject* go = GameObject::Create("Sqaudron_0");
        go->transform()->SetPositionAndRotation(pos, Quaternion::Euler(0, heading, 0));
        auto* s = go->AddComponent<Squadron>();
        s->prefab = Template::Load(path);
        return s;
    }
    /// Runs until the running deployment has placed every unit of its wave (at most `seconds`).
    static void UntilDeployed(Squadron* s, int wavesLeft, float seconds = 10) {
        // The limit is in game time. If a deployment gets stuck, the loop ends and the checks
        // after it fail, instead of the test hanging.
        const float start = Time::time();
        while (s->waves > wavesLeft && Time::time() - start < seconds) RunFrames(1);
    }
    // Steps are scaled by the spread along the squadron's own axes, not the world's. At (100, 20,
    // -50) with heading 90, right is -z and forward is +x, so step (1, -1) with a spread of 120
    // gives (-20, 20, -170).
    static Vector3 Expected(Squadron* s, float right, float forward) {
        Transform* t = s->transform();
        return t->position() + t->right() * (right * s->spread.x) + t->forward() * (forward * s->spread.z);
    }
};
}  // namespace

TEST_F(SquadronTest, UnitsStandInTheirFormationSlots) {
    struct Case {
        const char* what;
        eFormation formation;
        int units;
        Vector3 spread;
        // The slot of each unit in spawn order, as whole steps to the right and forward.
        std::vector<std::pair<int, int>> steps;
        bool tooBig;
    };
    // In the last case units 0 to 8 follow in line, while units 9 and 10 leave it for (2, -6) and
    // (4, -4). Too large a count is logged, but all the units are still placed.
    const Case cases[] = {
        {"defaults", eFormation::lineRight, 3, {40, 0, 60}, {{0, 0}, {1, 0}, {-1, 0}}, false},
        {"v of five", eFormation::v, 5, {120, 10, 120}, {{0, 0}, {1, -1}, {-1, -1}, {2, -2}, {-2, -2}}, false},
        {"square of six", eFormation::square, 6, {90, 0, 90}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {-1, 0}, {-1, 1}}, false},
        {"eleven following", eFormation::lineFollow, 11, {40, 0, 60},
         {{0, 0}, {0, -1}, {0, -2}, {0, -3}, {0, -4}, {0, -5}, {0, -6}, {0, -7}, {0, -8}, {2, -6}, {4, -4}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Squadron* s = Make("templates/army/squad_truck", {100, 20, -50}, 90);
        s->formation = c.formation;
        s->numInWaveStart = c.units;
        s->spread = c.spread;
        LogCapture log;
        s->StartSquadron();
        UntilDeployed(s, 0);
        ASSERT_EQ(s->planes.size(), static_cast<size_t>(c.units));
        for (int i = 0; i < c.units; ++i) {
            GameObject* u = s->planes[static_cast<size_t>(i)];
            ASSERT_NE(u, nullptr) << i;
            const Vector3 want = Expected(s, static_cast<float>(c.steps[static_cast<size_t>(i)].first),
                                          static_cast<float>(c.steps[static_cast<size_t>(i)].second));
            const Vector3 got = u->transform()->position();
            EXPECT_NEAR(got.x, want.x, 1e-3f) << i;
            EXPECT_NEAR(got.z, want.z, 1e-3f) << i;
            // The height may be off by up to spread.y either way, 10 m for the v, while x and z
            // must match. With a spread.y of 0 the height must match too.
            EXPECT_LE(std::fabs(got.y - want.y), c.spread.y + 1e-3f) << i;
            EXPECT_EQ(u->transform()->rotation(), s->transform()->rotation()) << i;
        }
        EXPECT_EQ(log.ContainsError("numInWave 11 too big"), c.tooBig);
        EXPECT_FALSE(s->extraPlane) << "vehicles get no extra unit";
        // Destroy only takes effect as frames run, so s->planes can still be read in the loop
        // below. The units are destroyed one by one so that none is left over for the next case.
        Object::Destroy(s->gameObject());
        for (auto& u : s->planes)
            if (u) Object::Destroy(u.get());
        RunFrames(1);
    }
    // A custom mission may ask for that many; it logs nothing.
    MissionGenerator::customMission = std::make_shared<CustomMissionData>();
    Squadron* s = Make("templates/army/squad_truck", {0, 0, 0});
    s->numInWaveStart = 10;
    LogCapture log;
    s->StartSquadron();
    UntilDeployed(s, 0);
    EXPECT_FALSE(log.Contains("too big"));
}

TEST_F(SquadronTest, RadarUnitsAreDealtOverEverySpawnAreaOfTheirKind) {
    GameObject* a = GameObject::Create("area A");
    a->transform()->SetPosition({1000, 0, 0});
    a->AddComponent<SpawnArea>()->type = eSpawnArea::ground;
    GameObject* b = GameObject::Create("area B");
    b->transform()->SetPosition({-1000, 0, 500});
    b->AddComponent<SpawnArea>()->type = eSpawnArea::ground;
    GameObject::Create("water")->AddComponent<SpawnArea>()->type = eSpawnArea::water;
    Squadron* s = Make("templates/army/squad_radar_gun", {0, 7, 0});
    s->numInWaveStart = 4;
    s->spawnInArea = eSpawnArea::ground;
    s->StartSquadron();
    // The water area is left out, so the units are dealt over the two ground areas.
    ASSERT_EQ(s->allSpawnAreas.size(), 2u);
    UntilDeployed(s, 0);
    // Slot k of an area stands at the area, 200 m back along the squadron's forward axis, k steps right.
    const Vector3 expect[] = {{1000, 7, -200}, {-1000, 7, 300}, {1040, 7, -200}, {-960, 7, 300}};
    // Units alternate between the areas: 0 and 2 go to A, 1 and 3 to B. Unit 2 is A's second, so
    // it stands one spread of 40 to the right at x 1040. The z values are 0 - 200 and 500 - 200,
    // and the height stays the squadron's 7, not the area's 0.
    for (int i = 0; i < 4; ++i) {
        const Vector3 p = s->planes[static_cast<size_t>(i)]->transform()->position();
        EXPECT_NEAR((p - expect[i]).magnitude(), 0, 1e-3f) << i;
    }
}

TEST_F(SquadronTest, GroundUnitsMoveToOneAreaOfTheirKind) {
    GameObject* a = GameObject::Create("area");
    a->transform()->SetPosition({300, 0, 900});
    a->AddComponent<SpawnArea>()->type = eSpawnArea::ground;
    Squadron* s = Make("templates/army/squad_truck", {0, 5, 0});
    s->spawnInArea = eSpawnArea::ground;
    s->StartSquadron();
    // No frame has run yet, so the move happens within StartSquadron itself. The area's z of 900
    // less 200 gives 700, and the squadron keeps its own height of 5.
    EXPECT_NEAR((s->transform()->position() - Vector3(300, 5, 700)).magnitude(), 0, 1e-3f);
    EXPECT_TRUE(s->allSpawnAreas.empty());
    // No area of the kind: the squadron stays where it is.
    Squadron* t = Make("templates/army/squad_truck", {10, 5, 10});
    t->spawnInArea = eSpawnArea::water;
    t->StartSquadron();
    EXPECT_NEAR((t->transform()->position() - Vector3(10, 5, 10)).magnitude(), 0, 1e-3f);
}

TEST_F(SquadronTest, AircraftCountsIncludeTheExtraAircraftOfOddWaves) {
    Squadron* s = Make("templates/army/squad_plane", {0, 500, 3000}, 180);
    s->numInWaveStart = 3;
    s->wavesStart = 3;
    s->StartSquadron();
    EXPECT_TRUE(s->isPlanesPrefab);
    // Three waves of 3 make 9, and the waves that start with 3 and 1 left are odd and bring one
    // extra aircraft each: 9 + 2 = 11.
    EXPECT_EQ(s->GetCount(), 11);
    // The count holds through the first deployment, unit by unit.
    while (s->waves == 3) {
        RunFrames(1);
        // Checked on every frame because each unit passes from still to come to flying; counting
        // it twice or not at all in between would show here.
        EXPECT_EQ(s->GetCount(), 11) << "spawned " << s->deplyingCnt;
    }
    ASSERT_TRUE(s->extraPlane);
    // The three units of the wave plus the extra aircraft, which is held in extraPlane and not in
    // the planes list.
    EXPECT_EQ(s->GetFlyingCount(), 4);
    EXPECT_EQ(s->GetCount(), 11);
    Object::Destroy(s->planes[1].get());
    RunFrames(1);
    EXPECT_EQ(s->GetCount(), 10);

    // The next wave waits until every unit of this one is gone, then comes 3 s later.
    RunFrames(600);
    // Ten seconds is well over the 3 s pause, so what holds the next wave back is the three
    // aircraft still flying, not the timer.
    EXPECT_EQ(s->waves, 2);
    Object::Destroy(s->planes[0].get());
    Object::Destroy(s->planes[2].get());
    Object::Destroy(s->extraPlane.get());
    RunFrames(1);
    // Nothing is flying now: two waves of 3 are still to come, plus the extra aircraft of the
    // last, odd one.
    EXPECT_EQ(s->GetCount(), 6 + 1);
    UntilDeployed(s, 1, 10);
    EXPECT_EQ(s->waves, 1);
    EXPECT_FALSE(s->extraPlane) << "an even wave count brings no extra aircraft";
    // Three flying, three to come and one extra. The total is still 7, as deploying a wave only
    // moves its units from one part of the sum to the other.
    EXPECT_EQ(s->GetCount(), 3 + 1 + 3);
}

TEST_F(SquadronTest, AircraftStartAboveHighGroundAndTheExtraOneToo) {
    GameObject* hill = GameObject::Create("hill");
    hill->SetLayer(Layers::Ground);
    // The box is centred at 60 and 120 high, so its top is at 120 and the squadrons at 100 start
    // inside it. The expected heights are 120 + 150 = 270 for planes and 120 + 40 = 160 for the
    // helicopter.
    hill->transform()->SetPosition({0, 60, 0});
    hill->AddComponent<BoxCollider>()->SetSize({4000, 120, 4000});
    struct Case {
        const char* path;
        float height;
    };
    for (const Case c : {Case{"templates/army/squad_plane", 270}, Case{"templates/army/squad_heli", 160},
                         Case{"templates/army/squad_group", 270}}) {
        SCOPED_TRACE(c.path);
        Squadron* s = Make(c.path, {0, 100, 0});
        s->numInWaveStart = 1;
        s->StartSquadron();
        UntilDeployed(s, 0);
        ASSERT_TRUE(s->planes[0]);
        EXPECT_NEAR(s->planes[0]->transform()->position().y, c.height, 0.01f);
        ASSERT_TRUE(s->extraPlane);
        EXPECT_NEAR(s->extraPlane->transform()->position().y, c.height, 0.01f);
        EXPECT_NE(s->extraPlane->GetComponent<PlaneBody>(), nullptr) << "a real aircraft, not the group object";
    }
    // High enough already: left alone.
    Squadron* s = Make("templates/army/squad_plane", {0, 400, 0});
    s->numInWaveStart = 1;
    s->StartSquadron();
    UntilDeployed(s, 0);
    // 400 is above the 270 a plane needs here, so the probe may raise a unit but must not pull it
    // down.
    EXPECT_NEAR(s->planes[0]->transform()->position().y, 400, 0.01f);
}

TEST_F(SquadronTest, SecondStartBeginsAgainFromTheStartValues) {
    Squadron* s = Make("templates/army/squad_truck", {0, 0, 0});
    s->numInWaveStart = 2;
    s->wavesStart = 2;
    s->StartSquadron();
    UntilDeployed(s, 1);
    ASSERT_EQ(s->waves, 1);
    std::vector<Handle<GameObject>> firstWave = s->planes;
    s->StartSquadron();
    EXPECT_EQ(s->waves, 2);
    EXPECT_EQ(s->numInWave, 2);
    // The restarted squadron no longer counts the first wave, although its trucks are still in the
    // scene. GetCount is therefore just the two new waves of 2.
    EXPECT_EQ(s->GetFlyingCount(), 0);
    EXPECT_EQ(s->GetCount(), 4);
    // Only the new routine deploys: one wave after 2-4 s, none from the stopped one.
    RunFrames(60 * 5);
    EXPECT_EQ(s->waves, 1);
    // Two trucks from before the restart and two from the new routine. If the stopped routine had
    // gone on deploying, there would be more.
    EXPECT_EQ(GameObject::FindObjectsOfType<Hull>().size(), 4u);
}

TEST_F(SquadronTest, CountsOfCustomMissionsAreClampedAndNegativeOnesSpawnNothing) {
    MissionGenerator::customMission = std::make_shared<CustomMissionData>();
    Squadron* s = Make("templates/army/squad_truck", {0, 0, 0});
    s->numInWaveStart = 500;
    s->wavesStart = -4;
    s->StartSquadron();
    // In a custom mission both counts are forced into range: 500 units drop to the maximum, and -4
    // waves become 1.
    EXPECT_EQ(s->numInWave, Squadron::kMaxCustomCount);
    EXPECT_EQ(s->waves, 1);
    // From here on the squadron starts without a custom mission, where a negative unit count
    // becomes 0.
    MissionGenerator::customMission.reset();
    Squadron* t = Make("templates/army/squad_truck", {0, 0, 0});
    t->numInWaveStart = -3;
    t->wavesStart = 2;
    t->StartSquadron();
    // Eight seconds is longer than the 2 to 4 s before a first wave, so the zero is not just a
    // deployment that has yet to begin.
    RunFrames(60 * 8);
    EXPECT_EQ(t->numInWave, 0);
    EXPECT_EQ(t->GetCount(), 0);
}

TEST_F(SquadronTest, UnitsGetTheirSideAndHeadingAndArtillerySharesOne) {
    Squadron* s = Make("templates/army/squad_artillery", {0, 0, 0});
    s->numInWaveStart = 4;
    s->randomR = true;
    s->party = eParty::friend_;
    s->isObjective = true;
    s->StartSquadron();
    UntilDeployed(s, 0);
    for (auto& u : s->planes) {
        Hull* h = u->GetComponent<Hull>();
        EXPECT_EQ(h->party, eParty::friend_);
        EXPECT_TRUE(h->isObjective);
        // randomR turns the units at random, but artillery must share the one angle kept in the
        // squadron. The two are compared as plain numbers, so artilleryAngle has to use the same
        // range as eulerAngles: 350 and -10 would not match.
        EXPECT_NEAR(u->transform()->eulerAngles().y, s->artilleryAngle, 0.01f);
    }
}
