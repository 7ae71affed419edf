// At start: keeps the object (and removes itself) when the player's nation is listed, else deletes it.
#pragma once
#include <vector>

#include "career/eNation.h"
#include "engine/scene/Component.h"

class DeleteIfNotNations : public eng::Component {
    ZEL_COMPONENT(DeleteIfNotNations, eng::Component)
public:
    std::vector<eNation> nations;
    void Start() override;
};
