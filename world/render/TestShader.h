// Probes once, before the first frame, whether the device draws the full shaders: its camera draws
// the probe scene into a small texture, and a dark pixel lowers the high-quality shader detail.
#pragma once
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class TestShader : public eng::Component {
    ZEL_COMPONENT(TestShader, eng::Component)
public:
    /// The shader detail a probe pixel stands for: 300 when red + green + blue exceed 0.1, else 200.
    static int LODFor(const eng::Color& pixel);
    void Start() override;
};
