// A developer read-out of the action map: logs each action as it is pressed and released, and can
// switch an object on and off with an action. Used by the input test scene and the manual check.
#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace eng {

class GameObject;

class ActionReadout : public Component {
    ZEL_COMPONENT(ActionReadout, Component)
public:
    /// Loaded when no action map is loaded yet.
    std::string actionsFile = "INPUT/ControllerInput";
    int playerId = 0;
    /// Pressing this action switches `target` on or off.
    std::string toggleAction;
    Handle<GameObject> target;

    void Start() override;
    void Update() override;
};

}  // namespace eng
