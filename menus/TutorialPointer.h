// What the tutorial pointers share: switching the object's drawing and clicking without deactivating
// it (so its components keep running), and the pulse of a shown pointer.
#pragma once
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
class Renderer;
class Collider;
}  // namespace eng

class TutorialPointer : public eng::Component {
    ZEL_COMPONENT(TutorialPointer, eng::Component)
public:
    /// Pulse the scale while shown.
    bool pulse = false;
    /// Game time of the next check.
    float time = 0;
    /// The object is switched off.
    bool hidden = false;
    /// The object's local scale at first run.
    eng::Vector3 scale = eng::Vector3::one;

    void Show();
    void Hide();
    void SetVisible(bool visible);
    /// The object's own renderer and those of its direct children; every box and mesh collider below
    /// it, inactive ones included.
    static void SwitchObject(eng::GameObject* go, bool visible);
    /// Switches a renderer or collider off while the pointer is hidden.
    void UpdateVisibleItem(eng::Renderer* r);
    void UpdateVisibleItem(eng::Collider* c);

    void Start() override;

protected:
    /// The pulse at time t, while shown.
    void Pulse(float t);
};
