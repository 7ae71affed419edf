// A continuous button: sends "Click" to its own object in every frame while it is held.
#pragma once
#include "engine/scene/Component.h"

class MUI_Continous : public eng::Component {
    ZEL_COMPONENT(MUI_Continous, eng::Component)
public:
    void Update() override;
};
