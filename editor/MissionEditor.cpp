#include "editor/MissionEditor.h"

#include "engine/scene/Reflect.h"

ZEL_REGISTER(MissionEditor) {}

void MissionEditor::Awake() {
    if (!instance) instance = eng::Handle<MissionEditor>(this);
}

void MissionEditor::OnDestroy() {
    if (instance.get() == this) instance = {};
}
