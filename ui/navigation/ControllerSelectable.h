// How one control takes part in gamepad navigation.
#pragma once
#include "engine/scene/Component.h"

class ControllerSelectable : public eng::Component {
    ZEL_COMPONENT(ControllerSelectable, eng::Component)
public:
    /// The control can never be selected.
    bool disableSelection = false;
    /// The control stays selectable while its own renderer is disabled.
    bool enabledIfRendererDisabled = false;
};
