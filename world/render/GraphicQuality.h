// The graphics quality switch: the objects it hides in low quality, handed in as they are built.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class GraphicQuality : public eng::Component {
    ZEL_COMPONENT(GraphicQuality, eng::Component)
public:
    /// The forest of the scene, once built.
    static inline eng::Handle<eng::GameObject> forest;
};
