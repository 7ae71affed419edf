// Hands the config value of `key` to the link button on its object ("SetUrl") at start.
#pragma once
#include <string>

#include "engine/scene/Component.h"

class SetUrlFromGameConfig : public eng::Component {
    ZEL_COMPONENT(SetUrlFromGameConfig, eng::Component)
public:
    std::string key;
    void Start() override;
};
