// The mission editor's root: its instance, which the world builders read to know that the
// editor is open.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class CustomMission;
class MissionTemplate;

class MissionEditor : public eng::Component {
    ZEL_COMPONENT(MissionEditor, eng::Component)
public:
    static inline eng::Handle<MissionEditor> instance;

    /// Builds the object "customMission" (kept across scene loads, one at most: a new one replaces
    /// the last) with a mission template holding one task object per custom task.
    static MissionTemplate* FillMissionTemplate(const CustomMission& mission);

    void Awake() override;
    void OnDestroy() override;
};
