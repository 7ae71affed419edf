// A debugging aid: logs a line each time its object's component is enabled or disabled.
#pragma once
#include "engine/scene/Component.h"

class EnableDisableLogger : public eng::Component {
    ZEL_COMPONENT(EnableDisableLogger, eng::Component)
public:
    void OnEnable() override;
    void OnDisable() override;
};
