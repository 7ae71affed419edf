// Keeps an object's horizontal position proportional to the screen's aspect (the screens are laid
// out for 4:3) and pulls objects at the left or right edge in by the safe-area insets.
#pragma once
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

class MUI_setup_Anchor : public eng::Component {
    ZEL_COMPONENT(MUI_setup_Anchor, eng::Component)
public:
    /// Hide the object's own renderer (an authoring marker) at creation.
    bool hideOnStart = true;
    /// Design position.
    eng::Vector3 localPos;
    /// Screen width × 0.75 / height at the last layout.
    float currRatio = 1;
    int counter = 0;
    int delayUpdatePos = 0;
    /// -1 left edge, +1 right edge, 0 none.
    int anchorX = 0;
    eng::Rect currSafeArea;

    void Awake() override;
    void Update() override;
    void UpdatePos(bool fromChanged);
    /// Mirrors the anchor left to right: its side and design x, and the x of its own and its direct
    /// children's local positions.
    void SwitchInterfaceSides();
    static std::string FullObjectPath(const eng::GameObject* go);
    static float CurrentRatio();
};
