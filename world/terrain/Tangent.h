// Per-vertex tangents for a mesh handed in with "CreateTangent" (Lengyel's method).
#pragma once
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

class Tangent : public eng::Component {
    ZEL_COMPONENT(Tangent, eng::Component)
public:
    void CreateTangent(eng::Mesh& theMesh);
};
