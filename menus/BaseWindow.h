// On every window of the base: while it shows it locks the base camera, hides the utility buttons and
// counts as an open window; hiding it saves the career.
#pragma once
#include "engine/scene/Component.h"

class BaseWindow : public eng::Component {
    ZEL_COMPONENT(BaseWindow, eng::Component)
public:
    bool lockCamera = true;
    bool hideUtilsButtons = true;

    void OnEnable() override;
    void OnDisable() override;

private:
    // What this window raised, so that it lowers only that (a window shown before the base menu or
    // the camera existed raised nothing).
    bool lockedCamera_ = false;
    bool hidUtils_ = false;
    bool counted_ = false;
};
