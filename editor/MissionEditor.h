// The mission editor's root: its instance, which the world builders read to know that the
// editor is open.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class MissionEditor : public eng::Component {
    ZEL_COMPONENT(MissionEditor, eng::Component)
public:
    static inline eng::Handle<MissionEditor> instance;

    void Awake() override;
    void OnDestroy() override;
};
