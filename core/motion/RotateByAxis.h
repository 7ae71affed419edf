// Spins about one local axis at a fixed speed (degrees per second).
#pragma once
#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

class RotateByAxis : public eng::Component {
    ZEL_COMPONENT(RotateByAxis, eng::Component)
public:
    enum class Axis : int32_t { X = 0, Y = 1, Z = 2 };

    Axis axis = Axis::Z;
    float speed = 900;

    /// The local axis of a value; zero (no turn) for any other value.
    static eng::Vector3 AxisVector(Axis a);
    void Update() override;
};
