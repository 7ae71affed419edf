// A controller hint next to a control of the flight screens. For now only which layout it belongs to;
// the glyph text comes with the UI kit.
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
