// A tutorial pointer shown at any of a list of steps, hidden while certain windows are open, and
// removed for good from a given step on.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {
class Renderer;
class Collider;
}  // namespace eng

class ShowWhenTutorials : public eng::Component {
    ZEL_COMPONENT(ShowWhenTutorials, eng::Component)
public:
    /// From this step on the object is removed; a scene that names none keeps it for the tutorial.
    int32_t deleteStep = 100;
    std::vector<int32_t> steps;
    bool pulse = false;
    /// The pulse runs on while the game is paused.
    bool useUnscaledTime = false;
    std::vector<eng::Handle<eng::GameObject>> hideIfObjectActive;
    float time = 0;
    bool hidden = false;
    eng::Vector3 scale = eng::Vector3::one;

    void Show();
    void Hide();
    void SetVisible(bool visible);
    void UpdateVisibleItem(eng::Renderer* r);
    void UpdateVisibleItem(eng::Collider* c);
    /// Whether the object should show now.
    virtual bool CalcVisible();

    void Start() override;
    void Update() override;
};
