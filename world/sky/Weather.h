// The weather of a flight scene. For now the statics that the forest and the shadow map read: the
// sun picture, the sun colour and the shadow trail's pixel step.
#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

class Weather : public eng::Component {
    ZEL_COMPONENT(Weather, eng::Component)
public:
    /// One pixel step of a tree's shadow trail in the shadow map: (1, 0), (0, -1) or (-1, 0).
    static inline eng::Vector2 lightmapSunDir{1, 0};
    /// The sun picture's object; its forward axis points the way the sunlight travels.
    static inline eng::Handle<eng::Transform> sun;
    static inline eng::Color sunColor{1, 1, 1, 1};
};
