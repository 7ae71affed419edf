/*
 * Spreads tree candidates over a 4 x 4 set of chunks and starts their build. Awake creates the
 * chunks and empties the static collision grid and the shadows; from then on the static planting
 * methods reach the chunks through `instance`. Generate has to follow the last planting, because a
 * candidate that arrives later gets no billboard.
 */
#include "world/forest/ForestGenerator.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Random.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "world/forest/TreeCollision.h"
#include "world/lighting/Lightmap.h"
#include "world/render/GraphicQuality.h"
#include "world/town/TownGenerator.h"

using namespace eng;

ZEL_REGISTER(ForestGenerator) {
    r.Field("denseForest", &ForestGenerator::denseForest);
    r.Field("spriteNum", &ForestGenerator::spriteNum);
    r.Field("generateOnStart", &ForestGenerator::generateOnStart);
    r.Field("maxTrees", &ForestGenerator::maxTrees);
}

void ForestGenerator::Awake() {
    instance = Handle<ForestGenerator>(this);
    maxTrees = 16000;
    spriteNum = ForestChunk::ValidSpriteNum(spriteNum, gameObject()->name());
    TreeCollision::Reset();
    Lightmap::Clear();
    auto* own = GetComponent<Renderer>();
    const auto material = own ? own->sharedMaterials() : std::vector<std::shared_ptr<Material>>();
    for (int i = 0; i < 16; ++i) {
        GameObject* go = GameObject::Create("Forest Chunk", transform());
        go->SetLayer(gameObject()->layer());
        // Chunk 6 is column 2, row 1, with its local centre at x = 1000, z = -1000; FindChunk
        // gives 6 for the same coordinates.
        go->transform()->SetLocalPosition(
            Vector3(static_cast<float>((i % 4) * 2000 - 3000), 0, static_cast<float>((i / 4) * 2000 - 3000)));
        go->AddComponent<MeshFilter>();
        auto* renderer = go->AddComponent<MeshRenderer>();
        if (!material.empty()) renderer->SetSharedMaterial(material.front());
        auto* c = go->AddComponent<ForestChunk>();
        c->Init(spriteNum);
        chunk[i] = Handle<ForestChunk>(c);
    }
}

void ForestGenerator::OnDestroy() {
    // A newer forest may have taken over `instance`, so only the current holder clears it.
    if (instance.get() == this) instance = {};
}

void ForestGenerator::Start() { StartRoutine(StartUp()); }

Routine ForestGenerator::StartUp() {
    co_await WaitFrames(9);
    if (generateOnStart) Generate();
    Lightmap::Apply();
    GraphicQuality::forest = Handle<GameObject>(gameObject());
}

void ForestGenerator::Generate() {
    Transform* parent = transform()->parent();
    // CreateTree makes positions relative to the chunk by subtraction alone, which holds only
    // without rotation and scaling.
    transform()->SetParent(nullptr);
    transform()->SetRotation(Quaternion::identity);
    transform()->SetLocalScale(Vector3::one);
    treesCount = 0;
    for (auto& c : chunk)
        if (c) treesCount += c->Generate();
    transform()->SetParent(parent);
}

int ForestGenerator::FindChunk(const Vector3& pos) {
    // Clamping comes before the cast, so outlying positions go to the border chunks: x = 5000
    // gives 4.5, then column 3.
    const int cx = static_cast<int>(std::clamp(pos.x / 2000 + 2, 0.0f, 3.0f));
    const int cz = static_cast<int>(std::clamp(pos.z / 2000 + 2, 0.0f, 3.0f));
    return cx + 4 * cz;
}

void ForestGenerator::AddTreePos(const Vector3& pos) {
    if (TownGenerator::InsideTown(pos)) return;
    if (ForestChunk* c = chunk[FindChunk(pos)].get()) c->AddTreePos(pos);
}

bool ForestGenerator::Room(const Vector3& pos) const {
    return std::fabs(pos.x) <= 4000 && std::fabs(pos.z) <= 4000 && posNum < maxTrees - 1000;
}

void ForestGenerator::AddTreesAroundPos(const Vector3& pos, bool dense) {
    ForestGenerator* f = instance.get();
    if (!f || !f->Room(pos)) return;
    const bool full = dense && f->denseForest;
    const int e = full ? 2 : 1;
    const float a = full ? 22.0f : 33.0f;
    for (int i = -e; i <= e; ++i)
        for (int c = -e; c <= e; ++c) {
            // The shift reaches 0.6 of the spacing, 13.2 m in a dense patch, so neighbours can
            // come closer than 17 m and the chunk then drops the later one. Only the centre passed
            // Room; an outer tree may land up to 57.2 m from it along an axis (22 * 2.6).
            const float r1 = Random::Range(-0.6f, 0.6f);
            const float r2 = Random::Range(-0.6f, 0.6f);
            f->AddTreePos(Vector3(pos.x + a * (r1 + i), pos.y, pos.z + a * (r2 + c)));
        }
}

void ForestGenerator::AddTreesOnLine(const Vector3& pos1, const Vector3& pos2) {
    ForestGenerator* f = instance.get();
    if (!f || !f->Room(pos1)) return;
    const float L = (pos2 - pos1).magnitude();
    // Written so that NaN fails too; it also keeps the division below away from zero.
    if (!(L >= 30)) return;
    const Vector3 d = (pos2 - pos1) / L;
    // A 100 m edge is planted at 0, 30, 60 and 90 m, a 90 m edge at 0, 30 and 60 m.
    for (int k = 0; k < L / 30; ++k) {
        const int ox = Random::Range(-20, 20);
        const int oz = Random::Range(-20, 20);
        f->AddTreePos(pos1 + d * (30.0f * k) + Vector3(static_cast<float>(ox), 0, static_cast<float>(oz)));
    }
}

void ForestGenerator::AddTree(const Vector3& pos) {
    if (ForestGenerator* f = instance.get()) f->AddTreePos(pos);
}

void ForestGenerator::AddTreeTown(const Vector3& pos) {
    ForestGenerator* f = instance.get();
    if (!f) return;
    // Room is not asked either, so a town tree from outside the square ends up in a border chunk.
    if (ForestChunk* c = f->chunk[FindChunk(pos)].get()) c->AddTreeTown(pos);
}
