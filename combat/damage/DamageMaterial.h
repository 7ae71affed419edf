// Shows a hull's damage on a renderer's own material ("_Damage"), full at two thirds of the hit points lost.
#pragma once
#include "engine/scene/Component.h"

namespace eng {
class Renderer;
}
class Hull;

class DamageMaterial : public eng::Component {
    ZEL_COMPONENT(DamageMaterial, eng::Component)
public:
    eng::Handle<Hull> hull;
    float lastDamage = -1;
    eng::Handle<eng::Renderer> r;

    void Awake() override;
    void Start() override;

private:
    eng::Routine Idle();
};

/// Gives its renderer's material the full damage look at start.
class DamageMaterialFull : public eng::Component {
    ZEL_COMPONENT(DamageMaterialFull, eng::Component)
public:
    void Start() override;
};
