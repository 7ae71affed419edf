// The loading hint text: whether it picks a new hint each time it is shown. The hint list itself comes
// with the menus.
#pragma once

class HintText {
public:
    /// The failure window turns it off when it shows its own steering tip.
    static inline bool changeOnEnable = true;
};
