// A part of a ship that goes down with the sinking wreck when the ship is destroyed.
#pragma once
#include "engine/scene/Component.h"

class Hull;

class ShipAttachToSinkingShip : public eng::Component {
    ZEL_COMPONENT(ShipAttachToSinkingShip, eng::Component)
public:
    void DestroyShip(Hull* h);

    void Start() override;
};
