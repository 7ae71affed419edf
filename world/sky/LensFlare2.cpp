/*
 * Builds the flare mesh once when the object awakes, then hands the shader the sun's direction in
 * camera space on every update. BuildMesh bakes sizes, atlas cells and night dimming into the
 * vertices, which leaves Update two global values and one position to set. Update does nothing
 * while PlaneCamera::t or Weather::sun is unset.
 */
#include "world/sky/LensFlare2.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Shader.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "flight/PlaneCamera.h"
#include "missions/MissionGenerator.h"
#include "world/sky/Weather.h"

using namespace eng;

ZEL_REGISTER(LensFlare2) {}

const std::array<Color, 5> LensFlare2::color{Color(0.3f, 0.27f, 0, 0.1f), Color(0.2f, 0, 1, 0.3f),
                                             Color(0.3f, 0, 0, 0.4f), Color(0.3f, 0, 0.5f, 1),
                                             Color(0, 0, 1, 0.8f)};

std::shared_ptr<Mesh> LensFlare2::BuildMesh(bool night) {
    static const Vector3 vert[4] = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    static const Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    static const uint32_t tri[6] = {0, 1, 2, 0, 2, 3};
    std::vector<Vector3> v(20);
    std::vector<Vector2> uv(20);
    std::vector<Color> c(20);
    std::vector<uint32_t> t(30);
    for (int i = 0; i < 20; ++i) {
        const int q = i / 4, k = i % 4;
        v[i] = vert[k] * scale[q];
        // Turns the cell number into an atlas column (remainder by 2) and row (half): cell 3 is
        // column 1, row 1, so its corners run from 0.5 to 1 on both axes.
        uv[i] = Vector2((uvs[k].x + uvIndex[q] % 2) * 0.5f, (uvs[k].y + uvIndex[q] / 2) * 0.5f);
        Color col = color[q];
        // Night cuts red and green to a tenth but blue to three tenths, which shifts the flare
        // towards blue; alpha stays.
        if (night) {
            col.r *= 0.1f;
            col.g *= 0.1f;
            col.b *= 0.3f;
        }
        c[i] = col;
    }
    for (int i = 0; i < 30; ++i) t[i] = tri[i % 6] + 4 * (i / 6);
    auto m = std::make_shared<Mesh>();
    m->SetVertices(std::move(v));
    m->SetUV(std::move(uv));
    m->SetColors(std::move(c));
    m->SetTriangles(std::move(t));
    m->RecalculateNormals();
    m->RecalculateBounds();
    return m;
}

void LensFlare2::Awake() {
    mesh = BuildMesh(MissionGenerator::nightMission);
    auto* f = GetComponent<MeshFilter>();
    if (!f) {
        Log::Error("MeshFilter not found!");
        return;
    }
    f->SetSharedMesh(mesh);
}

void LensFlare2::Update() {
    const Transform* cam = PlaneCamera::t.get();
    const Transform* sun = Weather::sun.get();
    if (!cam || !sun) return;
    const Vector3 f = sun->forward();
    Shader::SetGlobalVector("_FlareDir", Vector4(Vector3::Dot(cam->right(), f), Vector3::Dot(cam->up(), f), 0, 0));
    const float d = Vector3::Dot(cam->forward(), f);
    // Squaring the cosine gives 1 along the sun's axis, 0.25 at 60 degrees and 0 at a right angle.
    Shader::SetGlobalFloat("_FlareMul", d * d);
    const Transform* parent = transform()->parent();
    transform()->SetPosition((parent ? parent->position() : Vector3::zero) - f * 4.0f);
}
