// At creation: deletes the object unless it belongs to the player's nation; removes itself either way.
#pragma once
#include "career/eNation.h"
#include "engine/scene/Component.h"

class DeleteIfNotNation : public eng::Component {
    ZEL_COMPONENT(DeleteIfNotNation, eng::Component)
public:
    eNation nation = eNation::us;
    void Awake() override;
};
