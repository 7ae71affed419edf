// Shows its object only on the stores and platforms switched on; optionally destroys it otherwise.
#pragma once
#include "engine/scene/Component.h"

class PlatformCondition : public eng::Component {
    ZEL_COMPONENT(PlatformCondition, eng::Component)
public:
    bool showIfGoogle = true, showIfGoogle_4_PC = true, showIfGoogle_ChromeOS = true;
    bool showIfAmazonAppstore = true, showIfWindowsStore = true, showIfWindowsSteam = true;
    bool showIfWindowsOther = true, showIfIOS = true, showIfMacOsAppStore = true, showIfMacOsSteam = true;
    bool showIfLinuxSteam = true, showIfNintendoSwitch = true;
    bool destroyIfNotShow = false;

    /// Whether a switched-on platform holds for this build and device.
    bool ShouldShow() const;
    void Awake() override;
};
