// The sun's lens flare: five quads of a 2 x 2 atlas in one mesh, kept 4 m towards the sun from the
// parent; the flare shader spreads and fades them from "_FlareDir" and "_FlareMul".
#pragma once
#include <array>
#include <memory>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace eng {
class Mesh;
}

class LensFlare2 : public eng::Component {
    ZEL_COMPONENT(LensFlare2, eng::Component)
public:
    static constexpr std::array<float, 5> scale{0.6f, 0.4f, 2.5f, 1.0f, 0.4f};
    static constexpr std::array<int, 5> uvIndex{0, 3, 1, 3, 0};
    static const std::array<eng::Color, 5> color;
    std::shared_ptr<eng::Mesh> mesh;

    /// The five quads; dimmed at night.
    static std::shared_ptr<eng::Mesh> BuildMesh(bool night);
    void Awake() override;
    void Update() override;
};
