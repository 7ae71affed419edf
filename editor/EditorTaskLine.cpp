/*
 * Edits one task of the current mission: its type, its target, and its object and wave counts.
 * FillTask binds the line to a task index, and the handlers write through MissionEditor and read
 * the task back with GetTask. The target box shows currAvailableTasks in the same order, so the
 * two must be rebuilt together. Since one task's target limits what the others may have, a change
 * of target is reported to the parent window, which has its lines rebuild their target lists.
 */
#include "editor/EditorTaskLine.h"

#include <string>

#include "core/localization/Trl.h"
#include "editor/EditorTasksWindow.h"
#include "editor/EditorUI.h"
#include "editor/MissionEditor.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "missions/Location.h"
#include "missions/MissionGenerator.h"
#include "missions/TaskTemplate.h"
#include "ui/combo/MUI_ComboBox.h"

using namespace eng;

ZEL_REGISTER(EditorTaskLine) {
    r.Field("comboTaskType", &EditorTaskLine::comboTaskType);
    r.Field("comboEqType", &EditorTaskLine::comboEqType);
    r.Field("objectsCount", &EditorTaskLine::objectsCount);
    r.Field("textCount", &EditorTaskLine::textCount);
    r.Field("objectsWaves", &EditorTaskLine::objectsWaves);
    r.Field("textWaves", &EditorTaskLine::textWaves);
    r.Message("OnSetType", &EditorTaskLine::OnSetType);
    r.Message("OnSetEqType", &EditorTaskLine::OnSetEqType);
    r.Message("OnTaskCountIncrease", &EditorTaskLine::OnTaskCountIncrease);
    r.Message("OnTaskWavesIncrease", &EditorTaskLine::OnTaskWavesIncrease);
}

namespace {

// Indexed by the task type's value, not by its place in the box, and used as the end of the
// localization key: type 1 gives tEditorTaskType_destroyEnemy. A new type needs an entry here and
// in tasksOrder.
const char* const kTaskNames[] = {"ignoreEnemy", "destroyEnemy", "protectFriend", "ignoreFriend"};

// 1 is destroyEnemy and 2 is protectFriend, the types that may have a town or a bridge as target.
bool IsMainTask(int type) { return type == 1 || type == 2; }

int FirstTaskWith(const CustomMissionData& m, bool (*pred)(eqType)) {
    for (size_t i = 0; i < m.tasks.size(); ++i)
        if (pred(m.tasks[i].eqType)) return static_cast<int>(i);
    return -1;
}

bool IsBridge(eqType e) { return e == eqType::bridge; }

/// The members of eqType in ascending order; "none" is no target.
const std::vector<eqType>& EqTypeMembers() {
    // Tries the values 1 to 255 once and keeps those whose name differs from their number in text.
    // A value such as 200 that is named just "200" counts as no member. Members above 255 would be
    // missed.
    static const std::vector<eqType> list = [] {
        std::vector<eqType> v;
        for (int i = 1; i < 256; ++i)
            if (eqType_Name(static_cast<eqType>(i)) != std::to_string(i)) v.push_back(static_cast<eqType>(i));
        return v;
    }();
    return list;
}

// locationID is a position in cachedLocations. Null means it lies outside that list, and the line
// then offers no targets.
const Location* MissionLocation(const CustomMissionData& m) {
    const int id = m.locationID;
    if (id < 0 || id >= static_cast<int>(MissionEditor::cachedLocations.size())) return nullptr;
    return MissionEditor::cachedLocations[static_cast<size_t>(id)].get();
}

}  // namespace

std::vector<eqType> EditorTaskLine::AvailableEqTypes(const CustomMissionData& m, int index, const Location& location) {
    std::vector<eqType> out;
    if (index < 0 || index >= static_cast<int>(m.tasks.size())) return out;
    // The type is read from the mission, so it must already be stored there when the list is
    // built.
    const bool main = IsMainTask(m.tasks[static_cast<size_t>(index)].type);
    const int town = FirstTaskWith(m, &MissionGenerator::IsTownEqType);
    const int bridge = FirstTaskWith(m, &IsBridge);
    for (eqType e : EqTypeMembers()) {
        // A kind without a display name cannot be offered in a list.
        if (TaskTemplate::GetEqTypeTextKey(e).empty() || !MissionGenerator::IsTaskValidInLocation(e, location)) continue;
        // One town target and one bridge target a mission, and only for destroy or protect tasks.
        if (MissionGenerator::IsTownEqType(e) && !(main && (town == -1 || town == index))) continue;
        // The index comparison keeps a task's own target in its list. If task 0 has the bridge,
        // then bridge is 0: task 0 is still offered it, task 1 is not.
        if (e == eqType::bridge && !(main && (bridge == -1 || bridge == index))) continue;
        out.push_back(e);
    }
    return out;
}

CustomMissionTask* EditorTaskLine::GetTask() const {
    MissionEditor* ed = MissionEditor::instance.get();
    CustomMissionData* m = ed ? ed->GetMission() : nullptr;
    if (!m || taskIdx < 0 || taskIdx >= static_cast<int>(m->tasks.size())) return nullptr;
    return &m->tasks[static_cast<size_t>(taskIdx)];
}

// -1 stands both for no open mission and for a mission without a town target.
int EditorTaskLine::FindTownTaskIdx() const {
    MissionEditor* ed = MissionEditor::instance.get();
    return ed && ed->GetMission() ? FirstTaskWith(*ed->GetMission(), &MissionGenerator::IsTownEqType) : -1;
}

int EditorTaskLine::FindBridgeTaskIdx() const {
    MissionEditor* ed = MissionEditor::instance.get();
    return ed && ed->GetMission() ? FirstTaskWith(*ed->GetMission(), &IsBridge) : -1;
}

void EditorTaskLine::FillTask(EditorTasksWindow* window, const CustomMissionTask& task, int index) {
    parent = Handle<EditorTasksWindow>(window);
    // Set before FillTaskEqType, which passes taskIdx on to AvailableEqTypes.
    taskIdx = index;
    if (MUI_ComboBox* c = comboTaskType.get()) {
        c->ClearItems();
        for (size_t i = 0; i < tasksOrder.size(); ++i) {
            c->AddItem(Trl::Get(std::string("tEditorTaskType_") + kTaskNames[tasksOrder[i]]));
            // The box position differs from the type: type 0 stands at position 2 of tasksOrder.
            if (tasksOrder[i] == task.type) c->SetSelected(static_cast<int>(i));
        }
    }
    FillTaskEqType(task);
    FillTaskCount(task);
    for (Transform* child : gameObject()->transform()->children()) child->gameObject()->SendMessage("MUI_SetParam", index);
}

void EditorTaskLine::FillTaskEqType(const CustomMissionTask& task) {
    // Cleared before the early returns, so that without a mission or location no old target can be
    // picked: OnSetEqType refuses each index while the list is empty.
    currAvailableTasks.clear();
    MUI_ComboBox* c = comboEqType.get();
    if (c) c->ClearItems();
    MissionEditor* ed = MissionEditor::instance.get();
    const CustomMissionData* m = ed ? ed->GetMission() : nullptr;
    const Location* l = m ? MissionLocation(*m) : nullptr;
    if (!m || !l) return;
    currAvailableTasks = AvailableEqTypes(*m, taskIdx, *l);
    if (!c) return;
    for (size_t i = 0; i < currAvailableTasks.size(); ++i) {
        c->AddItem(TaskTemplate::GetEqTypeText(currAvailableTasks[i]));
        if (currAvailableTasks[i] == task.eqType) c->SetSelected(static_cast<int>(i));
    }
}

void EditorTaskLine::FillTaskCount(const CustomMissionTask& task) {
    EditorUI::SetText(textCount, std::to_string(task.count));
    EditorUI::SetText(textWaves, std::to_string(task.waves));
    // Whether the counts are shown depends on the target, so this method has to run after a change
    // of target too.
    EditorUI::Show(objectsCount, MissionGenerator::IsTaskUsingObjectsCountInEditor(task.eqType));
    EditorUI::Show(objectsWaves, MissionGenerator::IsTaskUsingWavesCount(task.eqType));
}

void EditorTaskLine::UpdateTaskEqType() {
    if (const CustomMissionTask* t = GetTask()) FillTaskEqType(*t);
}

void EditorTaskLine::OnSetType(int index) {
    MissionEditor* ed = MissionEditor::instance.get();
    if (!ed || index < 0 || index >= static_cast<int>(tasksOrder.size())) return;
    const int type = tasksOrder[static_cast<size_t>(index)];
    ed->SetTaskType(taskIdx, type);
    const CustomMissionTask* t = GetTask();
    if (!t) return;
    FillTaskCount(*t);
    // A bridge or town target cannot stay when the type becomes one of the ignore types. Going
    // from 1 to 0 on a bridge task rebuilds the list without the bridge and takes its first entry.
    const bool special = t->eqType == eqType::bridge || MissionGenerator::IsTownEqType(t->eqType);
    if (!special || IsMainTask(type)) return;
    FillTaskEqType(*t);
    if (currAvailableTasks.empty()) return;
    if (MUI_ComboBox* c = comboEqType.get()) c->SetSelected(0);
    // Stores the replacement in the mission and reports it, so that the other lines can offer the
    // bridge or town again.
    OnSetEqType(0);
}

void EditorTaskLine::OnSetEqType(int index) {
    MissionEditor* ed = MissionEditor::instance.get();
    if (!ed || index < 0 || index >= static_cast<int>(currAvailableTasks.size())) return;
    ed->SetTaskEqType(taskIdx, currAvailableTasks[static_cast<size_t>(index)]);
    if (const CustomMissionTask* t = GetTask()) FillTaskCount(*t);
    // Comes last because it also rebuilds this line's currAvailableTasks, after which index may
    // mean another target.
    if (EditorTasksWindow* w = parent.get()) w->OnChangedTaskEqType();
}

void EditorTaskLine::OnTaskCountIncrease(int step) {
    MissionEditor* ed = MissionEditor::instance.get();
    const CustomMissionTask* t = GetTask();
    if (!ed || !t) return;
    // With a count of 3 and a step of -1 this asks for 2. The task is then read again, so the text
    // shows the stored count.
    ed->SetTaskCount(taskIdx, t->count + step);
    FillTaskCount(*GetTask());
}

void EditorTaskLine::OnTaskWavesIncrease(int step) {
    MissionEditor* ed = MissionEditor::instance.get();
    const CustomMissionTask* t = GetTask();
    if (!ed || !t) return;
    ed->SetTaskWavesCount(taskIdx, t->waves + step);
    FillTaskCount(*GetTask());
}
