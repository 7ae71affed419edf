// A unit marker of the HUD's radar display. For now only the marker object that the missile warning pins
// to incoming rockets; its quad, atlas cell, colour and health display come with the HUD work.
#pragma once
#include "engine/scene/Component.h"

class RadarSymbol : public eng::Component {
    ZEL_COMPONENT(RadarSymbol, eng::Component)
};
