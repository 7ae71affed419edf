// Frees every generated paint material and menu picture when its scene starts.
#pragma once
#include "engine/scene/Component.h"

class PlaneTexturesDisposer : public eng::Component {
    ZEL_COMPONENT(PlaneTexturesDisposer, eng::Component)
public:
    void Awake() override;
};
