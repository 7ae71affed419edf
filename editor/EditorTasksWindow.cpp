/*
 * Lists the tasks of the editor's current mission, one EditorTaskLine each. Adding, deleting and
 * moving change the mission through MissionEditor and then refill the lines, which gives them
 * their new indices and target lists. When a line changes its target it calls back into this
 * window, which updates the target lists in place and leaves the rest of the lines alone.
 */
#include "editor/EditorTasksWindow.h"

#include "core/localization/Trl.h"
#include "editor/EditorTaskLine.h"
#include "editor/EditorUI.h"
#include "editor/MissionEditor.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"

using namespace eng;

ZEL_REGISTER(EditorTasksWindow) {
    r.Field("title", &EditorTasksWindow::title);
    r.Field("taskLine", &EditorTasksWindow::taskLine);
    r.Field("taskLineNext", &EditorTasksWindow::taskLineNext);
    r.Field("buttonAddTask", &EditorTasksWindow::buttonAddTask);
    r.Message("OnAddTask", &EditorTasksWindow::OnAddTask);
    r.Message("OnTaskDelete", &EditorTasksWindow::OnTaskDelete);
    r.Message("OnTaskUp", &EditorTasksWindow::OnTaskUp);
    r.Message("OnTaskDown", &EditorTasksWindow::OnTaskDown);
    r.Message("OnChangedTaskEqType", &EditorTasksWindow::OnChangedTaskEqType);
}

void EditorTasksWindow::Awake() {
    createdTasks.lineTemplate = taskLine;
    createdTasks.lineNext = taskLineNext;
    createdTasks.addButton = buttonAddTask;
}

void EditorTasksWindow::Start() {
    started = true;
    createdTasks.Init();
    FillTasks(true);
}

void EditorTasksWindow::OnEnable() {
    MissionEditor* ed = MissionEditor::instance.get();
    if (ed && ed->GetMission())
        EditorUI::SetText(title, Trl::GetFormat("tEditorMenuTasksTitleFormat", ed->GetMission()->missionName.GetEditorText()));
    // Before Start there is no initialised list to fill, so the first activation may set only the
    // title.
    if (started) FillTasks(true);
}

void EditorTasksWindow::FillTasks(bool resetScroll) {
    MissionEditor* ed = MissionEditor::instance.get();
    if (!ed || !ed->GetMission()) return;
    const auto& tasks = ed->GetMission()->tasks;
    createdTasks.Fill(
        static_cast<int>(tasks.size()),
        [&](GameObject* line, int i) {
            // The window passes itself along so that the line can report a changed target to it.
            if (auto* l = line->GetComponent<EditorTaskLine>()) l->FillTask(this, tasks[static_cast<size_t>(i)], i);
        },
        resetScroll);
}

void EditorTasksWindow::OnAddTask() {
    MissionEditor* ed = MissionEditor::instance.get();
    if (!ed || !ed->GetMission()) return;
    if (static_cast<int>(ed->GetMission()->tasks.size()) >= MissionEditor::maxTasks) {
        ed->MessageBox(Trl::Get("tEditorMaxTasksReached"), MissionEditor::MessageBoxButtons::Close);
        return;
    }
    // A new task is of type 1, destroyEnemy, against jetFighter, with one object and one wave.
    ed->AddTask({1, eqType::jetFighter, 1, 1});
    FillTasks(false);
}

void EditorTasksWindow::OnTaskDelete(int index) {
    if (MissionEditor* ed = MissionEditor::instance.get()) ed->DeleteTask(index);
    // Deleting can free the mission's bridge or town target; the refill rebuilds each line's
    // choices, so it is offered again.
    FillTasks(false);
}

void EditorTasksWindow::OnTaskUp(int index) {
    if (MissionEditor* ed = MissionEditor::instance.get()) ed->MoveTaskUp(index);
    FillTasks(false);
}

void EditorTasksWindow::OnTaskDown(int index) {
    if (MissionEditor* ed = MissionEditor::instance.get()) ed->MoveTaskDown(index);
    FillTasks(false);
}

// If task 0 takes the bridge, the other lines have to drop it from their boxes. UpdateTaskEqType
// only rebuilds the list and does not call OnSetEqType itself, so the update does not report back
// here.
void EditorTasksWindow::OnChangedTaskEqType() {
    for (const auto& h : createdTasks.lines)
        if (GameObject* g = h.get())
            if (auto* l = g->GetComponent<EditorTaskLine>()) l->UpdateTaskEqType();
}
