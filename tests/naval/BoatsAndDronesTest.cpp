/*
 * Runs the two small sea movers in a live scene: TrackVehicleBoat, which circles a track, and
 * ShipNavalDrone, which goes for enemy ships. The helpers put either on a hull made by MakeShip,
 * and tracks come from MakeTrack, which has to run before the frames in which a boat looks for
 * one. The boat tests follow the node index and the scatter offset over many frames. The drone
 * tests watch its target and the attacker count on the target's hull, and call Contact by hand in
 * place of a collision.
 */
#include "NavalTestSupport.h"
#include "engine/physics/Collider.h"
#include "forces/naval/ShipNavalDrone.h"
#include "forces/naval/TrackVehicleBoat.h"

using eng::GameObject;
using eng::Vector3;

namespace {

class BoatsAndDronesTest : public NavalTest {
protected:
    static TrackVehicleBoat* Boat(const Vector3& p) {
        // The last argument keeps the ship out of formations, so that only the track component
        // added next steers it.
        Ship* s = MakeShip("boat", p, eParty::enemy, true);
        return s->gameObject()->AddComponent<TrackVehicleBoat>();
    }
    static ShipNavalDrone* Drone(const Vector3& p, eParty party) {
        // Out of any formation (a boat), so it waits where it is placed.
        auto* d = MakeShip<ShipNavalDrone>("drone", p, party, true);
        d->misExplode = eMissileModel::explode_NavalDrone;
        return d;
    }
    // Frames run at 60 a second, and a part of a frame is cut off: 2.5 s are 150 frames.
    static void Seconds(float s) { RunFrames(static_cast<int>(s * 60)); }
};

TEST_F(BoatsAndDronesTest, BoatsCircleTheLastCommonTrackNearTheMiddleWithTheirOwnScatter) {
    // Each track rules out one wrong choice: this one is marked for a side though its corners lie
    // closest to the middle, and the far one is common and made last, but about 2 km out.
    MakeTrack(Square(300), true, false, "ours");
    TrackBoat* common = MakeTrack(Square(400), false, false, "common");
    TrackBoat* far = MakeTrack({{2000, 0, 0}, {2300, 0, 0}, {2300, 0, 300}}, false, false, "far");
    (void)far;
    // Both boats start at the same spot, 100 m from corner 0, so the next node is 1 and differing
    // offsets can only come from the random draw.
    TrackVehicleBoat* a = Boat(Vector3(-400, 0, -500));
    TrackVehicleBoat* b = Boat(Vector3(-400, 0, -500));
    RunFrames(1);
    for (TrackVehicleBoat* boat : {a, b}) {
        EXPECT_EQ(boat->track.get(), common);
        EXPECT_EQ(boat->offset.y, 0);
        EXPECT_LE(boat->offset.magnitude(), 50.001f);
        EXPECT_TRUE(boat->node.valid);
        EXPECT_EQ(boat->node.index, 1);  // the node after the nearest
    }
    EXPECT_NE(a->offset, b->offset);
    a->moveSpeed = 40;
    // They go round: each node comes up in turn, switched within 80 m of the boat's own aim point.
    std::vector<int> seen;
    // A side of 800 m takes about 20 s at speed 40, so six switches need roughly two minutes; the
    // limit of 400 s only ends a run that got stuck.
    for (int f = 0; f < 60 * 400 && seen.size() < 6; ++f) {
        const int before = a->node.index;
        RunFrames(1);
        if (a->node.index != before) {
            const Vector3 aim = common->nodes[before].position + a->offset;
            const Vector3 d = aim - a->transform()->position();
            // The distance is measured after the frame that switched, so one frame of travel is
            // allowed on top: 80 + 40 / 60 + 0.01, about 80.68 m.
            EXPECT_LT(Vector3(d.x, 0, d.z).magnitude(), 80 + a->moveSpeed / 60 + 0.01f);
            seen.push_back(a->node.index);
        }
    }
    ASSERT_EQ(seen.size(), 6u);
    // The square has four nodes, so after 3 comes 0.
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i], (seen[i - 1] + 1) % 4);
}

TEST_F(BoatsAndDronesTest, ABoatWithNoCommonTrackNearTheMiddleStaysPut) {
    MakeTrack({{2000, 0, 0}, {2300, 0, 0}, {2300, 0, 300}}, false, false, "far");
    TrackVehicleBoat* boat = Boat(Vector3(0, 0, 0));
    // The component removes itself when it finds no track, so the object is kept here and the boat
    // pointer must not be used after the frames.
    GameObject* go = boat->gameObject();
    RunFrames(60);
    EXPECT_EQ(go->GetComponent<TrackVehicleBoat>(), nullptr);
    EXPECT_EQ(go->transform()->position(), Vector3(0, 0, 0));
}

TEST_F(BoatsAndDronesTest, ADroneChoosesAnEnemyShipWithin500MetresOnly) {
    Ship* target = MakeShip("target", Vector3(0, 0, 600), eParty::friend_, true);
    ShipNavalDrone* d = Drone(Vector3(0, 0, 0), eParty::enemy);
    Seconds(10);
    EXPECT_TRUE(d->sailOnTrack);
    EXPECT_FALSE(d->target);
    // Moved from 600 m to 450 m, the ship is now within reach, and the drone leaves its waiting
    // state and claims the hull as an attacker.
    target->transform()->SetPosition(Vector3(0, 0, 450));
    Seconds(2.5f);
    EXPECT_FALSE(d->sailOnTrack);
    EXPECT_EQ(d->target.get(), target->GetHull());
    EXPECT_EQ(target->GetHull()->GetAttackersCnt(), 1);
    // It heads for the ship.
    const float before = Vector3::Distance(d->transform()->position(), target->transform()->position());
    d->moveSpeed = 20;
    d->turnSpeed = 90;
    Seconds(2);
    // At speed 20 the drone covers about 40 m in 2 s; asking for more than 20 m leaves room for
    // turning and speeding up.
    EXPECT_LT(Vector3::Distance(d->transform()->position(), target->transform()->position()), before - 20);
    // Removing the drone gives the claim back.
    eng::Object::Destroy(d->gameObject());
    RunFrames(1);
    EXPECT_EQ(target->GetHull()->GetAttackersCnt(), 0);
}

TEST_F(BoatsAndDronesTest, ADroneIgnoresFriendlyContactsAndExplodesOnAnEnemyHull) {
    MissileManager::Init();
    ShipNavalDrone* d = Drone(Vector3(0, 0, 0), eParty::enemy);
    // The names are seen from the drone, which has the enemy party itself: this ship is on its
    // side, and the next one, with friend_, is its foe.
    Ship* friendly = MakeShip("friendly", Vector3(0, 0, 30), eParty::enemy, true);
    Ship* enemyBoat = MakeShip("enemyBoat", Vector3(0, 0, -30), eParty::friend_, true);
    RunFrames(1);
    d->Contact(friendly->GetComponent<eng::Collider>());
    EXPECT_TRUE(d->GetHull()->IsAlive());
    EXPECT_EQ(friendly->GetHull()->HP, 1000);
    d->Contact(enemyBoat->GetComponent<eng::Collider>());
    EXPECT_TRUE(d->GetHull()->IsDestroyed());
    EXPECT_LT(enemyBoat->GetHull()->HP, 1000);
}

}  // namespace
