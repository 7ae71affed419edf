/*
 * Fills a mission's town site with either one ready-made installation at a random heading or a
 * grid of blocks with a target block on its border. SetSize, when used, comes before Generate, as
 * it sets the grid size and the area that InsideTown tests. Generate works once and starts a
 * routine that places the objects, turns the blocks some frames later, sends the merge message and
 * finally gives the collider the mesh. The lists parts and rotation are matched by index and must
 * grow together.
 */
#include "world/town/TownGenerator.h"

#include <algorithm>

#include "combat/damage/Hull.h"
#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "missions/MissionGenerator.h"

using namespace eng;

ZEL_REGISTER(TownGenerator) {
    r.Field("generateOnStart", &TownGenerator::generateOnStart);
    r.Field("size", &TownGenerator::size);
    r.Field("prefabHi", &TownGenerator::prefabHi);
    r.Field("prefabLo", &TownGenerator::prefabLo);
    r.Field("prefabSide", &TownGenerator::prefabSide);
    r.Field("prefabFactory", &TownGenerator::prefabFactory);
    r.Field("prefabStorage", &TownGenerator::prefabStorage);
    r.Field("prefabFuelTank", &TownGenerator::prefabFuelTank);
    r.Field("prefabTownAA", &TownGenerator::prefabTownAA);
    r.Field("prefabAirfield", &TownGenerator::prefabAirfield);
    r.Field("prefabRefinery", &TownGenerator::prefabRefinery);
    r.Field("prefabHQ", &TownGenerator::prefabHQ);
    r.Field("prefabCoalMine", &TownGenerator::prefabCoalMine);
    r.Field("prefabWindFarm", &TownGenerator::prefabWindFarm);
    r.Field("prefabSeaWindFarm", &TownGenerator::prefabSeaWindFarm);
    r.Field("prefabOilField", &TownGenerator::prefabOilField);
    r.Field("blockSize", &TownGenerator::blockSize);
    r.Message("SetSize", &TownGenerator::SetSizeMessage);
    r.Message("Generate", &TownGenerator::Generate);
}

namespace {
enum : int {
    kNone = 0, kRefinery = 102, kStorage = 103, kFuelTank = 104, kFactory = 105, kAirfield = 106, kTownAA = 107,
    kHQ = 108, kCoalMine = 109, kOurBase = 110, kWindFarm = 111, kSeaWindFarm = 112, kOilField = 113
};
}  // namespace

// area holds min x, min z, max x, max z. The test is whether a square of half-side m round p meets
// it, edges included: with max x at 1450, a point at x = 1500 and m = 60 still counts, since 1440
// is not beyond 1450.
bool TownGenerator::InsideTown(const Vector3& p, float m) {
    return !(p.x + m < area.x || p.x - m > area.z || p.z + m < area.y || p.z - m > area.w);
}

std::string TownGenerator::TownTypeName(int t) {
    switch (t) {
        case kNone: return "none";
        case kRefinery: return "refinery";
        case kStorage: return "storage";
        case kFuelTank: return "fuelTank";
        case kFactory: return "factory";
        case kAirfield: return "airfield";
        case kTownAA: return "townAA";
        case kHQ: return "headquaters";
        case kCoalMine: return "coalMine";
        case kOurBase: return "ourBase";
        case kWindFarm: return "windFarm";
        case kSeaWindFarm: return "seaWindFarm";
        case kOilField: return "oilField";
        default: return std::to_string(t);
    }
}

void TownGenerator::Awake() { area = Vector4(0, 0, 0, 0); }

void TownGenerator::Start() {
    if (generateOnStart) Generate();
}

// Shrinks the area to a single point 20 km out on both axes, so tests near the former town fail.
void TownGenerator::OnDisable() { area = Vector4(20000, 20000, 20000, 20000); }

void TownGenerator::SetSize(Vector2 s) {
    // From here on Start no longer generates by itself; the caller has to send Generate.
    generateOnStart = false;
    const int t = MissionGenerator::GetTownType();
    Log::Info("TownType=" + TownTypeName(t));
    size = t == kAirfield ? Vector2(3, 2) : s;
    const Vector3 p = transform()->position();
    // The area reaches 150 units per block to each side of the centre: a size of 3 by 3 covers 900
    // by 900.
    area = Vector4(p.x - size.x * 150, p.z - size.y * 150, p.x + size.x * 150, p.z + size.y * 150);
}

void TownGenerator::Generate() {
    // Set before the routine starts, so a second message cannot place the town twice.
    if (ready) return;
    ready = true;
    StartRoutine(Generation());
}

Routine TownGenerator::Generation() {
    const int t = MissionGenerator::GetTownType();
    const Templates* site = nullptr;
    switch (t) {
        // Type 0 shares the airfield's templates. Types without a case here, storage, fuel tank,
        // factory and town AA among them, leave site null and get a block town.
        case kNone:
        case kAirfield: site = &prefabAirfield; break;
        case kRefinery: site = &prefabRefinery; break;
        case kHQ: site = &prefabHQ; break;
        case kCoalMine: site = &prefabCoalMine; break;
        case kWindFarm: site = &prefabWindFarm; break;
        case kSeaWindFarm: site = &prefabSeaWindFarm; break;
        case kOilField: site = &prefabOilField; break;
        default: break;
    }
    if (site) {
        // An empty list places nothing, yet the routine still runs on to the merge and collider
        // steps.
        if (!site->empty()) {
            const auto& tpl = (*site)[Random::Range(0, static_cast<int>(site->size()))];
            if (GameObject* go = tpl ? tpl->Instantiate(transform()->position(), transform()->rotation()) : nullptr)
                go->transform()->Rotate(Vector3(0, static_cast<float>(Random::Range(0, 360)), 0), Space::World);
        }
    } else {
        factory = true;
        GenerateTown();
    }
    co_await WaitFrames(1);
    co_await WaitFrames(1);
    // Turns wait until the blocks have existed for two frames, and come before the merge message
    // so that the blocks already have their final headings.
    for (size_t i = 0; i < parts.size() && i < rotation.size(); ++i)
        if (GameObject* go = parts[i].get(); go && rotation[i] != 0)
            go->transform()->Rotate(Vector3(0, static_cast<float>(rotation[i]), 0), Space::Self);
    co_await WaitFrames(4);
    gameObject()->SendMessage("MergeMeshNow");
    co_await WaitFrames(3);
    // The collider takes whatever mesh the filter holds three frames after the merge message.
    if (auto* f = GetComponent<MeshFilter>())
        if (auto* c = GetComponent<MeshCollider>()) c->SetSharedMesh(f->sharedMeshPtr());
}

void TownGenerator::GenerateTown() {
    const int t = MissionGenerator::GetTownType();
    const eParty side = MissionGenerator::GetTownParty();
    int b = Random::Range(0, 10);
    const int gx0 = static_cast<int>(size.x), gz0 = static_cast<int>(size.y);
    int sx = gx0, sz = gz0;
    // A 1 by 2 town is laid out as 2 by 1, and 2 by 1 stays. Every other size is raised to at
    // least 3 by 3, so 2 by 2 becomes 3 by 3 and has an interior.
    if (sx == 1 && sz == 2) {
        sx = 2;
        sz = 1;
    } else if (!(sx == 2 && sz == 1)) {
        sx = std::max(sx, 3);
        sz = std::max(sz, 3);
    }
    size = Vector2(static_cast<float>(sx), static_cast<float>(sz));
    parts.clear();
    rotation.clear();
    parts.reserve(sx * sz);
    rotation.reserve(sx * sz);
    target = {};

    // A whole number among the border blocks that are not corners, so a target block is always placed.
    int d = 1;
    // A 4 by 3 grid has 12 - 4 - 2 · 1 = 6 such blocks, so d is 1 to 6. The loop counts it down on
    // border blocks only and marks the one where it reaches zero. In a 2 by 1 town d stays 1 and
    // the first block is the target.
    if (factory && sx > 2 && sz > 2) d = 1 + Random::Range(0, sx * sz - 4 - (sx - 2) * (sz - 2));
    const bool friendly = t != kNone && side == eParty::friend_;
    const Vector3 p = transform()->position();
    const float x0 = p.x - (gx0 - 1) / 2.0f * blockSize, z0 = p.z - (gz0 - 1) / 2.0f * blockSize;

    for (int gx = 0; gx < sx; ++gx)
        for (int gz = 0; gz < sz; ++gz) {
            // Corners stay empty, but a grid one block deep has none to leave out.
            if (sx > 1 && sz > 1 && (gx == 0 || gx == sx - 1) && (gz == 0 || gz == sz - 1)) continue;
            const Templates* list;
            bool isTarget = false;
            if (gx > 0 && gz > 0 && gx < sx - 1 && gz < sz - 1) {
                // The interior's outer ring is low and what lies within it high, so the first high
                // block appears at 5 by 5, in the centre.
                list = (gx == 1 || gz == 1 || gx == sx - 2 || gz == sz - 2) ? &prefabLo : &prefabHi;
            } else {
                list = &prefabSide;
                if (--d == 0) {
                    isTarget = true;
                    if (factory) {
                        // Other types, such as our own base, keep a side block as their target.
                        if (t == kStorage) list = &prefabStorage;
                        else if (t == kFuelTank) list = &prefabFuelTank;
                        else if (t == kFactory) list = &prefabFactory;
                        else if (t == kTownAA) list = &prefabTownAA;
                    }
                }
            }
            // b moves on by 1 or 2 for each block, so two successive picks from the same list of
            // three or more templates differ. It moves on for skipped blocks too.
            const int l = Random::Range(1, 3);
            if (list->empty() || !(*list)[b % list->size()]) {
                Log::Error("TownGenerator: no block template for a grid role");
                b += l;
                continue;
            }
            const auto& tpl = (*list)[b % list->size()];
            const Vector3 at(x0 + gx * blockSize, p.y, z0 + gz * blockSize);
            GameObject* go = tpl->Instantiate();
            if (go) go->transform()->SetPosition(at);
            if (!go) {
                b += l;
                continue;
            }
            // Added only once the block exists, with its turn pushed below, so a skipped cell
            // leaves no gap between the two lists.
            parts.emplace_back(go);
            int turn;
            // Border blocks get a fixed heading for their side. The x tests must come first: in a
            // 2 by 1 town both blocks also have gz == 0, and they should turn 180 and 0, not both
            // 90.
            if (gx == 0) turn = 180;
            else if (gx == sx - 1) turn = 0;
            else if (gz == 0) turn = 90;
            else if (gz == sz - 1) turn = 270;
            else turn = 90 * Random::Range(0, 4);
            rotation.push_back(turn);
            // The target is not made a child of the town, but it is in parts and so is still
            // turned with the rest.
            if (isTarget)
                target = Handle<GameObject>(go);
            else
                go->transform()->SetParent(transform());
            go->SetActive(true);
            b += l;
            // The message goes to the block's direct children, not to the block itself.
            if (friendly)
                for (Transform* c : go->transform()->children()) c->gameObject()->SendMessage("ResetPartyIfEnemy");
        }
}
