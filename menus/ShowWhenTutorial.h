// A tutorial pointer (an arrow, a hand) shown only at one tutorial step, pulsing; hidden while a
// message box is open and removed once the tutorial is well past its step.
#pragma once
#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace eng {
class Renderer;
class Collider;
}  // namespace eng

class ShowWhenTutorial : public eng::Component {
    ZEL_COMPONENT(ShowWhenTutorial, eng::Component)
public:
    int32_t step = 0;
    bool pulse = true;
    /// Game time of the next check.
    float time = 0;
    bool hidden = false;
    eng::Vector3 scale = eng::Vector3::one;

    void Show();
    void Hide();
    void SetVisible(bool visible);
    void UpdateVisibleItem(eng::Renderer* r);
    void UpdateVisibleItem(eng::Collider* c);

    void Start() override;
    void Update() override;
};
