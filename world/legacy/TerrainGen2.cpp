/*
 * Builds a terrain mesh whose triangles are finer where the ground is uneven or close to the
 * origin. GenNewMesh starts from a coarse grid and splits triangles pass by pass, reading tr and
 * writing tr2, then produces the final vertex and index arrays. UpdateMesh sorts the triangles by
 * height into three submeshes and calls GenerateRockOnSlopes to colour them and plant trees. The
 * working heights in vr stay unclamped and are still read after the refinement, while vertices
 * holds the heights that are drawn.
 */
#include "world/legacy/TerrainGen2.h"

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

ZEL_REGISTER(TerrainGen2) {
    r.Field("scaleHM", &TerrainGen2::scaleHM);
    r.Field("offsetHM", &TerrainGen2::offsetHM);
    r.Field("createTangent", &TerrainGen2::createTangent);
    r.Field("hmap", &TerrainGen2::hmap);
    r.Field("forestMap", &TerrainGen2::forestMap);
    r.Field("forest", &TerrainGen2::forest);
    r.Field("sizeMax", &TerrainGen2::sizeMax);
    r.Field("sizeMin", &TerrainGen2::sizeMin);
    r.Field("errorMul", &TerrainGen2::errorMul);
    r.Field("flip", &TerrainGen2::flip);
}

namespace {
constexpr float kSize = 16000;
}  // namespace

void TerrainGen2::Init() {
    scale = TerrainHeight::InitHValues();
    GenNewMesh();
    UpdateMesh();
    UpdateMeshCollider();
}

float TerrainGen2::Height(float x, float z, float* density) const {
    const float u = offHM + offsetHM.x + scaleHM * (x / kSize + 0.5f);
    const float v = offHM + offsetHM.y + scaleHM * (z / kSize + 0.5f);
    const Color c = hmap ? hmap->GetPixelBilinear(u, v) : Color(0.2f, 0, 0, 0);
    // Red 0.2 is the pivot with height 20; below it the ground drops by 150 per unit. Red 0.1
    // gives 5, and red 0 gives -10, which the next line raises to -4. Without a heightmap the
    // ground is flat at 20.
    float h = std::min(c.r - 0.2f, 0.0f) * 150 + 20 + std::max(c.r - 0.2f, 0.0f) * scale.x + c.g * scale.y +
              c.b * scale.z;
    h = std::isnan(h) ? -4 : std::max(h, -4.0f);
    if (density) {
        const Color f = forestMap ? forestMap->GetPixelBilinear(u, v) : Color(0, 0, 0, 0);
        const float d = f.r * forest.x + f.g * forest.y + f.b * forest.z;
        *density = (d < 0 || h < 5) ? 0 : std::min(d, 1.0f);
    }
    return h;
}

void TerrainGen2::SetupVertex(int i, bool full) {
    Vector3& p = vr[i];
    float f = 0;
    const float h = Height(p.x, p.z, &f);
    // A trial vertex arrives with the mean height of its edge's ends, so this difference tells how
    // far the straight edge misses the ground. It must be taken before p.y is overwritten, and
    // CanBreakEdge reads it straight after.
    error = h - p.y;
    p.y = h;
    if (!full) return;
    vertices[i] = Vector3(p.x, std::max(h, 0.0f), p.z);
    colors[i] = Color(0, 0, f, std::min((h + 4) / 20, 1.0f));
    uv[i] = Vector2(p.x, p.z) * (15.4f / kSize);
}

// The allowed edge length: sizeMax up to 2200 from the origin, then a quarter unit more per unit.
// With sizeMax 500, a point 10200 away allows 2500.
float TerrainGen2::Distance(const Vector3& v) const { return std::max(v.magnitude() - 2200, 0.0f) * 0.25f + sizeMax; }

bool TerrainGen2::CanBreakEdge(int t, float limit) const {
    const float a = vr[tr[t]].y, b = vr[tr[t + 1]].y, c = vr[tr[t + 2]].y;
    // The height tests come before the length tests, so sizeMin does not hold back a steep
    // triangle. On ground at 15 or higher only the edge to be split counts, with a wider
    // tolerance.
    if (a >= 15 && b >= 15 && c >= 15) {
        if (std::fabs(a - b) > 40) return true;
    } else if (std::fabs(a - b) > 10 || std::fabs(b - c) > 10 || std::fabs(a - c) > 10) {
        return true;
    }
    const float L = (vr[tr[t]] - vr[tr[t + 1]]).magnitude();
    if (L < sizeMin) return false;
    // A bad fit shortens the allowed length: limit 500, error 6 and errorMul 50 leave 200.
    return L > limit - std::fabs(error) * errorMul;
}

// The edge to split is stored in the first two slots, so a partner holds the same two vertices
// there in reverse order. Triangles marked -1 in this pass cannot match. Returns -1 when there is
// no partner.
int TerrainGen2::FindConnectedTriangle(int t) const {
    const int a = tr[t], b = tr[t + 1];
    for (int p = 0; p < tIndex; p += 3)
        if (p != t && tr[p] == b && tr[p + 1] == a) return p;
    return -1;
}

// Splits (a, b, c) into (b, c, n), which takes the old place, and (c, a, n), which is appended.
// Each half has an old side in its first two slots, so that side is the next one to be split. The
// winding is kept.
void TerrainGen2::BreakTriangle(int t, int n) {
    const int a = tr2[t], b = tr2[t + 1], c = tr2[t + 2];
    tr2[tIndex2] = c;
    tr2[tIndex2 + 1] = a;
    tr2[tIndex2 + 2] = n;
    tIndex2 += 3;
    tr2[t] = b;
    tr2[t + 1] = c;
    tr2[t + 2] = n;
    tr[t] = -1;
}

bool TerrainGen2::FillTheHole(int t1, int n) {
    const Vector3 sum = vr[tr[t1]] + vr[tr[t1 + 1]];
    // Two edges count as the same when the sums of their end points agree, that is, when they
    // share a midpoint.
    auto same = [&](int i, int j) { return ((vr[i] + vr[j]) - sum).sqrMagnitude() < 1e-10f; };
    for (int k = 0; k < tIndex; k += 3) {
        if (k == t1 || tr[k] < 0) continue;
        int x, y, c;
        if (same(tr[k + 1], tr[k + 2])) {
            x = tr[k + 1], y = tr[k + 2], c = tr[k];
        } else if (same(tr[k + 2], tr[k])) {
            x = tr[k + 2], y = tr[k], c = tr[k + 1];
        } else {
            continue;
        }
        const float edgeH = (vr[x].y + vr[y].y) * 0.5f;
        Vector3& p = vr[n];
        // The new vertex moves off the edge towards the neighbour's far corner, and its height
        // becomes the mean of the edge's middle and that corner: 10 and 30 give 20. The filler
        // then spans the old edge and the moved vertex.
        p = p + (vr[c] - p) / 2.3f;
        p.y = (edgeH + vr[c].y) * 0.5f;
        if (tIndexH + 3 > static_cast<int>(trh.size())) return false;
        trh[tIndexH] = y;
        trh[tIndexH + 1] = x;
        trh[tIndexH + 2] = n;
        tIndexH += 3;
        ++foundBad;
        return true;
    }
    return false;
}

void TerrainGen2::GenNewMesh() {
    offHM = (1 - scaleHM) / 2;
    vr.assign(kSlots, Vector3::zero);
    tr.assign(kSlots, 0);
    trh.assign(kSlots, 0);
    constexpr int G = 5, s = 4000;
    for (int j = 0; j < G * G; ++j) {
        vr[j] = Vector3(static_cast<float>((j % G) * s - 8000), 0, static_cast<float>((j / G) * s - 8000));
        SetupVertex(j, false);
    }
    tIndex = 0;
    for (int k = 0; k < G * (G - 1); ++k) {
        if ((k + 1) % G == 0) continue;
        // Both triangles of a square begin with the diagonal, in opposite directions, so they
        // start out as partners.
        const int add[6] = {k, k + G + 1, k + 1, k + G + 1, k, k + G};
        for (int i = 0; i < 6; ++i) tr[tIndex++] = add[i];
    }
    vIndex = G * G;
    tIndexH = 0;
    foundBad = 0;
    tr2 = tr;
    tIndex2 = tIndex;
    for (bool split = true; split && tIndex <= kIndexStop;) {
        split = false;
        for (int t = 0; t < tIndex; t += 3) {
            if (tr[t] < 0) continue;
            // Room for this split, its partner and a filler.
            if (tIndex2 + 6 > kSlots || vIndex + 1 >= kSlots) break;
            // The candidate sits in the next free slot. Unless the split goes through, vIndex does
            // not advance and the next candidate overwrites it.
            vr[vIndex] = FindNewVertex(t);
            SetupVertex(vIndex, false);
            if (!CanBreakEdge(t, Distance(vr[vIndex]))) continue;
            const int p = FindConnectedTriangle(t);
            if (p >= 0) {
                BreakTriangle(p, vIndex);
            } else if (!FillTheHole(t, vIndex)) {
                continue;
            }
            // Triangle t is marked last because FillTheHole still reads its corners from tr.
            BreakTriangle(t, vIndex);
            ++vIndex;
            split = true;
        }
        if (split) {
            // New triangles become visible only here, so a pass never splits what it has just
            // made.
            tr = tr2;
            tIndex = tIndex2;
        }
    }
    vertices.assign(vIndex, Vector3::zero);
    uv.assign(vIndex, Vector2::zero);
    colors.assign(vIndex, Color());
    for (int i = 0; i < vIndex; ++i) {
        const float y = vr[i].y;
        // This samples the height again, so the stored one is saved before and restored after.
        SetupVertex(i, true);
        // A vertex moved to close a hole keeps its blended height.
        vr[i].y = y;
        vertices[i].y = std::max(y, 0.0f);
    }
    if (flip)
        for (int t = 0; t < tIndex; t += 3)
            if (const int p = FindConnectedTriangle(t); p >= 0) FlipIfNeeded(t, p);
    triangles.assign(tr.begin(), tr.begin() + tIndex);
    // Fillers are kept apart until now, so they were neither split nor taken as partners.
    triangles.insert(triangles.end(), trh.begin(), trh.begin() + tIndexH);
    trianglesCount = static_cast<int>(triangles.size()) / 3;
}

// Turns the shared edge a-b into c-d unless a-b already has the smaller height difference. It
// compares the drawn heights, so vertices must be filled first.
void TerrainGen2::FlipIfNeeded(int t, int t2) {
    const int a = tr[t], b = tr[t + 1], c = tr[t + 2], d = tr[t2 + 2];
    if (std::fabs(vertices[a].y - vertices[b].y) < std::fabs(vertices[c].y - vertices[d].y)) return;
    tr[t] = c, tr[t + 1] = d, tr[t + 2] = b;
    tr[t2] = d, tr[t2 + 1] = c, tr[t2 + 2] = a;
}

void TerrainGen2::UpdateMesh() {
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
    // Normals are computed while all triangles form one list, and before the low ground is
    // levelled.
    mesh->RecalculateNormals();
    trianglesG.clear();
    trianglesS.clear();
    std::vector<uint32_t> trianglesW;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const uint32_t tri[3] = {triangles[i], triangles[i + 1], triangles[i + 2]};
        int low = 0, high = 0;
        for (uint32_t v : tri) {
            low += vr[v].y < 0.1f;
            high += vr[v].y > 10;
        }
        // One low corner levels the whole triangle: heights 0, 3 and 6 all become 0. The counts
        // come from vr, so levelling does not change how later triangles are sorted.
        if (low > 0)
            for (uint32_t v : tri) {
                vertices[v].y = 0;
                colors[v].g = 1;
            }
        auto& list = low == 3 ? trianglesW : high == 3 ? trianglesG : trianglesS;
        list.insert(list.end(), tri, tri + 3);
        // Setting blue to 0 removes the forest from these vertices, also for the high triangles
        // that share them.
        if (&list == &trianglesS)
            for (uint32_t v : tri) colors[v] = Color(0, 1, 0, colors[v].a);
    }
    mesh->SetColors(colors);
    mesh->SetSubMeshCount(3);
    mesh->SetTriangles(trianglesG, 0);
    mesh->SetTriangles(trianglesS, 1);
    mesh->SetTriangles(trianglesW, 2);
    GenerateRockOnSlopes();
    if (createTangent) gameObject()->SendMessage("CreateTangent", RecordRef::Of(*mesh));
}

void TerrainGen2::GenerateRockOnSlopes() {
    rockOnSlope = 0.82f;
    const std::vector<Vector3> normals = mesh->normals();
    for (size_t i = 0; i < vertices.size(); ++i) {
        if (vertices[i].y <= 10) continue;
        const float green = Random::Range(0.0f, 1.0f);
        Color& c = colors[i];
        if (normals[i].y < rockOnSlope) c = Color(1, 1, 0, c.a);
        else if (c.b > 0.3f) c = Color(0, 1, 1, c.a);
        else c = Color(0, green, 0, c.a);
    }
    // Runs after the loop above so that it overrides the rock and grass colours on vertices shared
    // with high ground.
    for (uint32_t v : trianglesS) colors[v] = Color(0, 0.3f, colors[v].b, colors[v].a);
    for (size_t i = 0; i + 2 < trianglesG.size(); i += 3) {
        const uint32_t a = trianglesG[i], b = trianglesG[i + 1], c = trianglesG[i + 2];
        const bool fa = colors[a].b > 0.2f, fb = colors[b].b > 0.2f, fc = colors[c].b > 0.2f;
        // Three forest corners plant the middle and all three sides; two plant only the side
        // between them.
        if (fa && fb && fc) ForestGenerator::AddTreesAroundPos((vertices[a] + vertices[b] + vertices[c]) / 3, true);
        if (fa && fb) ForestGenerator::AddTreesOnLine(vertices[a], vertices[b]);
        if (fa && fc) ForestGenerator::AddTreesOnLine(vertices[a], vertices[c]);
        if (fc && fb) ForestGenerator::AddTreesOnLine(vertices[c], vertices[b]);
    }
    mesh->SetColors(colors);
    mesh->SetVertices(vertices);
    mesh->RecalculateBounds();
}

void TerrainGen2::UpdateMeshCollider() {
    auto* collider = GetComponent<MeshCollider>();
    if (!collider) {
        Log::Error("MeshCollider not found!");
        return;
    }
    if (mesh) collider->SetSharedMesh(mesh);
}
