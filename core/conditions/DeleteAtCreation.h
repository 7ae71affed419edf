// Deleting an object from one of its creation steps: it is switched off at once, so it is never drawn
// in the frame that remains before the deferred removal.
#pragma once
#include "engine/scene/GameObject.h"

inline void DeleteAtCreation(eng::GameObject* go) {
    if (!go) return;
    go->SetActive(false);
    eng::Object::Destroy(go);
}
