// The start scene's component: the one-time process set-up (with the desktop command line
// "-vSyncCount N" and "-fps N") and the start sequence that picks the first real scene.
#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class StartApplication : public eng::Component {
    ZEL_COMPONENT(StartApplication, eng::Component)
public:
    /// Set once Init has run in this process; never cleared.
    static inline bool initialized = false;

    /// The one-time set-up; later calls do nothing.
    static void Init();
    /// For processes that start in another scene (the main menu calls it at its creation).
    static void InitializeInEditorOtherScene() { Init(); }
    /// Reads "-vSyncCount N" and "-fps N" (any case); a value that is not an integer is skipped.
    static void ReadCommandLine(const std::vector<std::string>& args);

    eng::Routine StartYielded();
    /// Button action: quits the application.
    void OnClickConfirmSteamNotInitialized();

    void Awake() override;
    void Start() override;
};
