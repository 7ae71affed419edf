// A follower (typically a camera rig) that eases after a target, zooms with the UI kit's pinch and
// turns with its drag; it tells the target which world axis is closest to the view ("UpdateDir").
#pragma once
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

class CameraFollow : public eng::Component {
    ZEL_COMPONENT(CameraFollow, eng::Component)
public:
    eng::Handle<eng::Transform> target;
    float zoom = 1;
    eng::Vector3 dir;
    eng::Vector3 offset = eng::Vector3(0, 4, 0);

    /// Recomputes `dir` (the world axis closest to the horizontal view direction) and sends it.
    void UpdateDir();

    void Start() override;
    void Update() override;
};
