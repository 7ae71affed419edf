// Small textured patches over a grid-shaped ground mesh, on dry ground outside the forest, drawn with
// their own material on top of the ground. A world-building tool: given the source mesh, it makes the
// patch mesh on its own object.
#pragma once
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "world/decals/TriangleScatter.h"

class WaterPatchGenerator : public eng::Component {
    ZEL_COMPONENT(WaterPatchGenerator, eng::Component)
public:
    int num = 800;
    TriangleScatter data;
    std::shared_ptr<eng::Mesh> mesh;

    /// Grid side n of a mesh of n x n squares (6n^2 indices).
    static int GridSize(const eng::Mesh& m);
    void GenerateOnMesh(const eng::Mesh& m);
    void UpdateMesh();
    void CreateTangent(eng::Mesh& theMesh) { theMesh.RecalculateTangents(); }
};
