// A ship of a naval formation. For now only the component that marks a ship's hull, which a shot aimed at
// one of its turrets recognises; sailing, formations and wakes come with the AI forces.
#pragma once
#include "engine/scene/Component.h"

class Ship : public eng::Component {
    ZEL_COMPONENT(Ship, eng::Component)
};
