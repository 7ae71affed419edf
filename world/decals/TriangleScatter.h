// Small textured triangles copied from a source mesh onto dry ground outside the forest, each showing
// one of eight triangular pieces of a picture: the scatter behind decals and water patches.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace eng {
class GameObject;
}

struct TriangleScatter {
    /// Two rows of four triangles; shapes 3 and 7 reach to u = -0.25, which wraps around the picture.
    static const std::array<eng::Vector2, 24> kUV;

    std::vector<eng::Vector3> vertices;
    std::vector<eng::Color> colors;
    std::vector<eng::Vector2> uv;
    std::vector<uint32_t> triangles;

    /// num tries; pick(i) gives the first index (in the index list) of the source triangle to copy.
    /// Returns the number of accepted triangles; the lists are cut to them.
    int Scatter(const eng::Mesh& m, int num, const std::function<int()>& pick);
    /// The lists into a new mesh on the object's filter ("MeshFilter not found!" without one): normals,
    /// tangents, bounds.
    std::shared_ptr<eng::Mesh> UpdateMesh(eng::GameObject* go) const;
};
