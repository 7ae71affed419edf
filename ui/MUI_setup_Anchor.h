// The UI kit's edge anchor. For now the authoring marker and the left-handed mirroring; the layout by
// screen ratio and safe area comes with the UI kit.
#pragma once
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

class MUI_setup_Anchor : public eng::Component {
    ZEL_COMPONENT(MUI_setup_Anchor, eng::Component)
public:
    /// The element is meant to stay hidden at start.
    bool hideOnStart = true;
    /// Design position.
    eng::Vector3 localPos;
    /// -1 left edge, +1 right edge, 0 none.
    int anchorX = 0;

    /// Mirrors the anchor left to right: its side and design x, and the x of its own and its direct
    /// children's local positions.
    void SwitchInterfaceSides();

    void Awake() override;
};
