// The paint of a model's material slot. For now the values a wreck copies from its living object; how
// they are applied to the material comes with the world rendering work.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class RecolorMetalBump : public eng::Component {
    ZEL_COMPONENT(RecolorMetalBump, eng::Component)
public:
    int32_t materialIdx = 0;
    std::vector<eng::Color> colors;
    int32_t rand = 0;
};
