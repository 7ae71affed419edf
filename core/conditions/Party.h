// A marker component for scene data; no fields, no behaviour.
#pragma once
#include "engine/scene/Component.h"

class Party : public eng::Component {
    ZEL_COMPONENT(Party, eng::Component)
};
