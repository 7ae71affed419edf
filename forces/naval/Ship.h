// A warship or boat. Warships take a slot in their side's formation and sail their own offset copy
// of its sea track; boats are moved by their boat mover. Also the component that marks a ship's
// hull, which a shot aimed at one of its turrets recognises.
#pragma once
#include <vector>

#include "combat/damage/Hull.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

class TrackVehicleBoat;

class Ship : public eng::Component {
    ZEL_COMPONENT(Ship, eng::Component)
public:
    /// A small boat moved by its boat mover, not by a formation.
    bool boat = false;
    float moveSpeed = 0;
    /// Degrees per second.
    float turnSpeed = 0;
    /// The ship turns to the next node when this close to the current one.
    float nextTurnDist = 0;
    eng::Handle<Hull> hull;
    std::vector<eng::Vector3> track;
    int nodeIdx = 0;
    eng::Handle<TrackVehicleBoat> boatV;
    /// Loses 1 m/s of speed per second until it stops.
    bool engineDown = false;

    virtual bool IsNavalDrone() const { return false; }
    Hull* GetHull() const { return hull.get(); }
    float GetSpeed() const;
    /// Ignored for fewer than 2 nodes.
    void InitTrack(const std::vector<eng::Vector3>& t, float moveSpeed, float turnSpeed, float nextTurnDist);
    void SailInDirection(const eng::Vector3& dir);
    /// One turning and moving step of t toward dir: a target nearly straight behind turns at full rate.
    static void Steer(eng::Transform* t, const eng::Vector3& dir, float turnSpeed, float moveSpeed, float dt);

    void Awake() override;
    void Start() override;
    void Update() override;
};
