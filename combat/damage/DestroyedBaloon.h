// A barrage balloon falling in flames until it is below the ground.
#pragma once
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace eng {
class Renderer;
}

class DestroyedBaloon : public eng::Component {
    ZEL_COMPONENT(DestroyedBaloon, eng::Component)
public:
    eng::Handle<eng::Renderer> rend;
    eng::Vector3 fallingSpeed;
    bool haveFire = false;
    float fireVolume = 0;

    void Awake() override;
    void Update() override;
};
