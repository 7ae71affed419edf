// A missile for show only: streaks in toward its parent and vanishes; it takes no part in hits.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace eng {
class Renderer;
}

class FakeMissile : public eng::Component {
    ZEL_COMPONENT(FakeMissile, eng::Component)
public:
    /// m/s.
    float speed = 700;
    /// Seconds of flight before it reaches its parent; it starts speed × delay ahead.
    float delay = 0.2f;
    eng::Handle<eng::Renderer> r;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};
