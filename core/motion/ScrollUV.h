// Scrolls the main texture of its renderer's material (no wrapping of the offset).
#pragma once
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

class ScrollUV : public eng::Component {
    ZEL_COMPONENT(ScrollUV, eng::Component)
public:
    eng::Vector2 speed;
    /// The renderer's own material, taken at start.
    eng::Material* mat = nullptr;
    eng::Vector2 offset;

    void Start() override;
    void Update() override;
};
