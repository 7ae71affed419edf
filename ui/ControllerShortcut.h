// A controller hint next to a control of the flight screens: which layout it belongs to.
#pragma once
#include "engine/scene/Component.h"

class ControllerShortcut : public eng::Component {
    ZEL_COMPONENT(ControllerShortcut, eng::Component)
public:
    /// Made for the mirrored (left-handed) layout.
    bool forSwitchedSide = false;
    /// Refreshes the hint: it shows only in the layout it is made for.
    void UpdateText();
};
