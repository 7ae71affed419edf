/*
 * Builds a dome mesh as a grid of latitude rows and turn columns and hands it to the object's mesh
 * filter when the component awakes. Build depends on its two arguments alone, so a dome can be
 * made without a component. Changing the fields after Awake has no effect until Build runs again
 * and its mesh is set.
 */
#include "engine/render/SkyDome.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

namespace eng {

ZEL_REGISTER(SkyDome) {
    r.Field("segments", &SkyDome::segments);
    r.Field("rings", &SkyDome::rings);
}

std::shared_ptr<Mesh> SkyDome::Build(int segments, int rings) {
    segments = std::clamp(segments, 3, 256);
    rings = std::clamp(rings, 1, 128);
    std::vector<Vector3> v;
    std::vector<Vector3> n;
    std::vector<Vector2> uv;
    // Row 0 is the skirt below the horizon, row 1 the horizon, the last row the top.
    const int rows = rings + 2;
    for (int row = 0; row < rows; ++row) {
        // With 10 rings, row 1 lies at 0 degrees, row 2 at 9 and row 11 at 90.
        const float elevation = row == 0 ? -25.0f : 90.0f * static_cast<float>(row - 1) / static_cast<float>(rings);
        const float e = elevation * Mathf::Deg2Rad;
        // The last column repeats the first position with u = 1, so the texture does not run
        // backwards across the seam.
        for (int s = 0; s <= segments; ++s) {
            const float a = 2 * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
            const Vector3 p(std::cos(e) * std::sin(a), std::sin(e), std::cos(e) * std::cos(a));
            v.push_back(p);
            n.push_back(-p);
            // The skirt's negative sine is held at 0, so it repeats the horizon's v.
            uv.emplace_back(static_cast<float>(s) / static_cast<float>(segments), std::max(std::sin(e), 0.0f));
        }
    }
    std::vector<uint32_t> t;
    const auto w = static_cast<uint32_t>(segments + 1);
    for (uint32_t row = 0; row + 1 < static_cast<uint32_t>(rows); ++row)
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            const uint32_t a = row * w + s, b = a + 1, c = a + w, d = c + 1;
            // Clockwise as seen from the centre, our front-face order.
            t.insert(t.end(), {a, c, b, b, c, d});
        }
    auto m = Object::New<Mesh>();
    m->SetName("SkyDome");
    m->SetVertices(std::move(v));
    m->SetNormals(std::move(n));
    m->SetUV(std::move(uv));
    m->SetTriangles(std::move(t));
    m->RecalculateBounds();
    return m;
}

void SkyDome::Awake() {
    MeshFilter* f = GetComponent<MeshFilter>();
    if (!f) f = gameObject()->AddComponent<MeshFilter>();
    f->SetSharedMesh(Build(segments, rings));
}

}  // namespace eng
