/*
 * Picks a track and a first node in Start, then steers toward one node at a time in Update, moving
 * on when it gets close. Start reads the nodes that TrackBoat::Awake fills, so it must run after
 * it.
 */
#include "forces/naval/TrackVehicleBoat.h"

#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "forces/naval/Ship.h"

using eng::Vector3;

ZEL_REGISTER(TrackVehicleBoat) {
    r.Field("moveSpeed", &TrackVehicleBoat::moveSpeed);
    r.Field("track", &TrackVehicleBoat::track);
    r.Field("turnSpeed", &TrackVehicleBoat::turnSpeed);
}

void TrackVehicleBoat::Start() {
    const Vector3 u = eng::Random::onUnitSphere();
    // Dropping y from a unit vector leaves a horizontal shift of 0 to 50 m.
    offset = Vector3(50 * u.x, 0, 50 * u.z);
    if (!track) {
        for (TrackBoat* t : eng::GameObject::FindObjectsOfType<TrackBoat>())
            if (t->transform()->position().magnitude() < 1500 && t->IsCommon()) track = t;
    }
    TrackBoat* t = track.get();
    if (!t) {
        eng::Object::Destroy(this);
        return;
    }
    // Begin one node past the nearest. With none in range the node is invalid and Update leaves
    // the boat where it is.
    node = t->GetNextNode(t->FindNearestNode(transform()));
}

void TrackVehicleBoat::Update() {
    const TrackBoat* t = track.get();
    if (!node.valid || !t) return;
    const auto flat = [&](const TrackBoat::Node& n) {
        const Vector3 d = n.position + offset - transform()->position();
        return Vector3(d.x, 0, d.z);
    };
    Vector3 to = flat(node);
    // The 80 m is measured to the shifted point and ignores height.
    if (to.magnitude() < 80) {
        const TrackBoat::Node next = t->GetNextNode(node);
        if (next.valid) {
            node = next;
            to = flat(node);
        }
    }
    const float d = to.magnitude();
    Ship::Steer(transform(), d > 0 ? to / d : Vector3::zero, turnSpeed, moveSpeed, eng::Time::deltaTime());
}
