// Keeps an icon facing the viewer at a constant screen size; hidden in test builds while the
// developer tools hide object icons.
#pragma once
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

class BillboardIcon : public eng::Component {
    ZEL_COMPONENT(BillboardIcon, eng::Component)
public:
    /// The renderers it switches: its own object's, or its children's when it has none.
    std::vector<eng::Handle<eng::Renderer>> rr;

    void Awake() override;
    void Update() override;
};
