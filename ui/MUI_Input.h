// The UI kit's input statics that other subsystems read.
#pragma once
#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

class MUI_Input {
public:
    /// Unscaled time of the kit's last tap or click on a UI element.
    static inline float lastMUIClickTimeUnscaled = 0;
    /// The kit's back key; None means no back key.
    static inline eng::KeyCode backKeyCode = eng::KeyCode::Escape;
    /// A drag happens in this frame: where it began (screen point) and its movement this frame (pixels).
    static inline bool drag = false;
    static inline eng::Vector2 dragStart;
    static inline eng::Vector2 vDrag;
    /// A pinch or wheel zoom happens in this frame, by this amount.
    static inline bool zoom = false;
    static inline float zoomVal = 0;
};
