// One slot of the world map: a tap sets the slot's biome and flies the campaign at its position.
#pragma once
#include "engine/scene/Component.h"
#include "missions/CampaignTemplate.h"
#include "missions/eBiome.h"

class WorldMapSlot : public eng::Component {
    ZEL_COMPONENT(WorldMapSlot, eng::Component)
public:
    eWorldPosition worldPosition = eWorldPosition::europe;
    eBiome biom = eBiome::europe;
    void Click();
};
