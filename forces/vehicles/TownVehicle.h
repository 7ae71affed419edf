// A vehicle placeholder in a town template: what the templates set.
#pragma once
#include "engine/scene/Component.h"

class TownVehicle : public eng::Component {
    ZEL_COMPONENT(TownVehicle, eng::Component)
public:
    /// Equipment type to spawn (stored as "eqType": "type" names the component in scene data).
    int type = 0;
    /// The spawned vehicle becomes a town target.
    bool addFactory = false;
    bool spawnAtNightOnly = false;
};
