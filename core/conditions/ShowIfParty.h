// At start: keeps the object only when its hull (own, else the nearest parent's) is on a listed side;
// otherwise deletes or deactivates it.
#pragma once
#include <vector>

#include "combat/damage/Hull.h"
#include "engine/scene/Component.h"

class ShowIfParty : public eng::Component {
    ZEL_COMPONENT(ShowIfParty, eng::Component)
public:
    std::vector<eParty> showIfParty;
    bool destroyIfNotShow = false;
    void Start() override;
};
