// The resources window's frame: whether it is open.
#pragma once
#include "engine/scene/Component.h"

class ResourcesMenu : public eng::Component {
    ZEL_COMPONENT(ResourcesMenu, eng::Component)
public:
    static inline bool isOpen = false;
    void OnEnable() override { isOpen = true; }
    void OnDisable() override { isOpen = false; }
};
