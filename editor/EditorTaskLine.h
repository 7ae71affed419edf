// One line of the tasks window: the task's type, its target (offered by the location and the other
// tasks) and the objects per wave and waves, each with minus and plus.
#pragma once
#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "forces/army/eqType.h"

namespace eng {
class TextMesh;
}
class MUI_ComboBox;
class EditorTasksWindow;
struct CustomMissionTask;
class CustomMissionData;
class Location;

class EditorTaskLine : public eng::Component {
    ZEL_COMPONENT(EditorTaskLine, eng::Component)
public:
    /// The task types in the type box's order: destroyEnemy, protectFriend, ignoreEnemy, ignoreFriend.
    static constexpr std::array<int, 4> tasksOrder = {1, 2, 0, 3};

    eng::Handle<MUI_ComboBox> comboTaskType, comboEqType;
    eng::Handle<eng::GameObject> objectsCount;
    eng::Handle<eng::TextMesh> textCount;
    eng::Handle<eng::GameObject> objectsWaves;
    eng::Handle<eng::TextMesh> textWaves;
    eng::Handle<EditorTasksWindow> parent;
    int taskIdx = -1;
    std::vector<eqType> currAvailableTasks;

    void FillTask(EditorTasksWindow* window, const CustomMissionTask& task, int index);
    void FillTaskEqType(const CustomMissionTask& task);
    void FillTaskCount(const CustomMissionTask& task);
    void UpdateTaskEqType();
    CustomMissionTask* GetTask() const;
    int FindTownTaskIdx() const;
    int FindBridgeTaskIdx() const;

    void OnSetType(int index);
    void OnSetEqType(int index);
    void OnTaskCountIncrease(int step);
    void OnTaskWavesIncrease(int step);

    /// The targets a task at `index` of the mission may have in the location, ascending.
    static std::vector<eqType> AvailableEqTypes(const CustomMissionData& mission, int index, const Location& location);
};
