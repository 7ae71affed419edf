// Moves a small boat round a common sea track near the middle of the map, aiming at points scattered
// up to 50 m around the track's nodes (each boat its own scatter).
#pragma once
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "forces/naval/TrackBoat.h"

class TrackVehicleBoat : public eng::Component {
    ZEL_COMPONENT(TrackVehicleBoat, eng::Component)
public:
    float moveSpeed = 10;
    eng::Handle<TrackBoat> track;
    float turnSpeed = 90;
    /// This boat's scatter around the nodes; y is 0.
    eng::Vector3 offset;
    TrackBoat::Node node;

    float GetSpeed() const { return moveSpeed; }

    void Start() override;
    void Update() override;
};
