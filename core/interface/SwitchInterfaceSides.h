// Mirrors interface anchors for a left-handed layout, when the option asks for it on a touch device.
#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "ui/layout/MUI_setup_Anchor.h"

class SwitchInterfaceSides : public eng::Component {
    ZEL_COMPONENT(SwitchInterfaceSides, eng::Component)
public:
    std::vector<eng::Handle<MUI_setup_Anchor>> anchors;

    /// The option is on and the device is no desktop, no PC edition and no ChromeOS with its keyboard out.
    static bool IsCheckSwitchSides();
    /// Mirrors every anchor and refreshes the first controller shortcut under each.
    void SwitchSides();

    void Start() override;

private:
    eng::Routine StartYielded();
};
