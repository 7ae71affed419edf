// The hull registry: slots and swap-remove, the AI and gun queries, the camera queries, counts, and
// splash damage with its falloff and its walk over a registry that shrinks under it.
#include <gtest/gtest.h>

#include <set>

#include "HullTestSupport.h"
#include "PhysicsScenes.h"
#include "engine/base/Log.h"
#include "flight/PlaneCamera.h"

using namespace eng;

namespace {

// Fills the static hull registry with small scenes and checks what its queries, counts and splash
// damage make of them. Hulls sit packed in the slots from zero up; removing one moves the last
// hull into the gap, and splash damage must cope with that while it walks the slots. Hulls enter
// the registry when MakeHull creates them, so slot numbers follow the order of creation. Several
// tests set HP to 0 directly, which leaves a dead hull registered and shows which queries look at
// hit points.
class HullManagerTest : public HullTest {};

TEST_F(HullManagerTest, SlotsFillUpToTheLimitAndAFreedSlotIsReused) {
    std::vector<Hull*> hulls;
    for (int i = 0; i < HullManager::kSlots; ++i) hulls.push_back(MakeHull());
    EXPECT_EQ(HullManager::Count(), 256);
    LogCapture log;
    // The hull is created but gets no slot. Destroying it further down must therefore not lower
    // the count.
    Hull* extra = MakeHull();
    EXPECT_TRUE(log.ContainsError("Too many hulls?"));
    EXPECT_EQ(HullManager::Count(), 256);
    extra->HitNoArmor(500);  // still hittable and destroyable
    EXPECT_TRUE(extra->IsDestroyed());
    EXPECT_EQ(HullManager::Count(), 256);

    HullManager::Remove(hulls[10]);
    HullManager::Remove(hulls[10]);  // twice is harmless
    EXPECT_EQ(HullManager::Count(), 255);
    Hull* next = MakeHull();
    EXPECT_EQ(HullManager::Count(), 256);
    // Removing slot 10 moved the last hull into it and freed slot 255, so the new hull lands at
    // the end and not in slot 10.
    EXPECT_EQ((*HullManager::Hulls())[255].get(), next);
}

TEST_F(HullManagerTest, RemovingSlotZeroMovesTheLastHullThere) {
    Hull* a = MakeHull();
    Hull* b = MakeHull();
    Hull* c = MakeHull();
    HullManager::Remove(a);
    const auto& slots = *HullManager::Hulls();
    EXPECT_EQ(slots[0].get(), c);
    EXPECT_EQ(slots[1].get(), b);
    // The vacated last slot is cleared as well, so no second entry for c stays behind.
    EXPECT_EQ(slots[2].get(), nullptr);
    EXPECT_EQ(HullManager::Count(), 2);
}

TEST_F(HullManagerTest, SplashFallsOffWithTheSquareOfTheSquaredDistance) {
    struct Case {
        float dist;
        int armor;
        int expectHP;
    };
    // 100 × (1 − 0.25²) = 93.75 at 5 of 10 units; the armoured floor still takes 1 just inside.
    const Case cases[] = {{5, 0, 6}, {9.99f, 0, 99}, {10, 0, 100}, {0, 0, 0}, {5, 10, 16}, {9.99f, 10, 99}};
    // Traced at distance 5 with armour 10: 93.75 − 10 = 83.75 damage leaves 16.25, expected as 16.
    // At 9.99 only about 0.4 damage is left, which still costs a whole point, while at exactly 10
    // nothing is taken.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "distance " << c.dist << " armour " << c.armor);
        Hull* h = MakeHull({c.dist, 0, 0}, eParty::friend_, eHull::vehicle, [&](Hull& x) { x.armor = c.armor; });
        HullManager::HitAllInRange(nullptr, 0, 0, 0, 100, 10, nullptr);
        EXPECT_EQ(h->HP, c.expectHP);
        // Takes the hull out so that the next case has only its own in range. The case at distance
        // 0 has already destroyed its hull, and a repeated Remove does no harm.
        HullManager::Remove(h);
    }
}

TEST_F(HullManagerTest, SplashSkipsTheStruckHullAndHullsMovedIntoFreedSlots) {
    // Five hulls in range; the one in slot 3 dies, the hull of slot 4 moves into slot 3 and is skipped.
    std::vector<Hull*> h;
    for (int i = 0; i < 5; ++i) h.push_back(MakeHull({static_cast<float>(i), 0, 0}, eParty::enemy));
    h[3]->HP = 1;
    // With a range of 100, distances up to 4 hardly weaken the 20 damage. An untouched hull was
    // therefore skipped, not spared by the falloff: h[0] as the struck hull, h[4] because it
    // moved.
    HullManager::HitAllInRange(nullptr, 0, 0, 0, 20, 100, h[0]);
    EXPECT_EQ(h[0]->HP, 100);
    EXPECT_LT(h[1]->HP, 100);
    EXPECT_LT(h[2]->HP, 100);
    EXPECT_TRUE(h[3]->IsDestroyed());
    EXPECT_EQ(h[4]->HP, 100);
}

TEST_F(HullManagerTest, SplashSkipsHullsMovedWhenDestroyCallbacksRemoveOthers) {
    // Slot 1 dies; its callback takes the hull of slot 3 out too (a ship part going with its ship), which
    // moves the last hull into slot 3. That hull is skipped like the one moved into slot 1.
    std::vector<Hull*> h;
    for (int i = 0; i < 6; ++i) h.push_back(MakeHull({static_cast<float>(i), 0, 0}, eParty::enemy));
    h[1]->HP = 1;
    h[1]->RegisterDestroyed([&](Hull*) { h[3]->Bum(nullptr); });
    // Slots before: 0 1 2 3 4 5. Hull 1 leaves first and 5 takes slot 1; then the callback removes
    // 3 and 4 takes slot 3, giving 0 5 2 4. Slot 3 is still ahead of the walk, so hull 4 is passed
    // over because it was moved, not because its slot was done.
    HullManager::HitAllInRange(nullptr, 0, 0, 0, 20, 100, nullptr);
    EXPECT_TRUE(h[1]->IsDestroyed());
    EXPECT_TRUE(h[3]->IsDestroyed());
    EXPECT_LT(h[0]->HP, 100);
    EXPECT_LT(h[2]->HP, 100);
    EXPECT_EQ(h[5]->HP, 100) << "moved into slot 1";
    EXPECT_EQ(h[4]->HP, 100) << "moved into slot 3 by the callback";
    // The next splash reaches them again.
    HullManager::HitAllInRange(nullptr, 0, 0, 0, 20, 100, nullptr);
    EXPECT_LT(h[4]->HP, 100);
    EXPECT_LT(h[5]->HP, 100);
}

TEST_F(HullManagerTest, AIChoiceByScoreWithRandomSpreadAndReversePriority) {
    Hull* me = MakeHull({}, eParty::friend_, eHull::plane);
    Hull* nearA = MakeHull({400, 0, 0}, eParty::enemy, eHull::vehicle);
    Hull* nearB = MakeHull({-400, 0, 0}, eParty::enemy, eHull::vehicle);
    Hull* far = MakeHull({4000, 0, 0}, eParty::enemy, eHull::vehicle);
    MakeHull({10, 0, 0}, eParty::none, eHull::vehicle);     // no side: never an AI target
    MakeHull({10, 0, 0}, eParty::enemy, eHull::building);  // not wanted
    // Ten times the distance and three attackers put this hull well behind the near pair, beyond
    // what the random spread can make up.
    far->attackersCnt = 3;
    std::set<Hull*> picked;
    // The near hulls are equally far away, so only the random part decides between them; 60 draws
    // make it all but certain that both turn up.
    for (int i = 0; i < 60; ++i)
        picked.insert(HullManager::GetEnemyHullForAI(me, false, false, false, true, false, false, false));
    EXPECT_EQ(picked, (std::set<Hull*>{nearA, nearB}));
    // The last argument turns the order round, and the worst choice wins.
    EXPECT_EQ(HullManager::GetEnemyHullForAI(me, false, false, false, true, false, false, true), far);
    nearA->HP = 0;
    nearB->HP = 0;
    EXPECT_EQ(HullManager::GetEnemyHullForAI(me, false, false, false, true, false, false, false), far);
}

TEST_F(HullManagerTest, EnemyPlanePrefersAFighterFarAwayOverARoundMarkedAircraftNearby) {
    Hull* me = MakeHull({}, eParty::friend_, eHull::plane);
    Hull* fighter = MakeHull({600, 0, 0}, eParty::enemy, eHull::plane);
    MakeHull({100, 0, 0}, eParty::enemy, eHull::plane, [](Hull& x) { x.radarType = eRadarType::round; });
    MakeHull({50, 0, 0}, eParty::enemy, eHull::vehicle);
    // Repeated so that a single lucky answer can't pass. The vehicle is nearer still but is no
    // plane.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(HullManager::GetEnemyPlane(me, true, true, true), fighter);
}

TEST_F(HullManagerTest, NearestQueriesAndTheirLimits) {
    Hull* me = MakeHull({}, eParty::friend_, eHull::plane);
    EXPECT_EQ(HullManager::GetNearestEnemyHull(nullptr), nullptr);
    // With no enemy aircraft the query returns this fixed value, 20000 squared, instead of zero,
    // so a caller sees "far away".
    EXPECT_EQ(HullManager::GetNearestEnemyAirHullDistSqr(me), 400000000.0f);
    Hull* edge = MakeHull({10000, 0, 0}, eParty::enemy, eHull::vehicle);
    EXPECT_EQ(HullManager::GetNearestEnemyHull(me), nullptr) << "10000 units away cannot win";
    Hull* air = MakeHull({0, 300, 0}, eParty::enemy, eHull::plane);
    Hull* ground = MakeHull({0, 0, 500}, eParty::enemy, eHull::vehicle);
    Hull* deadNear = MakeHull({0, 0, 50}, eParty::enemy, eHull::vehicle);
    deadNear->HP = 0;
    // The dead vehicle at 50 units is nearer but has no hit points, so the aircraft at 300 wins
    // here; its squared distance is the 90000 below.
    EXPECT_EQ(HullManager::GetNearestEnemyHull(me), air);
    EXPECT_EQ(HullManager::GetNearestEnemyAirHull(me), air);
    EXPECT_EQ(HullManager::GetNearestEnemyGroundHull(me), deadNear) << "no hit-point test for ground hulls";
    EXPECT_EQ(HullManager::GetNearestEnemyAirHullDistSqr(me), 90000.0f);
    (void)edge;
    (void)ground;
}

TEST_F(HullManagerTest, RocketLockAndInFrontFollowTheViewAxis) {
    GameObject* cam = GameObject::Create("camera");
    cam->AddComponent<PlaneCamera>();
    Hull* drone = MakeHull({0, 0, 500}, eParty::enemy, eHull::drone);
    EXPECT_EQ(HullManager::GetEnemyForRocketLock(1000, true, false, false), nullptr) << "drones never with the plane flag";
    EXPECT_EQ(HullManager::GetEnemyForRocketLock(1000, false, false, false), drone);
    EXPECT_EQ(HullManager::GetEnemyForRocketLock(400, false, false, false), nullptr) << "out of range";
    // The drone sits on the view axis and would otherwise win the queries that follow.
    HullManager::Remove(drone);
    Hull* bridge = MakeHull({10, 0, 500}, eParty::enemy, eHull::bridge);
    MakeHull({0, 0, 300}, eParty::enemy, eHull::building);
    // The bridge is about one degree off the axis; the building is nearer and dead centre but is
    // not offered as a lock.
    EXPECT_EQ(HullManager::GetEnemyForRocketLock(1000, false, false, false), bridge);
    // 45 degrees off the axis is outside the cone; behind never counts.
    MakeHull({300, 0, 300}, eParty::enemy, eHull::plane);
    MakeHull({0, 0, -300}, eParty::enemy, eHull::plane);
    EXPECT_EQ(HullManager::GetEnemyForRocketLock(1000, true, false, false), nullptr);

    // Empties the registry so that the bridge and the planes above don't take part in the queries
    // below.
    HullManager::ResetForTests();
    Hull* me = MakeHull({}, eParty::friend_, eHull::plane);
    MakeHull({40, 0, 200}, eParty::enemy, eHull::plane);
    Hull* ahead = MakeHull({0, 5, 200}, eParty::enemy, eHull::plane);
    MakeHull({0, 0, 100}, eParty::friend_, eHull::plane);
    // The winner is about 1.4 degrees off the axis, its rival at x = 40 about 11 degrees. The
    // nearer plane on the axis is a friend and is passed over.
    EXPECT_EQ(HullManager::GetEnemyHullInFront(me, 1000), ahead);
    EXPECT_EQ(HullManager::GetEnemyNearScreenCenter(1000), ahead) << "no flown aircraft: no line-of-sight test";
}

TEST_F(HullManagerTest, CountsWalkEverySlot) {
    MakeHull({}, eParty::enemy);
    MakeHull({}, eParty::enemy, eHull::vehicle, [](Hull& x) { x.isObjective = true; });
    Hull* dead = MakeHull({}, eParty::enemy);
    MakeHull({}, eParty::friend_);
    dead->HP = 0;
    // Both counts give 2 for different reasons: CountEnemy takes the two living enemies, objective
    // included, while CountNonObjectiveEnemy drops the objective but still counts the dead one.
    EXPECT_EQ(HullManager::CountEnemy(), 2);
    EXPECT_EQ(HullManager::CountNonObjectiveEnemy(), 2);
    EXPECT_EQ(HullManager::CountAAVehicles(), 0);
}

}  // namespace
