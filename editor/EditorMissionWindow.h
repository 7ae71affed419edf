// The editor's missions window: the campaign's missions, one line each (name, tick for the mission
// being edited, name, delete, up and down buttons), and the add button under the last line.
#pragma once
#include "editor/EditorList.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {
class TextMesh;
}

class EditorMissionWindow : public eng::Component {
    ZEL_COMPONENT(EditorMissionWindow, eng::Component)
public:
    eng::Handle<eng::TextMesh> title;
    eng::Handle<eng::GameObject> missionLine;
    eng::Handle<eng::GameObject> missionLineNext;
    eng::Handle<eng::GameObject> buttonAddMission;

    EditorList createdMissions;
    bool started = false;

    void FillMissions(bool resetScroll);
    /// Ticks the line of the mission being edited.
    void UpdateMarks();
    void OnAddMission();
    void OnSelectMission(eng::Handle<eng::GameObject> checkbox);
    void OnMissionDelete(int index);
    void OnMissionUp(int index);
    void OnMissionDown(int index);
    void OnEditMissionName(int index);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
};
