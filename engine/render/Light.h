// Directional and point lights, and the scene-wide ambient and fog values.
#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace eng {

enum class LightType { Directional, Point, Spot };

class Light : public Component {
    ZEL_COMPONENT(Light, Component)
public:
    LightType type = LightType::Directional;
    Color color = Color(1, 1, 1, 1);
    float intensity = 1.0f;
    float range = 10.0f;
    int cullingMask = -1;

    ~Light() override;
    void OnEnable() override;
    void OnDisable() override;
    /// Enabled lights on active objects, in enabling order.
    static const std::vector<Light*>& All();
};

enum class FogMode { Linear, Exponential, ExponentialSquared };

class RenderSettings {
public:
    static inline Color ambientLight = Color(0.2f, 0.2f, 0.2f, 1);
    static inline bool fog = false;
    static inline FogMode fogMode = FogMode::Linear;
    static inline Color fogColor = Color(0.5f, 0.5f, 0.5f, 1);
    static inline float fogStartDistance = 0.0f;
    static inline float fogEndDistance = 300.0f;
    static inline float fogDensity = 0.01f;
};

}  // namespace eng
