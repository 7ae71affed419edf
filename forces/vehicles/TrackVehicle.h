// Drives a vehicle round a patrol loop: steers at the current point and moves on to the next one
// when within 7 m.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

class Track;

class TrackVehicle : public eng::Component {
    ZEL_COMPONENT(TrackVehicle, eng::Component)
public:
    eng::Handle<Track> track;
    /// The point currently steered at.
    eng::Handle<eng::Transform> node;
    float speed = 10;
    /// Degrees per second at full deflection.
    float turnSpeed = 90;

    void Start() override;
    void Update() override;
};
