// Keeps the career able to fly: when no plane is fit, one is repaired free, and its seats get healed
// pilots.
#pragma once
#include "engine/scene/Component.h"

class PlayerPlane;

class FixDeadlock : public eng::Component {
    ZEL_COMPONENT(FixDeadlock, eng::Component)
public:
    /// The first owned plane whose damaged state is `damaged`; none when there is none.
    static PlayerPlane* GetPlane(bool damaged);
    static PlayerPlane* GetDefaultDamagedPlane();
    static void Fix();
    void Start() override { Fix(); }
};
