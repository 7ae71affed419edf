// A unit marker of the HUD's radar display: the marker object that the missile warning pins to
// incoming rockets.
#pragma once
#include "engine/scene/Component.h"

class RadarSymbol : public eng::Component {
    ZEL_COMPONENT(RadarSymbol, eng::Component)
};
