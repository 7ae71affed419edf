// Placed in scenes that once reloaded translations; it does nothing in this build.
#pragma once
#include "engine/scene/Component.h"

class ReloadTrl : public eng::Component {
    ZEL_COMPONENT(ReloadTrl, eng::Component)
};
