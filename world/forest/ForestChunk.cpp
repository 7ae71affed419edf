/*
 * Collects tree candidates, drops them onto the ground and bakes the survivors into one mesh per
 * viewing direction. AddTreePos and AddTreeTown fill posArr and must be done before Generate,
 * which runs CreateTree over the candidates, then sorts and meshes the result four times.
 * sortDirection is the loop counter during that build and the index of the shown mesh afterwards.
 * At run time Update only exchanges meshes and adjusts the draw order.
 */
#include "world/forest/ForestChunk.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "flight/PlaneCamera.h"
#include "flight/PlaneSteering.h"
#include "flight/aircraft/PlaneBody.h"
#include "forces/AIPilot.h"
#include "world/forest/TreeCollision.h"
#include "world/lighting/Lightmap.h"

using namespace eng;

ZEL_REGISTER(ForestChunk) {
    r.Field("spriteNum", &ForestChunk::spriteNum);
    r.Field("scaleMin", &ForestChunk::scaleMin);
    r.Field("scaleMax", &ForestChunk::scaleMax);
    r.Field("maxTrees", &ForestChunk::maxTrees);
}

void ForestChunk::Awake() {
    r = Handle<Renderer>(GetComponent<Renderer>());
    spriteNum = ValidSpriteNum(spriteNum, gameObject()->name());
}

int ForestChunk::ValidSpriteNum(int sn, const std::string& owner) {
    // Sprites are picked by dividing by their number: a forest without sprites gets one.
    if (sn >= 1) return sn;
    Log::Error("spriteNum " + std::to_string(sn) + " on " + owner + " is below 1; 1 is used");
    return 1;
}

void ForestChunk::Init(int sn) {
    spriteNum = std::max(sn, 1);
    gameObject()->SetName("Forest Chunk");
}

namespace {

constexpr float kSpacing = 17;

// The mask keeps the sign bits of a negative cz out of the upper half, where cx lives; cz = -1
// becomes 0xffffffff.
int64_t CellKey(int64_t cx, int64_t cz) { return (cx << 32) ^ (cz & 0xffffffff); }

// Rounding down keeps the cells equally wide across zero: -5 falls into cell -1, where truncation
// would put it into cell 0 together with +5.
int64_t Cell(float v) { return static_cast<int64_t>(std::floor(v / kSpacing)); }

}  // namespace

bool ForestChunk::TooClose(const Vector3& pos) const {
    // NaN and huge coordinates have no usable cell number, so they are compared with every
    // candidate; Store leaves them out of the cells by the same limit.
    if (!(std::fabs(pos.x) < 1e9f && std::fabs(pos.z) < 1e9f)) {
        for (int i = 0; i < posNum; ++i)
            if ((posArr[i] - pos).sqrMagnitude() < kSpacing * kSpacing) return true;
        return false;
    }
    // A cell is as wide as the minimum distance, so anything nearer than 17 m lies in this cell or
    // a neighbour. The distance itself includes height.
    const int64_t cx = Cell(pos.x), cz = Cell(pos.z);
    for (int64_t dz = -1; dz <= 1; ++dz)
        for (int64_t dx = -1; dx <= 1; ++dx) {
            auto it = cells_.find(CellKey(cx + dx, cz + dz));
            if (it == cells_.end()) continue;
            for (int i : it->second)
                if ((posArr[i] - pos).sqrMagnitude() < kSpacing * kSpacing) return true;
        }
    return false;
}

bool ForestChunk::Store(const Vector3& pos) {
    if (std::fabs(pos.x) < 1e9f && std::fabs(pos.z) < 1e9f) cells_[CellKey(Cell(pos.x), Cell(pos.z))].push_back(posNum);
    posArr[posNum] = pos;
    Lightmap::AddShadow(pos);
    TreeCollision::Add(pos);
    ++posNum;
    return true;
}

// The last 100 slots are left to AddTreeTown: with maxTrees at 1600, these candidates stop at
// 1500.
void ForestChunk::AddTreePos(const Vector3& pos) {
    // The first candidate allocates the list and is stored untested, as there is nothing to
    // compare it with.
    if (static_cast<int>(posArr.size()) < maxTrees) {
        posArr.assign(maxTrees, Vector3());
        posNum = 0;
        cells_.clear();
    } else if (posNum >= maxTrees - 100 || TooClose(pos)) {
        return;
    }
    Store(pos);
}

void ForestChunk::AddTreeTown(const Vector3& pos) {
    if (static_cast<int>(posArr.size()) < maxTrees) {
        posArr.assign(maxTrees, Vector3());
        posNum = 0;
        cells_.clear();
    } else if (posNum >= maxTrees) {
        return;
    }
    Store(pos);
}

int ForestChunk::Generate() {
    if (posNum > 0) center = posArr[posNum / 2];
    tmpPos.assign(maxTrees, Vector3());
    tmpSI.assign(maxTrees, Vector2());
    generatedTreeIndex = 0;
    for (int i = 0; i < posNum; ++i) CreateTree(posArr[i]);
    treesCount = generatedTreeIndex;
    palmPos.assign(tmpPos.begin(), tmpPos.begin() + treesCount);
    palmSI.assign(tmpSI.begin(), tmpSI.begin() + treesCount);
    GenerateMesh();
    return treesCount;
}

void ForestChunk::CreateTree(const Vector3& pos) {
    RaycastHit hit;
    // The ray runs from a height of 1010 down to 10, so ground below 10 gets no tree.
    if (!Physics::Raycast(Vector3(pos.x, 1010, pos.z), Vector3::down, hit, 1000, AIPilot::groundLayerMask)) return;
    if (hit.collider && hit.collider->gameObject()->CompareTag("Road")) return;
    // Slopes of about 35 degrees and steeper stay bare, as the cosine of 35 degrees is 0.82.
    if (hit.normal.y <= 0.82f) return;
    if (generatedTreeIndex >= static_cast<int>(tmpPos.size())) return;
    tmpPos[generatedTreeIndex] = hit.point - transform()->position();
    const float s = Random::Range(scaleMin, scaleMax);
    const int sprite = Random::Range(0, 2 * spriteNum);
    tmpSI[generatedTreeIndex] = Vector2(s, static_cast<float>(sprite));
    ++generatedTreeIndex;
}

void ForestChunk::GenerateMesh() {
    for (sortDirection = 0; sortDirection < 4; ++sortDirection) {
        Sort();
        GenerateOneMesh();
    }
    // The loop leaves 4 here, which is past the end of meshes.
    sortDirection = 0;
    UpdateMesh();
}

void ForestChunk::Sort() {
    palmSortedIdx.resize(treesCount);
    for (int i = 0; i < treesCount; ++i) palmSortedIdx[i] = i;
    // Ascending keys put the farthest tree first: direction 0 is for a camera facing +z, so the
    // largest z gets the smallest key.
    auto key = [this](int i) {
        const Vector3& p = palmPos[i];
        switch (sortDirection) {
            case 0: return -p.z;
            case 1: return -p.x;
            case 2: return p.z;
            default: return p.x;
        }
    };
    std::stable_sort(palmSortedIdx.begin(), palmSortedIdx.end(), [&](int a, int b) { return key(a) < key(b); });
}

void ForestChunk::GenerateOneMesh() {
    const int n = static_cast<int>(palmSortedIdx.size());
    const float m = static_cast<float>(spriteNum);
    std::vector<Vector3> v(4 * n);
    std::vector<Vector2> uv(4 * n);
    std::vector<Color> c(4 * n);
    std::vector<uint32_t> tri(6 * n);
    float widest = 0;
    for (int k = 0; k < n; ++k) {
        const int i = palmSortedIdx[k];
        const Vector3 p = palmPos[i];
        const float s = palmSI[i].x;
        const int j = static_cast<int>(palmSI[i].y);
        // With 3 columns, sprite 4 is column 1 of row 1: u0 = 1/3, v0 = 0.5.
        const float u0 = (j % spriteNum) / m, v0 = (j / spriteNum) * 0.5f;
        // Red carries the height divided by 5 times the sprite count: 18 m with 3 sprites gives
        // 1.2, above the usual colour range of 0 to 1.
        const float red = s / (5 * m);
        widest = std::max(widest, s);
        Color right = colRight, left = colLeft;
        right.r = left.r = red;
        const uint32_t b = 4 * k;
        v[b] = v[b + 1] = p;
        v[b + 2] = v[b + 3] = p + Vector3(0, s, 0);
        uv[b] = {u0, v0};
        uv[b + 1] = {u0 + 1 / m, v0};
        uv[b + 2] = {u0, v0 + 0.5f};
        uv[b + 3] = {u0 + 1 / m, v0 + 0.5f};
        c[b] = c[b + 2] = right;
        c[b + 1] = c[b + 3] = left;
        const uint32_t t[6] = {b, b + 3, b + 1, b, b + 2, b + 3};
        std::copy(t, t + 6, tri.begin() + 6 * k);
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName("Forest Chunk");
    mesh->SetVertices(std::move(v));
    mesh->SetTriangles(std::move(tri));
    mesh->SetUV(std::move(uv));
    mesh->SetColors(std::move(c));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    // The shader spreads each vertex pair sideways; the box grows by the widest tree so culling keeps it.
    Bounds b = mesh->bounds();
    b.Expand(Vector3(widest, 0, widest) * 2);
    mesh->SetBounds(b);
    meshes[sortDirection] = std::move(mesh);
}

void ForestChunk::UpdateMesh() {
    if (auto* filter = GetComponent<MeshFilter>()) filter->SetSharedMesh(meshes[sortDirection]);
    if (r) r->SetEnabled(true);
}

void ForestChunk::Update() {
    if (!meshes[0] || !PlaneCamera::t) return;
    Transform* cam = PlaneCamera::t.get();
    if (PlaneBody* plane = PlaneSteering::GetPlane(); plane && r) {
        Material* m = r->material();
        // The distance limit below is 1500 m, squared. The queue is written only when it has to
        // change: 3002 stays in the first branch, 3000 in the second.
        const int q = m ? m->renderQueue() : 0;
        // Low and close, the trees draw after the other transparent things near the ground.
        if ((cam->position() - center).sqrMagnitude() < 2250000 && plane->GetH() < 200) {
            if (m && q <= 3001) m->SetRenderQueue(3002);
        } else if (m && q >= 3001) {
            m->SetRenderQueue(3000);
        }
    }
    if (newSortDirection == -1) {
        // Taking off 45 degrees centres each quarter on an axis: a heading of 100 gives 55 and
        // direction 1; a heading of 20 gives -25, wrapped to 335, and direction 0.
        float a = cam->eulerAngles().y - 45;
        if (a < 0) a += 360;
        newSortDirection = a < 90 ? 1 : a < 180 ? 2 : a < 270 ? 3 : 0;
    }
    if (sortDirection != newSortDirection) {
        sortDirection = newSortDirection;
        UpdateMesh();
    }
}

// Clearing this in Update instead would make each chunk work out the heading again.
void ForestChunk::LateUpdate() { newSortDirection = -1; }
