// An immediate button: sends "Click" to its own object at the moment of the press, not at release.
#pragma once
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

class MUI_Button : public eng::Component {
    ZEL_COMPONENT(MUI_Button, eng::Component)
public:
    void Update() override;

    /// Casts the UI ray through a screen point; on a hit of `owner`'s collider sends it "Click" and
    /// blocks zoom for two frames. True when the cast fired (or cannot run: no UI camera).
    static bool CastAndClick(eng::GameObject* owner, eng::Vector2 screenPoint);
};
