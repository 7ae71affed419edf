// Draws the object's MeshFilter mesh (or its 3D text), one material per sub-mesh.
#pragma once
#include "engine/render/Renderer.h"

namespace eng {

class MeshRenderer : public Renderer {
    ZEL_COMPONENT(MeshRenderer, Renderer)
public:
    Mesh* drawMesh() const override;
    void PrepareDraw() override;
};

}  // namespace eng
