// A text that shows the screen fade's loading hint: the current one at creation, and, with
// `changeOnEnable`, a new one each time it is shown.
#pragma once
#include "engine/scene/Component.h"

class HintText : public eng::Component {
    ZEL_COMPONENT(HintText, eng::Component)
public:
    /// Take a new hint each time the text is shown (the failure window turns it off for its own tip).
    bool changeOnEnable = false;

    void Awake() override;
    void OnEnable() override;
};
