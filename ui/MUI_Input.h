// The UI kit's input statics that other subsystems read.
#pragma once
#include "engine/input/KeyCode.h"

class MUI_Input {
public:
    /// Unscaled time of the kit's last tap or click on a UI element.
    static inline float lastMUIClickTimeUnscaled = 0;
    /// The kit's back key; None means no back key.
    static inline eng::KeyCode backKeyCode = eng::KeyCode::Escape;
};
