// An editor tool for saving aircraft templates; does nothing in the game.
#pragma once
#include "engine/scene/Component.h"

class SavePlaneTemplate : public eng::Component {
    ZEL_COMPONENT(SavePlaneTemplate, eng::Component)
public:
    bool IsTemplate() const { return false; }
    void SaveTemplate() {}
    void SaveAll() {}
};
