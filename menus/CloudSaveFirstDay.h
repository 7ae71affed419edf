// The cloud-save scene's first choice while no cloud server is set up: on the first day of play
// without a stored account, or when the settings are to open at start, the game goes straight on to
// the main menu; otherwise the scene's screen says that online services are not set up.
#pragma once
#include "engine/scene/Component.h"

class CloudSaveFirstDay : public eng::Component {
    ZEL_COMPONENT(CloudSaveFirstDay, eng::Component)
public:
    /// The first choice of the run is still to come; a later visit (the menu's cloud button) stays.
    static inline bool firstRun = true;
    /// Whether the run goes on to the main menu; stores the first day when none is stored.
    static bool PassToMenu();
    void Start() override;
};
