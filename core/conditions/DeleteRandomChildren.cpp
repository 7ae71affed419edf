/*
 * Gathers the children before destroying any, so the index loop runs over an unchanged hierarchy.
 * A lone child is kept, as are children past the hundredth.
 */
#include "core/conditions/DeleteRandomChildren.h"

#include <vector>

#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"

ZEL_REGISTER(DeleteRandomChildren) {}

void DeleteRandomChildren::Awake() {
    std::vector<eng::GameObject*> children;
    eng::Transform* t = transform();
    for (int i = 0; i < t->childCount() && children.size() < 100; ++i) children.push_back(t->GetChild(i)->gameObject());
    if (children.size() < 2) return;
    for (eng::GameObject* c : children) eng::Object::Destroy(c);
}
