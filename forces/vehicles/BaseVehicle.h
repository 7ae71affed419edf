// A vehicle placeholder in the player's base location: replaced, once per life, by a vehicle of the
// player's nation on the friendly side.
#pragma once
#include "engine/scene/Component.h"
#include "forces/army/eqType.h"

class Track;

class BaseVehicle : public eng::Component {
    ZEL_COMPONENT(BaseVehicle, eng::Component)
public:
    /// Equipment type to spawn (stored as "eqType": "type" names the component in scene data).
    eqType type = eqType::none;
    eng::Handle<Track> track;
    bool addFactory = false;
    bool initialized = false;

    void OnEnable() override;

private:
    eng::Routine SpawnYielded();
};
