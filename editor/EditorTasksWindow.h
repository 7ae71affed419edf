// The editor's tasks window: the current mission's tasks, up to 6, one line each, and the add button.
#pragma once
#include "editor/EditorList.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {
class TextMesh;
}

class EditorTasksWindow : public eng::Component {
    ZEL_COMPONENT(EditorTasksWindow, eng::Component)
public:
    eng::Handle<eng::TextMesh> title;
    eng::Handle<eng::GameObject> taskLine;
    eng::Handle<eng::GameObject> taskLineNext;
    eng::Handle<eng::GameObject> buttonAddTask;

    EditorList createdTasks;
    bool started = false;

    void FillTasks(bool resetScroll);
    void OnAddTask();
    void OnTaskDelete(int index);
    void OnTaskUp(int index);
    void OnTaskDown(int index);
    /// Town and bridge targets depend on the other tasks: every line offers its targets anew.
    void OnChangedTaskEqType();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
};
