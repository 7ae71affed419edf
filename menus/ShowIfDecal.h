// A paint-shop control for one decal slot, shown only when the hangar aircraft has that slot.
#pragma once
#include <cstdint>

#include "engine/scene/Component.h"

class ShowIfDecal : public eng::Component {
    ZEL_COMPONENT(ShowIfDecal, eng::Component)
public:
    int32_t decalType = 0;

    void OnEnable() override;

private:
    void SetShown(bool shown);
};
