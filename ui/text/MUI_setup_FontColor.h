// Makes the font material take its 3D text's colour.
#pragma once
#include "engine/scene/Component.h"

class MUI_setup_FontColor : public eng::Component {
    ZEL_COMPONENT(MUI_setup_FontColor, eng::Component)
public:
    void Start() override;
};
