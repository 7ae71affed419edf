// Paints an aircraft model: by colour scheme id, or with a material made from the owned plane's own
// paint scheme.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"

class PlaneColorSetup;
namespace eng {
class Material;
}

class ChangeMaterial : public eng::Component {
    ZEL_COMPONENT(ChangeMaterial, eng::Component)
public:
    /// The model's own colour scheme id.
    int32_t id = 0;
    /// Texture size of the last painting (0: the default size).
    int32_t decalResolution = 0;

    /// Keeps the scheme id to paint with.
    void SetColorID(int32_t newID, int32_t decalResolution);
    /// Makes a material from the scheme, puts it on the model's renderers and keeps it in the owned
    /// plane's `decalMaterial`.
    void SetColorSetup(const PlaneColorSetup& setup, int32_t decalResolution);
    /// Renders the model's default paint ahead of its first use. The shared paint cache comes with the
    /// paint-material service; until then each model keeps the material it was built with.
    void LoadDefaultTexture() {}
    /// Puts an existing material on the model's renderers.
    void SetColorSetup(const std::shared_ptr<eng::Material>& material);
};
