// Developer read-out of the accelerometer on a 3D text: x, y and z on three lines.
#pragma once
#include "engine/scene/Component.h"

namespace eng {
class TextMesh;
}

class DisplayAcceleration : public eng::Component {
    ZEL_COMPONENT(DisplayAcceleration, eng::Component)
public:
    eng::Handle<eng::TextMesh> text;
    void Start() override;
    void Update() override;
};
