// The paint shop's picture of the hangar aircraft's decal layout: one object per layout type.
#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class ShowIfDecalType : public eng::Component {
    ZEL_COMPONENT(ShowIfDecalType, eng::Component)
public:
    std::vector<eng::Handle<eng::GameObject>> obj;

    void OnEnable() override;
};
