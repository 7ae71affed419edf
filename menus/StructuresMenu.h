// The base buildings window's frame: whether it is open, and the base's daily running cost line.
#pragma once
#include "engine/scene/Component.h"

namespace eng {
class TextMesh;
}

class StructuresMenu : public eng::Component {
    ZEL_COMPONENT(StructuresMenu, eng::Component)
public:
    eng::Handle<eng::TextMesh> textDailyCost;
    static inline bool isOpen = false;

    void PrintCosts();
    void OnEnable() override;
    void OnDisable() override;
};
