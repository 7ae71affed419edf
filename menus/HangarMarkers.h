// Two markers of the hangar view: the ground shadow under the plane on the stand, and a pulsing sign
// shown while that plane is damaged.
#pragma once
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {
class Renderer;
}

class PlaneShadowHangar : public eng::Component {
    ZEL_COMPONENT(PlaneShadowHangar, eng::Component)
public:
    /// The floor's height under the stand.
    static constexpr float kFloorY = 20.05f;
    eng::Handle<eng::GameObject> plane;
    eng::Handle<eng::Renderer> r;

    void Awake() override;
    void Update() override;

private:
    eng::Routine UpdateLater();
};

class ShowWhenCurrentPlaneDamaged : public eng::Component {
    ZEL_COMPONENT(ShowWhenCurrentPlaneDamaged, eng::Component)
public:
    bool pulse = true;
    /// Game time of the next check.
    float time = 0;
    bool hidden = false;
    eng::Vector3 scale = eng::Vector3::one;

    /// Forced on or off until the next check.
    void Show();
    void Hide();

    void Start() override;
    void Update() override;

private:
    void Switch(bool on);
};
