// When enabled: shows the object's own renderer and collider only for the listed nations.
#pragma once
#include <vector>

#include "career/eNation.h"
#include "engine/scene/Component.h"

class ShowWhenNation : public eng::Component {
    ZEL_COMPONENT(ShowWhenNation, eng::Component)
public:
    std::vector<eNation> nations;
    void OnEnable() override;
};
