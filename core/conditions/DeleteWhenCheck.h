// At start: deletes the object when the option `check` is on (or, with notChecked, when it is off).
#pragma once
#include "core/config/MUI_data.h"
#include "engine/scene/Component.h"

class DeleteWhenCheck : public eng::Component {
    ZEL_COMPONENT(DeleteWhenCheck, eng::Component)
public:
    eCheck check = eCheck::switchInterfaceSides;
    bool notChecked = false;
    void Start() override;
};
