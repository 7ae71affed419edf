/*
 * Sails a ship round a closed track of nodes and reports its speed. A ship that is not a boat
 * registers with ShipFormation in Start and gets its track and speeds back through InitTrack; a
 * boat keeps an empty track, so Update only watches its hull. The hull is looked up in Awake
 * because the formation reads it during Start to tell the side.
 */
#include "forces/naval/Ship.h"

#include <cmath>

#include "combat/damage/Hull.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "forces/naval/ShipFormation.h"
#include "forces/naval/TrackVehicleBoat.h"

using eng::Vector3;

ZEL_REGISTER(Ship) {
    r.Field("boat", &Ship::boat);
    r.Field("moveSpeed", &Ship::moveSpeed);
    r.Field("turnSpeed", &Ship::turnSpeed);
    r.Field("nextTurnDist", &Ship::nextTurnDist);
    r.Field("engineDown", &Ship::engineDown);
}

void Ship::Awake() { hull = Hull::Get(transform()); }

void Ship::Start() {
    if (!boat) ShipFormation::Register(this);
    else boatV = GetComponent<TrackVehicleBoat>();
}

float Ship::GetSpeed() const {
    if (const TrackVehicleBoat* b = boatV.get()) return b->GetSpeed();
    return moveSpeed;
}

void Ship::InitTrack(const std::vector<Vector3>& t, float move, float turn, float turnDist) {
    if (t.size() < 2) return;
    track = t;
    moveSpeed = move;
    turnSpeed = turn;
    nextTurnDist = turnDist;
    // Node 0 is where the formation starts, so the ship heads for the one after it.
    nodeIdx = 1;
}

void Ship::Steer(eng::Transform* t, const Vector3& dir, float turn, float move, float dt) {
    // The sine of the angle to `dir` scales the turn: 30 degrees off gives half rate. At 175
    // degrees it is only 0.09, hence the full rate set below.
    float s = Vector3::Dot(dir, t->right());
    if (std::fabs(s) < 0.1f && Vector3::Dot(dir, t->forward()) < 0) s = s >= 0 ? 1.0f : -1.0f;
    t->Rotate(Vector3::up, s * turn * dt, eng::Space::World);
    t->SetPosition(t->position() + t->forward() * (move * dt));
}

void Ship::SailInDirection(const Vector3& dir) {
    Steer(transform(), dir, turnSpeed, moveSpeed, eng::Time::deltaTime());
}

void Ship::Update() {
    Hull* h = hull.get();
    if (!h || !h->IsAlive()) {
        // Removes only this component; the object itself stays.
        eng::Object::Destroy(this);
        return;
    }
    if (track.empty()) return;
    if (engineDown) {
        moveSpeed -= eng::Time::deltaTime();
        if (moveSpeed < 0) {
            moveSpeed = 0;
            SetEnabled(false);
        }
    }
    // Height is left out, so a node's depth or height affects neither distance nor heading.
    const auto flat = [&](const Vector3& target) {
        const Vector3 d = target - transform()->position();
        return Vector3(d.x, 0, d.z);
    };
    if (nodeIdx < 0 || nodeIdx >= static_cast<int>(track.size())) nodeIdx = 0;
    Vector3 to = flat(track[nodeIdx]);
    if (to.magnitude() < nextTurnDist) {
        nodeIdx = (nodeIdx + 1) % static_cast<int>(track.size());
        to = flat(track[nodeIdx]);
    }
    SailInDirection(to.normalized());
}
