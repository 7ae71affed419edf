// A ship of a naval formation: the component that marks a ship's hull, which a shot aimed at one of
// its turrets recognises.
#pragma once
#include "engine/scene/Component.h"

class Ship : public eng::Component {
    ZEL_COMPONENT(Ship, eng::Component)
};
