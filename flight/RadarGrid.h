// The world-space grid at 300 m that shows while the enemy's radar network has receivers: a sign that
// flying high is seen.
#pragma once
#include "engine/scene/Component.h"

class RadarGrid : public eng::Component {
    ZEL_COMPONENT(RadarGrid, eng::Component)
public:
    /// Game time of the next visibility check.
    float time = 0;

    /// Every direct child active = b.
    void Show(bool b);
    void Hide() { Show(false); }

    void Awake() override;
    void Update() override;
};
