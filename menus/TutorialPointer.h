// What the tutorial pointers share: switching an object's drawing and clicking without deactivating
// it (so its components keep running), and the pulse of a shown pointer.
#pragma once
#include "engine/math/Vector3.h"

namespace eng {
class GameObject;
class Renderer;
class Collider;
}  // namespace eng

class TutorialPointer {
public:
    /// The object's own renderer and those of its direct children; every box and mesh collider below
    /// it, inactive ones included.
    static void SetVisible(eng::GameObject* go, bool visible);
    /// The scale of a pulsing pointer at time t.
    static eng::Vector3 PulseScale(eng::Vector3 scale, float t);
    /// Switches a renderer or collider off while the pointer is hidden.
    static void UpdateVisibleItem(bool hidden, eng::Renderer* r);
    static void UpdateVisibleItem(bool hidden, eng::Collider* c);
};
