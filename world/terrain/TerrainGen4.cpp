/*
 * Builds a 16 km terrain mesh from a heightmap, with smaller triangles where the ground is uneven,
 * low or near the centre. Init sets the height scale, GenNewMesh refines a coarse grid in the work
 * lists vr and tr, and UpdateMesh sorts the result into sub-meshes. A triangle's first edge is the
 * one that gets split, and BreakTriangles keeps neighbours joined while doing so. Unless
 * scanSearch is on, edges_ must be updated together with tr. The collider and the shader's height
 * values follow once the mesh is done.
 */
#include "world/terrain/TerrainGen4.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/math/Random.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/base/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Template.h"
#include "missions/BaseLocation.h"
#include "missions/MissionGenerator.h"
#include "world/forest/ForestGenerator.h"
#include "world/terrain/TerrainHeight.h"
#include "world/town/TownGenerator.h"

using namespace eng;

ZEL_REGISTER(TerrainGen4) {
    r.Field("isBase", &TerrainGen4::isBase);
    r.Field("trianglesCount", &TerrainGen4::trianglesCount);
    r.Field("rockOnSlope", &TerrainGen4::rockOnSlope);
    r.Field("scaleHM", &TerrainGen4::scaleHM);
    r.Field("offsetHM", &TerrainGen4::offsetHM);
    r.Field("createTangent", &TerrainGen4::createTangent);
    r.Field("hmap", &TerrainGen4::hmap);
    r.Field("scale", &TerrainGen4::scale);
    r.Field("initialGrid", &TerrainGen4::initialGrid);
    r.Field("flip", &TerrainGen4::flip);
    r.Field("minDistance", &TerrainGen4::minDistance);
    r.Field("errorPercent", &TerrainGen4::errorPercent);
}

namespace {

constexpr float kSize = 16000;

uint64_t EdgeKey(int a, int b) {
    const uint32_t lo = static_cast<uint32_t>(std::min(a, b)), hi = static_cast<uint32_t>(std::max(a, b));
    return (static_cast<uint64_t>(lo) << 32) | hi;
}

bool SameEdge(int a, int b, int c, int d) { return (a == c && b == d) || (a == d && b == c); }

}  // namespace

void TerrainGen4::Start() { StartRoutine(StartUp()); }

Routine TerrainGen4::StartUp() {
    if (!isBase || MissionGenerator::customMission) {
        if (auto forest = MissionGenerator::GetForestPrefab()) forest->Instantiate();
        const auto mats = MissionGenerator::GetMissionMaterials();
        if (auto* r = GetComponent<Renderer>(); r && !mats.empty()) {
            auto shared = r->sharedMaterials();
            if (shared.size() < 3) shared.resize(3);
            for (size_t i = 0; i < 3 && i < mats.size(); ++i) shared[i] = mats[i];
            r->SetSharedMaterials(shared);
        }
    } else if (auto forest = BaseLocation::GetForestPrefab()) {
        forest->Instantiate();
    }
    if (!dontDelayInit) co_await WaitFrames(1);
    Init();
    co_await WaitFrames(1);
    dontDelayInit = false;
}

void TerrainGen4::Init() {
    // The scale must be known before GenNewMesh samples heights. A wider heightmap window lowers
    // the hills: scaleHM 1 divides by 1, scaleHM 3 by 1.3. A base keeps its own scale.
    if (!isBase) scale = TerrainHeight::InitHValues() / (scaleHM * 0.15f + 0.85f);
    GenNewMesh();
    UpdateMeshCollider();
    PublishHeightmap();
}

namespace {
constexpr int kSeaBlock = 8;  // heightmap texels a side of one block of the sea's height ranges
}

void TerrainGen4::SumSeaBlocks() {
    seaBlocks.clear();
    if (!hmap) return;
    const int w = hmap->width(), h = hmap->height();
    seaBlocksW = (w + kSeaBlock - 1) / kSeaBlock;
    seaBlocksH = (h + kSeaBlock - 1) / kSeaBlock;
    // A block holds its (lowest, highest) height; the reversed start values let the first texel
    // set both. A partial block at the edge counts too: 1020 texels give 128 blocks.
    seaBlocks.assign(static_cast<size_t>(seaBlocksW) * static_cast<size_t>(seaBlocksH), Vector2(1e9f, -1e9f));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The shader's height for a texel; over red 0.2 it is land whatever its scale (and the
            // height no longer a blend of its texels' heights).
            const Color c = hmap->GetPixel(x, y);
            float height = (c.r - 0.2f) * 150 + 20 + c.g * scale.y + c.b * scale.z;
            // The huge value spoils the block's maximum, so OpenSea refuses a triangle whose range
            // takes in this block.
            if (c.r > 0.2f || std::isnan(height)) height = 1e9f;
            Vector2& b = seaBlocks[static_cast<size_t>(y / kSeaBlock) * static_cast<size_t>(seaBlocksW) +
                                   static_cast<size_t>(x / kSeaBlock)];
            b.x = std::min(b.x, height);
            b.y = std::max(b.y, height);
        }
}

// Tells whether a triangle lies so deep that the water line cannot show on it. It takes the
// triangle's box in texels, widens it and gathers the lowest and highest height from seaBlocks, so
// SumSeaBlocks must run first.
bool TerrainGen4::OpenSea(const uint32_t* tri) const {
    if (!hmap || seaBlocks.empty()) return false;
    const int w = hmap->width(), h = hmap->height();
    float x0 = vr[tri[0]].x, x1 = x0, z0 = vr[tri[0]].z, z1 = z0;
    for (int i = 1; i < 3; ++i) {
        x0 = std::min(x0, vr[tri[i]].x), x1 = std::max(x1, vr[tri[i]].x);
        z0 = std::min(z0, vr[tri[i]].z), z1 = std::max(z1, vr[tri[i]].z);
    }
    // Texels the shader's four taps (1.75 texels round a point) read, and 100 m more for the
    // neighbouring pixels whose blend sets the width of the water line's edge.
    const float k = scaleHM / kSize, m = 100 * k;
    const float u0 = (x0 * k + offHM + offsetHM.x + scaleHM * 0.5f - m) * w - 0.5f - 3;
    const float u1 = (x1 * k + offHM + offsetHM.x + scaleHM * 0.5f + m) * w - 0.5f + 3;
    const float v0 = (z0 * k + offHM + offsetHM.y + scaleHM * 0.5f - m) * h - 0.5f - 3;
    const float v1 = (z1 * k + offHM + offsetHM.y + scaleHM * 0.5f + m) * h - 0.5f + 3;
    if (!(u1 - u0 < 4.0f * w && v1 - v0 < 4.0f * h)) return false;  // NaN, or a map smaller than its taps
    // Texels past the edge are the edge's (clamped) or the far side's (wrapped), as the sampler reads.
    const bool wrap = hmap->wrapMode() == TextureWrapMode::Repeat;
    auto index = [wrap](int i, int n) { return wrap ? ((i % n) + n) % n : std::clamp(i, 0, n - 1); };
    float lo = 1e9f, hi = -1e9f;
    const int ia = static_cast<int>(std::floor(u0)), ib = static_cast<int>(std::ceil(u1));
    const int ja = static_cast<int>(std::floor(v0)), jb = static_cast<int>(std::ceil(v1));
    for (int j = ja; j <= jb;) {
        const int y = index(j, h), by = y / kSeaBlock;
        for (int i = ia; i <= ib;) {
            const int x = index(i, w), bx = x / kSeaBlock;
            const Vector2 b = seaBlocks[static_cast<size_t>(by) * static_cast<size_t>(seaBlocksW) + static_cast<size_t>(bx)];
            lo = std::min(lo, b.x), hi = std::max(hi, b.y);
            i += std::max(1, (bx + 1) * kSeaBlock - x);  // on to the next block
        }
        j += std::max(1, (by + 1) * kSeaBlock - y);
    }
    // Every height the taps read lies in lo..hi, so the blend, (h + 4) / 20, does, and its change
    // over a pixel (fwidth: two differences) is at most twice the range: the water line's edge, at
    // 0.21 less that change, is not reached.
    const float blendHi = std::clamp((hi + 4) / 20, 0.0f, 1.0f), blendLo = std::clamp((lo + 4) / 20, 0.0f, 1.0f);
    // Heights from -4 to -3 give blends 0 and 0.05, and 0.05 + 0.1 = 0.15 passes; -4 to -1 gives
    // 0.15 + 0.3 = 0.45 and fails.
    return blendHi + 2 * (blendHi - blendLo) < 0.2f;
}

// The open sea's sub-mesh draws with the sea material's variant that reads no heightmap.
void TerrainGen4::SetOpenSeaMaterial(bool used) {
    auto* r = GetComponent<Renderer>();
    if (!r) return;
    auto shared = r->sharedMaterials();
    if (shared.size() < 3 || !shared[2]) return;
    if (!used) {
        // Drops slot 3 if it holds an open sea variant, recognised by its keyword; a fourth
        // material of another kind is left alone.
        if (shared.size() > 3 && shared[3] && shared[3]->IsKeywordEnabled("OPEN_SEA")) {
            shared.resize(3);
            r->SetSharedMaterials(shared);
        }
        return;
    }
    // openSeaOf remembers which sea material was copied, so a changed one leads to a new copy.
    if (shared.size() > 3 && shared[3] && shared[3]->IsKeywordEnabled("OPEN_SEA") && openSeaOf == shared[2]) return;
    // The keyword goes on a copy because slot 2 still draws the ordinary water with the original.
    auto open = Material::Copy(*shared[2]);
    open->SetName(shared[2]->name() + " (open sea)");
    open->EnableKeyword("OPEN_SEA");
    openSeaOf = shared[2];
    if (shared.size() < 4) shared.resize(4);
    shared[3] = open;
    r->SetSharedMaterials(shared);
}

void TerrainGen4::PublishHeightmap() {
    auto* r = GetComponent<Renderer>();
    if (!r || !hmap) return;
    MaterialPropertyBlock block;
    // Reading the block first keeps property values that are already set on the renderer.
    r->GetPropertyBlock(block);
    block.SetTexture("_HeightMap", hmap);
    // u = offHM + offsetHM.x + scaleHM·(x / 16000 + 0.5), v likewise with z, as Height reads it.
    block.SetVector("_HeightMapUV", Vector4(scaleHM / kSize, offHM + offsetHM.x + scaleHM * 0.5f,
                                            offHM + offsetHM.y + scaleHM * 0.5f, 1));
    block.SetVector("_HeightScale", Vector4(scale.x, scale.y, scale.z, 0));
    r->SetPropertyBlock(block);
}

float TerrainGen4::Height(float x, float z, float* forest) const {
    const float u = offHM + offsetHM.x + scaleHM * (x / kSize + 0.5f);
    const float v = offHM + offsetHM.y + scaleHM * (z / kSize + 0.5f);
    // Without a heightmap the ground is the flat 20 m of bases (the missing picture is logged).
    const Color c = hmap ? hmap->GetPixelBilinear(u, v) : Color(0.2f, 0, 0, 0);
    if (forest) *forest = c.a;
    float h;
    if (static_cast<int>(c.r * 255) == 51 && c.g + c.b < 0.01f) {
        h = 20;
    } else {
        // Red 0.2 is the 20 m level. Below it the slope is fixed: red 0 gives -30 + 20 = -10,
        // which the clamp raises to -4. Above it scale.x applies, and green and blue add their own
        // scaled heights. Truncation leaves whole metres.
        h = std::min(c.r - 0.2f, 0.0f) * 150 + 20 + std::max(c.r - 0.2f, 0.0f) * scale.x + c.g * scale.y +
            c.b * scale.z;
        h = std::trunc(std::isnan(h) ? -4.0f : std::clamp(h, -4.0f, 700.0f));
    }
    return std::trunc(TownGenerator::GetH(Vector3(x, h, z), h));
}

// During refinement full is false: the height goes into vr, and error records how far it lies from
// the old y, which for a fresh midpoint is the straight line between the edge's ends. With full
// set, the render arrays are filled and must already have room for i.
void TerrainGen4::SetupVertex(int i, bool full) {
    Vector3& p = vr[i];
    float a = 0;
    const float h = Height(p.x, p.z, &a);
    error = std::fabs(h - p.y);
    if (!full) {
        p.y = h;
        return;
    }
    // Alpha is the water blend: -4 m gives 0, 6 m gives 0.5, and 16 m or more gives 1. The forest
    // value is dropped below 5 m.
    colors[i] = Color(0, 0, h >= 5 ? a : 0, std::min((h + 4) / 20, 1.0f));
    // The drawn height stops at sea level, while vr keeps the depth.
    vertices[i] = Vector3(p.x, std::max(h, 0.0f), p.z);
    uv[i] = Vector2(p.x, p.z) * (15.4f / kSize);
}

Vector3 TerrainGen4::FindNewVertex(int t) const { return (vr[tr[t]] + vr[tr[t + 1]]) * 0.5f; }

void TerrainGen4::CalculateData(const Vector3& v) {
    // Detail falls with distance from the origin: 2800 m gives 100, 3200 m gives 200 and 5000 m
    // gives 400.
    const float d = std::max(v.magnitude() - 2500, 0.0f);
    minDistance = d < 500 ? 100.0f : d < 1000 ? 200.0f : 400.0f;
}

bool TerrainGen4::CanBreakEdge(int t) {
    // Judges the candidate that SetupVertex has just left in vr[vIndex] and error, so the two
    // calls must follow each other directly.
    CalculateData(vr[vIndex]);
    float k = 2;
    // A corner under 15 m halves both length limits and counts the error five times, for a finer
    // shore.
    if (vr[tr[t]].y < 15 || vr[tr[t + 1]].y < 15 || vr[tr[t + 2]].y < 15) {
        error *= 5;
        k = 1;
    }
    const float L = (vr[tr[t]] - vr[tr[t + 1]]).magnitude();
    if (L < k * minDistance) return false;
    if (L > 4 * k * minDistance) return true;
    // With minDistance 100 on higher ground, edges under 200 m stay and those over 800 m split. In
    // between the error decides, as a percentage of the length: 10 m over 400 m is 2.5.
    return error * 100 / L > errorPercent;
}

void TerrainGen4::GenNewMesh() {
    if (!hmap) Log::Error("TerrainGen4: no heightmap on " + gameObject()->name() + "; the ground is flat");
    // Centres the window on the map: scaleHM 0.5 gives 0.25, so before offsetHM the map is read
    // from 0.25 to 0.75.
    offHM = (1 - scaleHM) / 2;
    // A grid of fewer than 2 vertices per side has no cells (and no spacing); one whose triangles pass
    // the mesh's stop would never be refined and, above 252, would not fit the work lists.
    if (initialGrid < 2 || initialGrid > kMaxInitialGrid) {
        const int clamped = std::clamp(initialGrid, 2, kMaxInitialGrid);
        Log::Error("TerrainGen4: initialGrid " + std::to_string(initialGrid) + " on " + gameObject()->name() +
                   " is outside 2.." + std::to_string(kMaxInitialGrid) + "; " + std::to_string(clamped) + " is used");
        initialGrid = clamped;
    }
    const int G = initialGrid;
    vr.assign(std::max(kWorkSlots, G * G + 1), Vector3());
    tr.assign(kWorkSlots, 0);
    edges_.clear();
    if (!scanSearch) edges_.reserve(kWorkSlots / 2);
    const int s = 16000 / (G - 1);
    for (int j = 0; j < G * G; ++j) {
        vr[j] = Vector3(static_cast<float>((j % G) * s - 8000), 0, static_cast<float>((j / G) * s - 8000));
        SetupVertex(j, false);
    }
    tIndex = 0;
    for (int k = 0; k < G * (G - 1); ++k) {
        if ((k + 1) % G == 0) continue;
        // Both triangles start with the cell's diagonal, in opposite directions, which is the
        // pairing FindConnectedTriangle looks for. The diagonal is also their longest edge, so the
        // longest edge is split first.
        const int add[6] = {k, k + G + 1, k + 1, k + G + 1, k, k + G};
        for (int i = 0; i < 6; i += 3) {
            EnsureRoom();
            tr[tIndex] = add[i];
            tr[tIndex + 1] = add[i + 1];
            tr[tIndex + 2] = add[i + 2];
            if (!scanSearch) MapAdd(tIndex);
            tIndex += 3;
        }
    }
    vIndex = G * G;

    for (bool split = true; split;) {
        split = false;
        // Triangles appended during a pass wait for the next one; passes repeat until none splits
        // or the index stop is passed.
        const int count = tIndex;
        for (int t = 0; t < count; t += 3) {
            EnsureRoom();
            // The slot at vIndex is scratch space: a rejected candidate is overwritten by the next
            // one.
            vr[vIndex] = FindNewVertex(t);
            SetupVertex(vIndex, false);
            if (!CanBreakEdge(t)) continue;
            iterations = 0;
            BreakTriangles(t);
            split = true;
            if (tIndex > kIndexStop) break;
        }
        if (tIndex > kIndexStop) break;
    }

    vertices.assign(vIndex, Vector3());
    uv.assign(vIndex, Vector2());
    colors.assign(vIndex, Color());
    // Has to come before flipping, since FlipIfNeeded compares the heights in vertices.
    for (int i = 0; i < vIndex; ++i) SetupVertex(i, true);
    if (flip)
        for (int t = 0; t < tIndex; t += 3)
            if (const int p = FindConnectedTriangle(t); p >= 0) FlipIfNeeded(t, p);
    triangles.assign(tr.begin(), tr.begin() + tIndex);
    trianglesCount = tIndex / 3;
    UpdateMesh();
}

void TerrainGen4::EnsureRoom() {
    // The work lists hold 4,000 indices above the stop; a conforming chain adds a few dozen.
    if (tIndex + 3 > static_cast<int>(tr.size())) tr.resize(tr.size() + kWorkSlots / 4);
    if (vIndex + 1 >= static_cast<int>(vr.size())) vr.resize(vr.size() + kWorkSlots / 4);
}

// Splits t at the midpoint already stored in vr[vIndex]. If the neighbour has the shared edge as
// its own first edge, both are split at once. Otherwise the neighbour is first split along its own
// first edge, recursively, which gives it a child that does match. With no neighbour, as at the
// map's border, t is split alone.
void TerrainGen4::BreakTriangles(int t) {
    const int vi = vIndex;
    if (++iterations > iterationLimit) {
        Log::Error("Iterations>20 at " + std::to_string(t) + " / " + std::to_string(tIndex));
        if (scanSearch) {
            // The original rule: split t alone, which leaves a crack beside it.
            BreakTriangle(t, vi);
            ++vIndex;
            return;
        }
        // Otherwise the chain goes on: each step reaches a strictly longer edge, so it ends.
    }
    int p = FindConnectedTriangle(t);
    if (p >= 0) {
        BreakTriangle(p, vi);
        BreakTriangle(t, vi);
        ++vIndex;
        return;
    }
    // The midpoint's slot is claimed before the recursion, which writes its own midpoint to the
    // next slot.
    ++vIndex;
    if (const int n = FindAnyConnectedTriangle(t); n >= 0) {
        EnsureRoom();
        vr[vIndex] = FindNewVertex(n);
        SetupVertex(vIndex, false);
        BreakTriangles(n);
        p = FindConnectedTriangle(t);
        if (p >= 0) BreakTriangle(p, vi);
    }
    BreakTriangle(t, vi);
}

// Cuts (a, b, c) into (b, c, vi) in place and (c, a, vi) at the end of the list. With the new
// vertex last, the old second and third edges become first edges, the next to be split; winding is
// kept.
void TerrainGen4::BreakTriangle(int t, int vi) {
    EnsureRoom();
    const int a = tr[t], b = tr[t + 1], c = tr[t + 2];
    // MapRemove builds its keys from tr, so it must run before the indices change.
    if (!scanSearch) MapRemove(t);
    const int n = tIndex;
    tr[n] = c;
    tr[n + 1] = a;
    tr[n + 2] = vi;
    tIndex += 3;
    tr[t] = b;
    tr[t + 1] = c;
    tr[t + 2] = vi;
    if (!scanSearch) {
        MapAdd(t);
        MapAdd(n);
    }
}

void TerrainGen4::Rewrite(int t, int a, int b, int c) {
    if (!scanSearch) MapRemove(t);
    tr[t] = a;
    tr[t + 1] = b;
    tr[t + 2] = c;
    if (!scanSearch) MapAdd(t);
}

void TerrainGen4::MapAdd(int t) {
    for (int e = 0; e < 3; ++e) {
        EdgeUse& use = edges_[EdgeKey(tr[t + e], tr[t + (e + 1) % 3])];
        if (use.t[0] < 0) use.t[0] = t;
        else use.t[1] = t;
    }
}

void TerrainGen4::MapRemove(int t) {
    for (int e = 0; e < 3; ++e) {
        auto it = edges_.find(EdgeKey(tr[t + e], tr[t + (e + 1) % 3]));
        if (it == edges_.end()) continue;
        EdgeUse& use = it->second;
        // Moves the other user down so that slot 0 stays filled while the edge is in use; MapAdd
        // and the erase below rely on this.
        if (use.t[0] == t) use.t[0] = use.t[1];
        else if (use.t[1] != t) continue;
        use.t[1] = -1;
        if (use.t[0] < 0) edges_.erase(it);
    }
}

// Finds the triangle that has t's first edge as its own first edge, in the opposite direction, as
// neighbours of equal winding do; -1 if there is none.
int TerrainGen4::FindConnectedTriangle(int t) const {
    const int a = tr[t], b = tr[t + 1];
    if (scanSearch) {
        for (int p = 0; p < tIndex; p += 3)
            if (p != t && tr[p] == b && tr[p + 1] == a) return p;
        return -1;
    }
    auto it = edges_.find(EdgeKey(a, b));
    if (it == edges_.end()) return -1;
    for (int p : it->second.t)
        if (p >= 0 && p != t && tr[p] == b && tr[p + 1] == a) return p;
    return -1;
}

int TerrainGen4::FindAnyConnectedTriangle(int t) const {
    const int a = tr[t], b = tr[t + 1];
    if (scanSearch) {
        const Vector3 m = (vr[a] + vr[b]) * 0.5f;
        auto near = [&](int i, int j) { return (((vr[i] + vr[j]) * 0.5f) - m).sqrMagnitude() < 1e-10f; };
        for (int n = 0; n < tIndex; n += 3) {
            if (n == t) continue;
            if (near(tr[n + 1], tr[n + 2]) || near(tr[n + 2], tr[n])) return n;
        }
        return -1;
    }
    // Each vertex sits at one place only, so an edge with the same midpoint is the same vertex pair.
    auto it = edges_.find(EdgeKey(a, b));
    if (it == edges_.end()) return -1;
    for (int n : it->second.t)
        if (n >= 0 && n != t && (SameEdge(tr[n + 1], tr[n + 2], a, b) || SameEdge(tr[n + 2], tr[n], a, b)))
            return n;
    return -1;
}

void TerrainGen4::FlipIfNeeded(int t, int t2) {
    const int a = tr[t], b = tr[t + 1], c = tr[t + 2], d = tr[t2 + 2];
    // Prefers the diagonal with the smaller height step: with a and b at 10 and 60 and c and d at
    // 30 and 40, 50 against 10 turns it to c-d.
    if (std::fabs(vertices[a].y - vertices[b].y) < std::fabs(vertices[c].y - vertices[d].y)) return;
    Rewrite(t, c, d, b);
    Rewrite(t2, d, c, a);
}

void TerrainGen4::UpdateMesh() {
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
    // Normals are taken before the shore is lowered below; GenerateRockOnSlopes reads them back
    // and sets them again with the final vertices.
    mesh->RecalculateNormals();

    trianglesG.clear();
    trianglesS.clear();
    trianglesW.clear();
    trianglesO.clear();
    SumSeaBlocks();
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const uint32_t tri[3] = {triangles[i], triangles[i + 1], triangles[i + 2]};
        int low = 0, high = 0;
        for (uint32_t v : tri) {
            low += vr[v].y < 0.1f;
            high += vr[v].y > 10;
        }
        if (low > 0)
            for (uint32_t v : tri) {
                // Runs once per triangle that touches water, so 8 m shared by two such triangles
                // becomes 2 m. Sorting reads vr, which stays unchanged, so it does not depend on
                // triangle order.
                vertices[v].y *= 0.5f;
                colors[v].g = 1;
            }
        // Three corners under 0.1 m make water and three over 10 m make ground; mixed ones, such
        // as 12, 8 and 3 m, go to trianglesS.
        auto& list = low == 3 ? (OpenSea(tri) ? trianglesO : trianglesW) : high == 3 ? trianglesG : trianglesS;
        list.insert(list.end(), tri, tri + 3);
    }
    mesh->SetColors(colors);
    mesh->SetSubMeshCount(trianglesO.empty() ? 3 : 4);
    mesh->SetTriangles(trianglesG, 0);
    mesh->SetTriangles(trianglesS, 1);
    mesh->SetTriangles(trianglesW, 2);
    if (!trianglesO.empty()) mesh->SetTriangles(trianglesO, 3);
    SetOpenSeaMaterial(!trianglesO.empty());
    GenerateRockOnSlopes();
    if (createTangent) gameObject()->SendMessage("CreateTangent", RecordRef::Of(*mesh));
}

void TerrainGen4::GenerateRockOnSlopes() {
    // Replaces the field's value. A normal with y under 0.82 tilts more than about 35 degrees.
    rockOnSlope = 0.82f;
    std::vector<Vector3> normals = mesh->normals();
    for (size_t i = 0; i < vertices.size(); ++i) {
        if (vertices[i].y <= 10) continue;
        const float green = Random::Range(0.4f, 1.0f);
        Color& c = colors[i];
        // Rock is tested before forest, so steep vertices get no forest mark. Blue 1 is that mark
        // for the tree loop below, and alpha keeps the water blend.
        if (normals[i].y < rockOnSlope) c = Color(1, 1, 0, c.a);
        else if (c.b > 0.3f) c = Color(0, 1, 1, c.a);
        else c = Color(0, green, 0, c.a);
    }
    // Runs after the vertex loop so that its colour wins on shared vertices; blue 0 there also
    // keeps the tree loop from using them.
    for (uint32_t v : trianglesS) colors[v] = Color(0, 0.3f, 0, colors[v].a);
    for (size_t i = 0; i + 2 < trianglesG.size(); i += 3) {
        const uint32_t a = trianglesG[i], b = trianglesG[i + 1], c = trianglesG[i + 2];
        const bool fa = colors[a].b > 0.2f, fb = colors[b].b > 0.2f, fc = colors[c].b > 0.2f;
        if (fa && fb && fc) ForestGenerator::AddTreesAroundPos((vertices[a] + vertices[b] + vertices[c]) / 3, true);
        if (fa && fb) ForestGenerator::AddTreesOnLine(vertices[a], vertices[b]);
        if (fa && fc) ForestGenerator::AddTreesOnLine(vertices[a], vertices[c]);
        if (fc && fb) ForestGenerator::AddTreesOnLine(vertices[c], vertices[b]);
    }
    mesh->SetColors(colors);
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->RecalculateBounds();
}

void TerrainGen4::UpdateMeshCollider() {
    auto* collider = GetComponent<MeshCollider>();
    if (!collider) {
        Log::Error("MeshCollider not found!");
        return;
    }
    // Uses the mesh object that UpdateMesh built, so this must run after GenNewMesh.
    if (mesh) collider->SetSharedMesh(mesh);
}
