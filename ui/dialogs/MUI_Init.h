// Prepares a scene's interface: loads the options, or on the very first run sets their defaults and
// calls the first-run hook; keeps the menus' aircraft pictures while the scene lasts.
#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

class MUI_Init : public eng::Component {
    ZEL_COMPONENT(MUI_Init, eng::Component)
public:
    eng::Handle<eng::GameObject> objectToCall;
    std::string functionToCall;
    void Awake() override;
    void OnDestroy() override;
};
