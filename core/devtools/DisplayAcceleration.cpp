/*
 * Finds the TextMesh on its own object at start and rewrites its text from the current
 * acceleration every frame; without a TextMesh it does nothing.
 */
#include "core/devtools/DisplayAcceleration.h"

#include "engine/input/Input.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "engine/text/Number.h"

ZEL_REGISTER(DisplayAcceleration) {}

void DisplayAcceleration::Start() { text = eng::Handle<eng::TextMesh>(GetComponent<eng::TextMesh>()); }

void DisplayAcceleration::Update() {
    eng::TextMesh* t = text.get();
    if (!t) return;
    const eng::Vector3 a = eng::Input::acceleration();
    t->SetText(eng::Number::ToString(a.x) + "\n" + eng::Number::ToString(a.y) + "\n" + eng::Number::ToString(a.z));
}
