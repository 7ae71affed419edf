/*
 * Checks how ships sail in formation, from the choice of the formation template to the lap times
 * of the single ships. The geometry tests call static functions of ShipFormation, TrackBoat and
 * Ship directly and need no frames. The others create tracks first and ships second, then run a
 * frame in which the ships join the formation held in a static slot for their side and kind. A
 * ship that gets a place sails its own offset copy of the formation's track, at a speed scaled to
 * that copy's length.
 */
#include <cmath>

#include "NavalTestSupport.h"
#include "engine/base/Time.h"
#include "forces/naval/ShipFormation.h"
#include "forces/naval/ShipNavalDrone.h"
#include "missions/MissionGenerator.h"
#include "missions/Task.h"

using eng::GameObject;
using eng::Vector3;

namespace {

class ShipFormationTest : public NavalTest {};

TEST_F(ShipFormationTest, TheFormationTemplateFollowsTheSidesShipTasks) {
    using T = ShipFormation::TaskInfo;
    // The pair decides, not the unit number alone: 73 counts towards the enemy's larger formation
    // with a 1 in front, but not with a 2. An empty list gives the boat formation.
    struct Case { eParty party; std::vector<T> tasks; std::string want; };
    const std::vector<Case> cases = {
        {eParty::enemy, {{1, 73}, {0, 74}}, "SHIPS/Formation"},       // destroyer and cruiser to destroy
        {eParty::enemy, {{1, 71}, {1, 77}}, "SHIPS/FormationBoat"},   // boats and naval drones only
        {eParty::enemy, {{2, 73}, {1, 31}}, "SHIPS/FormationBoat"},   // a friendly ship task is not the enemy's
        {eParty::friend_, {{2, 72}}, "SHIPS/Formation"},              // cutters to protect
        {eParty::friend_, {{1, 75}, {3, 77}}, "SHIPS/FormationBoat"},
        {eParty::enemy, {}, "SHIPS/FormationBoat"},
    };
    for (const Case& c : cases) EXPECT_EQ(ShipFormation::GetFormationPrefab(c.party, c.tasks), c.want);
    EXPECT_EQ(ShipFormation::GetFormationPrefab(eParty::enemy), "SHIPS/Formation");  // no mission running
    // In a mission, the prepared mission's tasks decide.
    GameObject::Create("mission")->AddComponent<Mission>();
    Task boats;
    boats.type = eTask::destroyEnemy;
    boats.eType = eqType::boat;
    MissionGenerator::tasks = {boats};
    EXPECT_EQ(ShipFormation::GetFormationPrefab(eParty::enemy), "SHIPS/FormationBoat");
    MissionGenerator::tasks[0].eType = eqType::cruiser;
    EXPECT_EQ(ShipFormation::GetFormationPrefab(eParty::enemy), "SHIPS/Formation");
    // The cruiser task is one to destroy, so it changes the enemy's choice and leaves the friendly
    // side with boats.
    EXPECT_EQ(ShipFormation::GetFormationPrefab(eParty::friend_), "SHIPS/FormationBoat");
    // The list is static and outlasts the Mission object, so the test empties what it put in.
    MissionGenerator::tasks.clear();
}

TEST_F(ShipFormationTest, AShipOnTheTurningSideOfTheFirstLegGetsAShorterLoopAndSailsSlower) {
    const std::vector<Vector3> square = Square(1000);  // first leg along +x, turning toward +z
    // The first leg runs at z = -1000, so both ships are 100 off it. A corner moves 100 along its
    // bisector, which is about 70.7 on each axis: for the inner ship (1000, -1000) becomes about
    // (929.3, -929.3).
    const float d = 100 / std::sqrt(2.0f);
    struct Case { float z; float move; };
    for (const Case& c : {Case{-900, +d}, Case{-1100, -d}}) {
        SCOPED_TRACE(c.z);
        const auto t = ShipFormation::OffsetTrack(square, Vector3(0, 0, c.z));
        ASSERT_EQ(t.size(), 4u);
        for (size_t j = 0; j < 4; ++j) {
            // Along the corner's bisector, toward the inside for the inner ship.
            EXPECT_NEAR(t[j].x, square[j].x - c.move * (square[j].x > 0 ? 1 : -1), 0.01f);
            EXPECT_NEAR(t[j].z, square[j].z - c.move * (square[j].z > 0 ? 1 : -1), 0.01f);
        }
        // Each side of 2000 loses the shift at both ends: 2000 - 141.4 gives a ratio of about
        // 0.929 for the inner ship, and 1.071 for the outer.
        const float ratio = ShipFormation::GetTrackLength(t) / ShipFormation::GetTrackLength(square);
        EXPECT_NEAR(ratio, (2000 - 2 * c.move) / 2000, 1e-4f);
    }
    // A node on a straight stretch stays put.
    const auto straight = ShipFormation::OffsetTrack({{0, 0, 0}, {500, 0, 0}, {1000, 0, 0}, {500, 0, 800}},
                                                     Vector3(500, 0, 50));
    // The neighbours at x = 0 and x = 1000 lie on one line with this node, so there is no corner
    // to shift, although the ship is 50 off the track.
    EXPECT_NEAR(straight[1].x, 500, 1e-3f);
    EXPECT_NEAR(straight[1].z, 0, 1e-3f);
}

TEST_F(ShipFormationTest, ReversingAFiveNodeTrackSwapsEndsAndKeepsIndices) {
    TrackBoat* t = MakeTrack({{0, 0, 0}, {100, 0, 0}, {200, 0, 0}, {300, 0, 0}, {400, 0, 0}});
    // The transforms are kept from before the reversal to show that the point objects themselves
    // change places, not just their coordinates.
    eng::Transform* p0 = t->point[0].get();
    eng::Transform* p4 = t->point[4].get();
    t->InitClonedReverseTrack();
    EXPECT_TRUE(t->IsClonedReverseTrack());
    EXPECT_EQ(t->point[0].get(), p4);
    EXPECT_EQ(t->point[4].get(), p0);
    for (int i = 0; i < 5; ++i) {
        // An index belongs to the place in the list, not to the position: node 1 keeps index 1 but
        // now lies at x = 300.
        EXPECT_EQ(t->nodes[i].index, i);
        EXPECT_FLOAT_EQ(t->nodes[i].position.x, 400.0f - 100.0f * i);
    }
    // The track is a loop, so the node after the last is node 0, which now lies at the old far
    // end.
    EXPECT_FLOAT_EQ(t->GetNextNode(t->nodes[4]).position.x, 400);
}

TEST_F(ShipFormationTest, ATargetJustOffTheSternTurnsTheShipAtFullRate) {
    GameObject* go = GameObject::Create("ship");
    eng::Transform* t = go->transform();
    struct Case { float offStern; float turned; };
    for (const Case& c : {Case{5, 1.0f}, Case{30, 0.5f}, Case{-5, -1.0f}}) {
        t->SetRotation(eng::Quaternion::identity);
        const float a = (180 - c.offStern) * 3.14159265f / 180;
        // The largest turn expected is 10 * 0.1 = 1 degree. At 30 degrees off the stern half of it
        // fits sin(150) = 0.5, but at 5 degrees the sine is only about 0.087 and the full degree
        // is still required, so the sine alone cannot set the rate there.
        Ship::Steer(t, Vector3(std::sin(a), 0, std::cos(a)), 10, 0, 0.1f);
        float yaw = t->eulerAngles().y;
        // A turn to the left by 1 degree reads as 359, so the upper half of the circle is mapped
        // to negative angles.
        if (yaw > 180) yaw -= 360;
        EXPECT_NEAR(yaw, c.turned, 0.01f) << c.offStern;
    }
}

TEST_F(ShipFormationTest, SidesSailTheirOwnTracksAndDronesTheOthersReversed) {
    // The two flags tell whose track it is: false, true is taken by the enemy's ships and true,
    // false by the friendly ones.
    TrackBoat* enemyTrack = MakeTrack(Square(1500), false, true, "enemyTrack");
    TrackBoat* ourTrack = MakeTrack(Square(1000), true, false, "ourTrack");
    MakeShip("enemy", Vector3(0, 0, 1200), eParty::enemy);
    MakeShip("friend", Vector3(0, 0, 800), eParty::friend_);
    MakeShip<ShipNavalDrone>("enemyDrone", Vector3(0, 0, 0), eParty::enemy);
    MakeShip<ShipNavalDrone>("friendDrone", Vector3(0, 0, 0), eParty::friend_);
    RunFrames(1);
    ASSERT_TRUE(ShipFormation::instanceEnemy);
    ASSERT_TRUE(ShipFormation::instanceFriend);
    ASSERT_TRUE(ShipFormation::instanceEnemyNavalDrone);
    ASSERT_TRUE(ShipFormation::instanceFriendNavalDrone);
    EXPECT_EQ(ShipFormation::instanceEnemy->track.get(), enemyTrack);
    EXPECT_EQ(ShipFormation::instanceFriend->track.get(), ourTrack);
    const TrackBoat* ed = ShipFormation::instanceEnemyNavalDrone->track.get();
    const TrackBoat* fd = ShipFormation::instanceFriendNavalDrone->track.get();
    ASSERT_TRUE(ed && fd);
    EXPECT_TRUE(ed->IsClonedReverseTrack());
    EXPECT_TRUE(fd->IsClonedReverseTrack());
    // Node 0 of the reversed copy is node 3 of the source, which also shows that the source kept
    // its own order.
    EXPECT_EQ(ed->nodes[0].position, ourTrack->nodes[3].position);
    EXPECT_EQ(fd->nodes[0].position, enemyTrack->nodes[3].position);
    // The enemy's drone is not counted here, as it belongs to the drone formation.
    EXPECT_EQ(ShipFormation::instanceEnemy->shipsNum, 1);
}

TEST_F(ShipFormationTest, ALocationWithoutSeaTracksUsesTheRingTrack) {
    MakeShip("enemy", Vector3(0, 0, 1200), eParty::enemy);
    RunFrames(1);
    ASSERT_TRUE(ShipFormation::instanceEnemy);
    const TrackBoat* ring = ShipFormation::instanceEnemy->track.get();
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->IsCommon());
    EXPECT_GE(ring->GetPointsCount(), 3);
    // The static slots read as absent once the formation is gone.
    eng::Object::Destroy(ShipFormation::instanceEnemy->gameObject());
    RunFrames(1);
    EXPECT_FALSE(ShipFormation::instanceEnemy);
}

TEST_F(ShipFormationTest, ShipsOfAFormationTakeEqualTimesPerLap) {
    MakeTrack(Square(1000), false, true);
    GameObject* fgo = GameObject::Create("formation");
    auto* f = fgo->AddComponent<ShipFormation>();
    f->moveSpeed = 100;
    f->turnSpeed = 30;
    f->nextTurnDist = 60;
    // The leader and two wing places. Heading along +x, local -x points to +z, so the second place
    // is on the inside of the turns and the third on the outside.
    for (const Vector3& off : {Vector3(0, 0, 0), Vector3(-150, 0, -100), Vector3(150, 0, -100)}) {
        GameObject* m = GameObject::Create("slot", fgo->transform());
        m->transform()->SetLocalPosition(off);
        f->pos.emplace_back(m->transform());
    }
    fgo->transform()->SetPosition(Vector3(0, 0, -1000));
    f->Init(eParty::enemy, false);
    // The slot must be filled before the first frame, so that the ships join this formation with
    // its known places.
    ShipFormation::instanceEnemy = f;
    std::vector<Ship*> ships;
    for (int i = 0; i < 3; ++i) ships.push_back(MakeShip("s" + std::to_string(i), Vector3(0, 0, 0), eParty::enemy));
    RunFrames(1);
    ASSERT_EQ(f->shipsNum, 3);
    // The speed is scaled by each ship's own loop, so the lap time is the formation's.
    for (Ship* s : ships)
        EXPECT_NEAR(ShipFormation::GetTrackLength(s->track) / s->moveSpeed, f->trackLength / f->moveSpeed, 1e-3f);
    // The leader sails the formation's own loop; the inner wing ship a shorter one, the outer a longer.
    EXPECT_FLOAT_EQ(ships[0]->moveSpeed, f->moveSpeed);
    EXPECT_LT(ships[1]->moveSpeed, ships[0]->moveSpeed);
    EXPECT_GT(ships[2]->moveSpeed, ships[0]->moveSpeed);
    // Sailed out: each ship comes back round to its first node in the same time.
    std::vector<std::vector<float>> laps(3);
    // A lap is counted when the index goes from 0 to 1. Starting at 1 keeps a ship whose index is
    // already 1 in the first frame from counting a lap it has not sailed.
    std::vector<int> last(3, 1);
    // 200 seconds leave room for two passes, as a lap of 8000 at speed 100 takes about 80.
    for (int frame = 0; frame < 60 * 200; ++frame) {
        RunFrames(1);
        for (int i = 0; i < 3; ++i) {
            if (ships[i]->nodeIdx == 1 && last[i] == 0) laps[i].push_back(eng::Time::time());
            last[i] = ships[i]->nodeIdx;
        }
    }
    for (int i = 0; i < 3; ++i) ASSERT_GE(laps[i].size(), 2u) << i;
    const float lap0 = laps[0][1] - laps[0][0];
    EXPECT_NEAR(lap0, f->trackLength / f->moveSpeed, 0.1f * lap0);
    for (int i = 1; i < 3; ++i) EXPECT_NEAR(laps[i][1] - laps[i][0], lap0, 0.03f * lap0) << i;
}

TEST_F(ShipFormationTest, AShipFindingNoFreeSlotStaysAtItsSpawnPoint) {
    MakeTrack(Square(1000), false, true);
    std::vector<Ship*> ships;
    for (int i = 0; i < 6; ++i)
        ships.push_back(MakeShip("s" + std::to_string(i), Vector3(500, 0, 100.0f * i), eParty::enemy));
    RunFrames(1);
    const ShipFormation* f = ShipFormation::instanceEnemy.get();
    ASSERT_NE(f, nullptr);
    const int slots = static_cast<int>(f->pos.size());
    ASSERT_LT(slots, 6);
    EXPECT_EQ(f->shipsNum, slots);
    // Places go in order of creation, so the ship at this index is the first one left over.
    Ship* spare = ships[slots];
    EXPECT_TRUE(spare->track.empty());
    RunFrames(10);
    EXPECT_EQ(spare->transform()->position(), Vector3(500, 0, 100.0f * slots));
}

}  // namespace
