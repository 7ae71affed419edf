// A burning vehicle wreck: its fire grows, burns for 40 s and dies down on one material shared by all
// its renderers; then the component removes itself and the wreck stays burnt out.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace eng {
class Material;
class Renderer;
}  // namespace eng

class DestroyedVehicle : public eng::Component {
    ZEL_COMPONENT(DestroyedVehicle, eng::Component)
public:
    std::vector<eng::Handle<eng::Renderer>> rend;
    float fireVolume = 0;
    float time = 0;
    int32_t phase = 0;
    std::shared_ptr<eng::Material> material;
    eng::Color color, color2;

    /// The material slot the fire drives; 0 = the first renderer's own material.
    virtual int32_t MaterialIdx() { return 0; }

    void Awake() override;
    void Update() override;
};

class DestroyedVehicleExt : public DestroyedVehicle {
    ZEL_COMPONENT(DestroyedVehicleExt, DestroyedVehicle)
public:
    int32_t materialIdx = 0;
    int32_t MaterialIdx() override { return materialIdx; }
};
