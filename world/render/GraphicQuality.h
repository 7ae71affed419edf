// The graphics quality switch: in low quality (the fog-off option) it hides the forest, the close
// clouds and the cirrus, caps the shader detail at 200, makes detail switches act sooner and has the
// weather show one flat fog colour. The objects it hides are handed in as they are built.
#pragma once
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class GraphicQuality : public eng::Component {
    ZEL_COMPONENT(GraphicQuality, eng::Component)
public:
    static constexpr int kLowShadersLOD = 200;

    /// The option value last applied.
    bool lowRes = false;
    /// Set once the start routine has applied the option.
    bool ready = false;

    /// The forest of the scene, once built.
    static inline eng::Handle<eng::GameObject> forest;
    static inline eng::Handle<eng::GameObject> clouds;
    static inline eng::Handle<eng::GameObject> cirrus;
    /// Shader detail in high quality; the shader probe lowers it to 200 where the full shaders fail.
    static inline int32_t maxShadersLOD = 300;

    /// Applies the low-quality option now.
    void Change();
    void Start() override;
    void Update() override;

private:
    eng::Routine Begin();
};
