/*
 * Start takes the point after the nearest one as the first target, and Update then turns toward
 * the target and drives forward each frame, so the vehicle follows curves instead of straight
 * legs.
 */
#include "forces/vehicles/TrackVehicle.h"

#include <cmath>

#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "forces/vehicles/Track.h"

using eng::Vector3;

ZEL_REGISTER(TrackVehicle) {
    r.Field("track", &TrackVehicle::track);
    r.Field("speed", &TrackVehicle::speed);
    r.Field("turnSpeed", &TrackVehicle::turnSpeed);
}

void TrackVehicle::Start() {
    if (!track) track = eng::GameObject::FindObjectOfType<Track>(true);
    Track* t = track.get();
    if (!t) {
        eng::Object::Destroy(this);
        return;
    }
    node = t->GetNextNode(t->FindNearestNode(transform()));
}

void TrackVehicle::Update() {
    eng::Transform* n = node.get();
    Track* t = track.get();
    if (!n || !t) return;
    eng::Transform* me = transform();
    // Height is dropped, so slopes change neither the 7 m test nor the steering.
    auto offset = [&](eng::Transform* to) {
        const Vector3 d = to->position() - me->position();
        return Vector3(d.x, 0, d.z);
    };
    Vector3 o = offset(n);
    float d = o.magnitude();
    if (d < 7) {
        if (eng::Transform* next = t->GetNextNode(n)) {
            node = next;
            o = offset(next);
            d = o.magnitude();
        }
    }
    const float dt = eng::Time::deltaTime();
    // On level ground the dot product is the sine of the bearing: a point 30 degrees to the right
    // gives 0.5, so 45 degrees per second at the default turnSpeed, and one dead ahead or dead
    // behind gives 0. Testing d first avoids a division by zero.
    if (d > 0) me->Rotate(Vector3::up, dt * turnSpeed * Vector3::Dot(o / d, me->right()), eng::Space::World);
    me->SetPosition(me->position() + me->forward() * (speed * dt));
}
