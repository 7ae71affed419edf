// A ready-made paint scheme of the paint shop: the player's nation's colours for one biome, copied into
// the hangar plane's own scheme (its decals stay) and saved at once.
#pragma once
#include "engine/scene/Component.h"
#include "missions/eBiome.h"

class ColorSchemeButton : public eng::Component {
    ZEL_COMPONENT(ColorSchemeButton, eng::Component)
public:
    eBiome biome = eBiome::england;

    void Click();
};
