// Built-in meshes: quad, cube, plane and sphere, with normals, uv and bounds.
#include <array>
#include <cmath>

#include "engine/render/Mesh.h"

namespace eng {
namespace {

// Collects parallel vertex lists and an index list. Make moves them into a mesh, so one Builder
// serves one mesh.
struct Builder {
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<uint32_t> idx;

    // A square face of side `size` centred at c facing n; v is its up direction.
    void Face(Vector3 c, Vector3 normal, Vector3 up, float size) {
        // normal and up must be perpendicular unit vectors for the sides to come out as size. For
        // the quad, (0,0,-1) x (0,1,0) gives right = (1,0,0).
        Vector3 right = Vector3::Cross(normal, up);
        Vector3 r = right * (size * 0.5f), u = up * (size * 0.5f);
        // Read before the insert, so the indices below start at this face's own first corner: 4
        // for the second face.
        uint32_t b = static_cast<uint32_t>(v.size());
        v.insert(v.end(), {c - r - u, c + r - u, c - r + u, c + r + u});
        n.insert(n.end(), {normal, normal, normal, normal});
        uv.insert(uv.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
        // Corners are b bottom left, b + 1 bottom right, b + 2 top left and b + 3 top right. up x
        // right equals normal, so both triangles face along it.
        idx.insert(idx.end(), {b, b + 2, b + 1, b + 2, b + 3, b + 1});
    }

    std::shared_ptr<Mesh> Make(const char* name) {
        auto m = Object::New<Mesh>();
        m->SetName(name);
        m->SetVertices(std::move(v));
        m->SetNormals(std::move(n));
        m->SetUV(std::move(uv));
        // Comes after SetVertices, since indices are checked against the vertices already there.
        m->SetTriangles(std::move(idx));
        m->RecalculateBounds();
        return m;
    }
};

}  // namespace

std::shared_ptr<Mesh> Mesh::CreateQuad() {
    Builder b;
    b.Face({0, 0, 0}, {0, 0, -1}, {0, 1, 0}, 1.0f);
    return b.Make("Quad");
}

std::shared_ptr<Mesh> Mesh::CreateCube() {
    Builder b;
    const Vector3 up{0, 1, 0}, fwd{0, 0, 1};
    b.Face({0.5f, 0, 0}, {1, 0, 0}, up, 1);
    b.Face({-0.5f, 0, 0}, {-1, 0, 0}, up, 1);
    b.Face({0, 0, 0.5f}, {0, 0, 1}, up, 1);
    b.Face({0, 0, -0.5f}, {0, 0, -1}, up, 1);
    // The top and bottom can't take y as their up: crossed with a parallel normal it would give a
    // zero-length right.
    b.Face({0, 0.5f, 0}, {0, 1, 0}, fwd, 1);
    b.Face({0, -0.5f, 0}, {0, -1, 0}, fwd * -1.0f, 1);
    return b.Make("Cube");
}

std::shared_ptr<Mesh> Mesh::CreatePlane(int segments) {
    if (segments < 1) segments = 1;
    Builder b;
    // The default 10 segments give a step of 1, 11 x 11 = 121 shared vertices and 200 triangles.
    const float size = 10.0f, step = size / segments;
    for (int z = 0; z <= segments; ++z) {
        for (int x = 0; x <= segments; ++x) {
            b.v.push_back({-5.0f + x * step, 0, -5.0f + z * step});
            b.n.push_back({0, 1, 0});
            b.uv.push_back({static_cast<float>(x) / segments, static_cast<float>(z) / segments});
        }
    }
    const uint32_t row = static_cast<uint32_t>(segments + 1);
    for (uint32_t z = 0; z < static_cast<uint32_t>(segments); ++z) {
        for (uint32_t x = 0; x < static_cast<uint32_t>(segments); ++x) {
            uint32_t p00 = z * row + x, p10 = p00 + 1, p01 = p00 + row, p11 = p01 + 1;
            b.idx.insert(b.idx.end(), {p00, p01, p10, p01, p11, p10});
        }
    }
    return b.Make("Plane");
}

std::shared_ptr<Mesh> Mesh::CreateSphere(int segments) {
    if (segments < 3) segments = 3;
    Builder b;
    const int rings = segments, sectors = segments * 2;
    const float pi = 3.14159265358979f;
    for (int r = 0; r <= rings; ++r) {
        float theta = pi * r / rings;  // 0 at the top
        // Runs through sectors itself, so the seam has two columns in the same place, one with u 0
        // and one with u 1. A single column would squeeze the whole texture backwards into the
        // last sector.
        for (int s = 0; s <= sectors; ++s) {
            float phi = 2.0f * pi * s / sectors;
            Vector3 n{std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
            b.v.push_back(n * 0.5f);
            b.n.push_back(n);
            b.uv.push_back({static_cast<float>(s) / sectors, 1.0f - static_cast<float>(r) / rings});
        }
    }
    const uint32_t row = static_cast<uint32_t>(sectors + 1);
    for (uint32_t r = 0; r < static_cast<uint32_t>(rings); ++r) {
        for (uint32_t s = 0; s < static_cast<uint32_t>(sectors); ++s) {
            uint32_t a = r * row + s, c = a + row;
            for (auto tri : {std::array<uint32_t, 3>{a, c, a + 1}, std::array<uint32_t, 3>{a + 1, c, c + 1}}) {
                Vector3 face = Vector3::Cross(b.v[tri[1]] - b.v[tri[0]], b.v[tri[2]] - b.v[tri[0]]);
                if (face.sqrMagnitude() < 1e-14f) continue;  // degenerate at the poles
                // The sphere is centred on the origin, so the sum of the corners points outwards;
                // a negative dot means the triangle faces inwards and two corners are swapped.
                if (Vector3::Dot(face, b.v[tri[0]] + b.v[tri[1]] + b.v[tri[2]]) < 0) std::swap(tri[1], tri[2]);
                b.idx.insert(b.idx.end(), tri.begin(), tri.end());
            }
        }
    }
    return b.Make("Sphere");
}

}  // namespace eng
