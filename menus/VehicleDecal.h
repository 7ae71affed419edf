// One decal quad of an aircraft model (insignia, number, nose art): shows the picture its slot holds in
// the aircraft's paint scheme.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"

class PlaneColorSetup;

class VehicleDecal : public eng::Component {
    ZEL_COMPONENT(VehicleDecal, eng::Component)
public:
    /// The decal slot, 0-5.
    int32_t type = 0;
    std::shared_ptr<PlaneColorSetup> colorSetup;
    /// The scheme came from a colour id or the paint component, not the owned plane's own scheme, so
    /// it is looked up again before each use.
    bool colorSetupFromID = false;

    void FindColorSetup();
    /// Puts the slot's decal texture on the quad; a negative id or a missing picture leaves it as it is.
    void UpdateTexture();
    /// The decal id the quad shows: its slot in the scheme, 0 without a scheme or without that slot.
    int32_t DecalID() const;

    void Awake() override;
    void Start() override;
};
