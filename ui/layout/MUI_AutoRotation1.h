// Turns the screen to follow the device, for the orientations it allows (both landscapes by default).
#pragma once
#include "engine/input/Input.h"
#include "engine/scene/Component.h"

class MUI_AutoRotation1 : public eng::Component {
    ZEL_COMPONENT(MUI_AutoRotation1, eng::Component)
public:
    /// The device orientation last seen.
    eng::DeviceOrientation orientation = eng::DeviceOrientation::Unknown;
    bool landscapeRight = true;
    bool landscapeLeft = true;
    bool portrait = false;
    bool portraitUpsideDown = false;

    void AdjustOrientation();

    void Start() override;
    void Update() override;
};
