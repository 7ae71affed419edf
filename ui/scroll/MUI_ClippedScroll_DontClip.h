// Marker: a clipped scroll area leaves this object's material untouched (its bounds still count and
// its colliders are still trimmed).
#pragma once
#include "engine/scene/Component.h"

class MUI_ClippedScroll_DontClip : public eng::Component {
    ZEL_COMPONENT(MUI_ClippedScroll_DontClip, eng::Component)
};
