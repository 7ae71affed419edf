// Speed streaks: thin slivers from far ahead back to the camera plane that rush past while the flown
// aircraft flies above cruise throttle; their shader scrolls them by "_SpeedY" and fades by "_SpeedA".
#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace eng {
class Renderer;
}

class Speed : public eng::Component {
    ZEL_COMPONENT(Speed, eng::Component)
public:
    int dropsCount = 50;
    /// Scrolling phase, 0 to 2.
    float offset = 0;
    eng::Handle<eng::Renderer> r;
    std::vector<eng::Vector3> vertices;
    std::vector<eng::Vector2> uv;
    std::vector<uint32_t> triangles;

    /// Builds the streaks: three corners each, drawn from the global generator.
    void Init();
    void UpdateMesh();

    void Start() override;
    void LateUpdate() override;
};
