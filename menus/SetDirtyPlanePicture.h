// Refreshes the menu picture of the plane shown in the hangar: a tap marks it dirty, Sync renders it
// from the hangar model when it is dirty or missing.
#pragma once
#include "engine/scene/Component.h"

class SetDirtyPlanePicture : public eng::Component {
    ZEL_COMPONENT(SetDirtyPlanePicture, eng::Component)
public:
    void Click();
    void Sync();
};
