/*
 * Refines two large triangles into a terrain mesh by repeatedly cutting longest edges at their
 * midpoints. GenNewMesh decides which edges to cut, and CutTriangles cuts the triangles that share
 * the chosen edge with the same new vertex, so the surface stays joined without fillers.
 * UpdateMesh then uploads the result and GenerateRockOnSlopes colours it and plants trees, before
 * the collider takes the mesh. The triangle list is changed in place, and the used flags keep a
 * pass from choosing a fresh half again.
 */
#include "world/legacy/TerrainGen3.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "world/forest/ForestGenerator.h"
#include "world/terrain/TerrainHeight.h"

using namespace eng;

ZEL_REGISTER(TerrainGen3) {
    r.Field("scaleHM", &TerrainGen3::scaleHM);
    r.Field("offsetHM", &TerrainGen3::offsetHM);
    r.Field("createTangent", &TerrainGen3::createTangent);
    r.Field("hmap", &TerrainGen3::hmap);
    r.Field("forestMap", &TerrainGen3::forestMap);
    r.Field("forest", &TerrainGen3::forest);
    r.Field("sizeMax", &TerrainGen3::sizeMax);
    r.Field("sizeMin", &TerrainGen3::sizeMin);
    r.Field("errorMul", &TerrainGen3::errorMul);
}

namespace {
constexpr float kSize = 16000;
constexpr int kIndexStop = 30000;
}  // namespace

void TerrainGen3::Init() {
    scale = TerrainHeight::InitHValues();
    GenNewMesh();
    UpdateMesh();
    UpdateMeshCollider();
}

float TerrainGen3::Height(float x, float z, float* density) const {
    const float u = offHM + offsetHM.x + scaleHM * (x / kSize + 0.5f);
    const float v = offHM + offsetHM.y + scaleHM * (z / kSize + 0.5f);
    const Color c = hmap ? hmap->GetPixelBilinear(u, v) : Color(0, 0, 0, 0);
    // The clamp comes before the shift, so the lowest height is -4, which is also the result
    // without a heightmap.
    const float h = std::max(c.r * scale.x + c.g * scale.y + c.b * scale.z, 0.0f) - 4;
    if (density) {
        const Color f = forestMap ? forestMap->GetPixelBilinear(u, v) : Color(0, 0, 0, 0);
        const float d = f.r * forest.x + f.g * forest.y + f.b * forest.z;
        *density = (d < 0 || h < 5) ? 0 : std::min(d, 1.0f);
    }
    return h;
}

void TerrainGen3::SetupVertex(int i, bool full) {
    Vector3& p = vr[i];
    float f = 0;
    const float h = Height(p.x, p.z, &f);
    // The old p.y is the mean of the edge's ends, so the difference measures how badly the
    // straight edge fits the ground. GenNewMesh reads it right after the call.
    error = h - p.y;
    p.y = h;
    if (!full) return;
    vertices[i] = Vector3(p.x, std::max(h, 0.0f), p.z);
    colors[i] = Color(0, 1, f, std::min((h + 4) / 20, 1.0f));
    uv[i] = Vector2(p.x, p.z) * (15.4f / kSize);
}

// Returns 0 for A-C, 1 for A-B and 2 for B-C, the numbering that Cut expects. Equal lengths go to
// A-C first, then A-B. Heights count in the lengths.
int TerrainGen3::LongestEdge(int t, float& len) const {
    const Vector3 a = vr[tr[t]], b = vr[tr[t + 1]], c = vr[tr[t + 2]];
    const float ac = Vector3::Distance(a, c), ab = Vector3::Distance(a, b), bc = Vector3::Distance(b, c);
    if (ac >= ab && ac >= bc) {
        len = ac;
        return 0;
    }
    if (ab >= bc) {
        len = ab;
        return 1;
    }
    len = bc;
    return 2;
}

// Replaces triangle t with one half and appends the other, keeping the winding. Both are flagged
// as used, so the main loop passes them over until the next pass.
void TerrainGen3::Cut(int t, int line, int n) {
    const int A = tr[t], B = tr[t + 1], C = tr[t + 2];
    auto append = [&](int x, int y, int z) {
        tr[tIndex] = x;
        tr[tIndex + 1] = y;
        tr[tIndex + 2] = z;
        used[tIndex / 3] = true;
        tIndex += 3;
    };
    auto set = [&](int x, int y, int z) {
        tr[t] = x;
        tr[t + 1] = y;
        tr[t + 2] = z;
    };
    if (line == 1) {  // A-B
        append(C, A, n);
        set(B, C, n);
    } else if (line == 2) {  // B-C
        append(A, B, n);
        set(A, n, C);
    } else {  // A-C
        append(n, B, C);
        set(A, B, n);
    }
    used[t / 3] = true;
}

bool TerrainGen3::CutTriangles(const Vector3& pos, int n) {
    int found = 0;
    // An edge belongs to at most two triangles, so the search stops after two cuts. It ignores the
    // used flags on purpose of joining: a neighbour already cut in this pass must still receive n
    // on the shared edge.
    for (int t = 0; t < tIndex && found < 2; t += 3) {
        const int ids[3] = {tr[t], tr[t + 1], tr[t + 2]};
        // Edges in the order A-C, A-B, B-C, as the cut lines are numbered.
        const int ends[3][2] = {{ids[0], ids[2]}, {ids[0], ids[1]}, {ids[1], ids[2]}};
        for (int e = 0; e < 3; ++e) {
            const Vector3 m = (vr[ends[e][0]] + vr[ends[e][1]]) * 0.5f;
            // Edges are matched by their midpoint seen from above, because vertex n already has
            // its sampled height and no longer lies on the straight edge.
            if (std::fabs(m.x - pos.x) <= 0.5f && std::fabs(m.z - pos.z) <= 0.5f &&
                Vector3::Distance(Vector3(m.x, 0, m.z), Vector3(pos.x, 0, pos.z)) <= 0.5f) {
                Cut(t, e, n);
                ++found;
                break;
            }
        }
    }
    return found > 0;
}

void TerrainGen3::GenNewMesh() {
    const size_t slots = kIndexStop + 3 * 6000;
    vr.assign(slots, Vector3::zero);
    // The 96000 indices make 32000 triangles, which fits the 48000 used flags.
    tr.assign(slots * 2, 0);
    used.assign(slots, false);
    vr[0] = Vector3(-8000, 0, -8000);
    vr[1] = Vector3(8000, 0, -8000);
    vr[2] = Vector3(-8000, 0, 8000);
    vr[3] = Vector3(8000, 0, 8000);
    vIndex = 4;
    // The two starting triangles share the diagonal between corners 0 and 3.
    const int start[6] = {0, 3, 1, 3, 0, 2};
    std::copy(start, start + 6, tr.begin());
    tIndex = 6;
    bool cut = true;
    while (cut && tIndex <= kIndexStop) {
        cut = false;
        std::fill(used.begin(), used.end(), false);
        // The count is fixed for the pass, so appended halves wait for the next one.
        const int count = tIndex;
        for (int t = 0; t < count; t += 3) {
            if (used[t / 3]) continue;
            // One step can add two triangles, which is six indices, and one vertex; the pass ends
            // when that no longer fits.
            if (static_cast<size_t>(tIndex) + 6 > tr.size() || static_cast<size_t>(vIndex) + 1 >= vr.size()) break;
            const int line = LongestEdge(t, length);
            const int ends[3][2] = {{tr[t], tr[t + 2]}, {tr[t], tr[t + 1]}, {tr[t + 1], tr[t + 2]}};
            point = (vr[ends[line][0]] + vr[ends[line][1]]) * 0.5f;
            // A trial vertex. Without a cut vIndex stays, and the next trial reuses the slot.
            vr[vIndex] = point;
            SetupVertex(vIndex, false);
            // Here sizeMin is a firm lower limit, whatever the error. Above it a bad fit lowers
            // the threshold: a Distance of 500, an error of 2 and an errorMul of 50 cut edges
            // longer than 400.
            if (length >= sizeMin && length > Distance(point) - std::fabs(error) * errorMul) {
                if (CutTriangles(point, vIndex)) {
                    ++vIndex;
                    cut = true;
                }
            }
        }
    }
    vertices.assign(vIndex, Vector3::zero);
    uv.assign(vIndex, Vector2::zero);
    colors.assign(vIndex, Color(0, 1, 0, 0));
    for (int i = 0; i < vIndex; ++i) {
        // The four corners keep height 0; the others were sampled when they were made.
        if (i < 4) {
            vertices[i] = vr[i];
            // An alpha of 0.2 is what SetupVertex's formula gives for height 0: (0 + 4) / 20.
            colors[i] = Color(0, 1, 0, 0.2f);
            uv[i] = Vector2(vr[i].x, vr[i].z) * (15.4f / kSize);
        } else {
            SetupVertex(i, true);
        }
    }
    triangles.assign(tr.begin(), tr.begin() + tIndex);
    trianglesCount = tIndex / 3;
}

void TerrainGen3::UpdateMesh() {
    auto* filter = GetComponent<MeshFilter>();
    if (!filter) {
        Log::Error("MeshFilter not found!");
        return;
    }
    mesh = std::make_shared<Mesh>();
    mesh->SetName("Terrain");
    filter->SetMesh(mesh);
    mesh->SetVertices(vertices);
    mesh->SetUV(uv);
    mesh->SetTriangles(triangles);
    // GenerateRockOnSlopes needs these normals, and it is also the step that uploads the colours.
    mesh->RecalculateNormals();
    GenerateRockOnSlopes();
    if (createTangent) gameObject()->SendMessage("CreateTangent", RecordRef::Of(*mesh));
}

void TerrainGen3::GenerateRockOnSlopes() {
    rockOnSlope = 0.82f;
    const auto& normals = mesh->normals();
    for (size_t k = 0; k < vertices.size(); ++k) {
        Color& c = colors[k];
        c.g = Random::Range(0.0f, 0.1f);
        // Steep ground above zero becomes rock before the forest test, so it gets no trees.
        if (normals[k].y < rockOnSlope && vertices[k].y > 0) {
            c.r = 1;
            c.g = 0;
        } else if (c.b > 0.3f) {
            // The flag tells dense forest, above 0.8, from the thinner kind. Density of 0.3 or
            // less plants nothing and is cleared below.
            ForestGenerator::AddTreesAroundPos(vertices[k], c.b > 0.8f);
            c.r = 0;
            c.g = 1;
        } else if (c.b > 0) {
            c.b = 0;
        }
    }
    mesh->SetColors(colors);
    mesh->RecalculateBounds();
}

void TerrainGen3::UpdateMeshCollider() {
    auto* collider = GetComponent<MeshCollider>();
    if (!collider) {
        Log::Error("MeshCollider not found!");
        return;
    }
    // The mesh is null if UpdateMesh found no filter on its first run; the collider is then left
    // as it was.
    if (mesh) collider->SetSharedMesh(mesh);
}
