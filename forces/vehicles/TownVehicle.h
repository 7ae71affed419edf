// A vehicle placeholder in a town template: replaced by a vehicle of the side that holds the town in
// this mission, or by nothing when no side holds it; some are used in night missions only.
#pragma once
#include "engine/scene/Component.h"
#include "forces/army/eqType.h"

class Track;

class TownVehicle : public eng::Component {
    ZEL_COMPONENT(TownVehicle, eng::Component)
public:
    /// Equipment type to spawn (stored as "eqType": "type" names the component in scene data).
    eqType type = eqType::none;
    eng::Handle<Track> track;
    /// The spawned vehicle becomes a town target.
    bool addFactory = false;
    bool spawnAtNightOnly = false;

    void Start() override;

private:
    eng::Routine SpawnYielded();
};
