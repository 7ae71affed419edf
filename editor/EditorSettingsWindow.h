// The editor's settings window: the way out of the editor, and the options saved when it closes.
#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class EditorSettingsWindow : public eng::Component {
    ZEL_COMPONENT(EditorSettingsWindow, eng::Component)
public:
    /// The editor is being left.
    bool loading = false;
    std::vector<std::string> planesForSelect;

    /// Leaves the editor, after asking to save a changed campaign.
    void OnExit();
    void OnDisable() override;

private:
    void StartExit();
    eng::Routine Exit();
};
