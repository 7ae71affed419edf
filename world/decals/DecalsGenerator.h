// Scatters decals over a given mesh: copies of its triangles above 1 m and outside the forest, each
// with one of eight atlas triangles, drawn as the object's own mesh.
#pragma once
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "world/decals/TriangleScatter.h"

class DecalsGenerator : public eng::Component {
    ZEL_COMPONENT(DecalsGenerator, eng::Component)
public:
    int num = 800;
    int vertZ = 0;
    TriangleScatter data;
    std::shared_ptr<eng::Mesh> mesh;

    void GenerateOnMesh(const eng::Mesh& m);
    void UpdateMesh();
    void CreateTangent(eng::Mesh& m) { m.RecalculateTangents(); }
};
