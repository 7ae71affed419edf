/*
 * Builds a ring of upright cloud quads around the origin as one mesh, and turns the cirrus layer
 * to a random heading. Create passes the count to the current instance, whose GenerateMesh picks
 * headings from a table and random atlas tiles, then fills the mesh obtained through
 * CloudLayerMesh.
 */
#include "world/sky/DistantClouds.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/TestReset.h"
#include "engine/math/Random.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "world/render/GraphicQuality.h"
#include "world/sky/CloudArea.h"

using namespace eng;

ZEL_REGISTER(DistantClouds) {}
ZEL_REGISTER(Cirrus) {}

void DistantClouds::Awake() { instance = Handle<DistantClouds>(this); }

void DistantClouds::OnDestroy() {
    if (instance.get() == this) instance = {};
}

void DistantClouds::Create(int32_t count) {
    if (DistantClouds* d = instance.get()) d->GenerateMesh(count);
}

void DistantClouds::GenerateMesh(int32_t count) {
    // A count of 0 or less leaves the present mesh as it is, unlike CloudArea, which hides itself.
    if (count <= 0) return;
    const int m = std::min(count, kMaxQuads);
    const int a = Random::Range(0, 16);
    std::vector<Vector3> v(static_cast<size_t>(m) * 4);
    std::vector<Vector2> uv(v.size());
    std::vector<Color> c(v.size());
    std::vector<uint32_t> t;
    t.reserve(static_cast<size_t>(m) * 6);
    for (int q = 0; q < m; ++q) {
        // Table values are steps of 22.5 degrees. The random start a shifts which entries are
        // used, and the index wraps after 16.
        const float theta = static_cast<float>(rnd[(a + q) % 16]) * Mathf::PI / 8;
        const float s = std::sin(theta), co = std::cos(theta);
        const size_t o = static_cast<size_t>(q) * 4;
        // The quad stands 4000 from the centre, at right angles to its heading, 5000 wide and 1000
        // high. A table value of 4 means 90 degrees and puts the lower corners at (4000, 0, 2500)
        // and (4000, 0, -2500).
        v[o] = Vector3(4000 * s - 2500 * co, 0, 4000 * co + 2500 * s);
        v[o + 1] = Vector3(4000 * s + 2500 * co, 0, 4000 * co - 2500 * s);
        v[o + 2] = v[o] + Vector3(0, 1000, 0);
        v[o + 3] = v[o + 1] + Vector3(0, 1000, 0);
        // Tiles are half the atlas wide and a quarter high, to suit the long, low quads.
        const float f = static_cast<float>(Random::Range(0, 2)) * 0.5f;
        const float h = static_cast<float>(Random::Range(0, 4)) * 0.25f;
        uv[o] = Vector2(f, h);
        uv[o + 1] = Vector2(f + 0.5f, h);
        uv[o + 2] = Vector2(f, h + 0.25f);
        uv[o + 3] = Vector2(f + 0.5f, h + 0.25f);
        for (size_t k = 0; k < 4; ++k) c[o + k] = kCloudCornerColors[k];
        const auto i = static_cast<uint32_t>(o);
        t.insert(t.end(), {i, i + 3, i + 1, i, i + 2, i + 3});
    }
    mesh = CloudLayerMesh(*this, "DistantClouds");
    mesh->SetVertices(std::move(v));
    mesh->SetTriangles(std::move(t));
    mesh->SetUV(std::move(uv));
    mesh->SetColors(std::move(c));
    mesh->RecalculateBounds();
    mesh->RecalculateNormals();
}

void Cirrus::Awake() {
    Vector3 e = transform()->localEulerAngles();
    // Only the heading is random; the tilt set in the scene stays.
    e.y = Random::Range(0.0f, 360.0f);
    transform()->SetLocalEulerAngles(e);
    GraphicQuality::cirrus = Handle<GameObject>(gameObject());
}

[[maybe_unused]] static const bool kDistantCloudsTestReset =
    TestReset::Register(5, [] { DistantClouds::instance = {}; });
