// The decal layout of an aircraft template: its layout type and the decal quads the model carries.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class VehicleDecal;

class DecalsSetup : public eng::Component {
    ZEL_COMPONENT(DecalsSetup, eng::Component)
public:
    int32_t type = 0;
    std::vector<eng::Handle<VehicleDecal>> vehicleDecals;

    bool HasDecal(int32_t slot);
    int32_t GetDecalType() const { return type; }

    void Start() override;

private:
    void Gather();
    bool gathered_ = false;
};
