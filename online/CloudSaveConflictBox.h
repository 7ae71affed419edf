// The main menu's box that tells of a cloud copy holding another career than the device: while it is
// shown the menu's screen is hidden; closing it brings the screen back. Nothing is moved either way.
#pragma once
#include <string>

#include "engine/scene/Component.h"

class CloudSaveConflictBox : public eng::Component {
    ZEL_COMPONENT(CloudSaveConflictBox, eng::Component)
public:
    /// The screen hidden while the box is shown, as a path of names from the scene's top ("Menu/MainScreen").
    std::string screenToHide;

    void OnEnable() override { ShowScreen(false); }
    void Close();

private:
    void ShowScreen(bool on);
};
