#include "editor/EditorCamera.h"

#include "engine/scene/Reflect.h"

ZEL_REGISTER(EditorCamera) {}

void EditorCamera::Awake() { instance = eng::Handle<EditorCamera>(this); }

void EditorCamera::OnDestroy() {
    if (instance.get() == this) instance = {};
}
