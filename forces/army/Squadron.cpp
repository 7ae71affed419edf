/*
 * Spawns a group of units wave by wave. StartSquadron resets the counters, reads the template to
 * learn what kind of unit it holds, and starts CheckNextWave, which runs Deploy as a second
 * routine whenever nothing of the last wave is left. Deploy places units through
 * FormationPosition, AboveGround and SpawnObject and stores them by slot in planes. GetFlyingCount
 * reads those handles, so a removed unit drops out without reporting it. The squadron's own
 * transform is the formation's origin and may move between areas.
 */
#include "forces/army/Squadron.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "core/audio/Radio.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeInfo.h"
#include "flight/aircraft/PlaneBody.h"
#include "forces/AIPilot.h"
#include "forces/army/VehiclesGroup.h"
#include "forces/ground/Artillery.h"
#include "forces/radar/RadarReceiver.h"
#include "forces/radar/RadarUnit.h"
#include "missions/MissionGenerator.h"

using namespace eng;

ZEL_REGISTER(Squadron) {
    r.Field("ID", &Squadron::ID);
    r.Field("party", &Squadron::party);
    r.Field("prefab", &Squadron::prefab);
    r.Field("numInWaveStart", &Squadron::numInWaveStart);
    r.Field("wavesStart", &Squadron::wavesStart);
    r.Field("formation", &Squadron::formation);
    r.Field("spread", &Squadron::spread);
    r.Field("randomXY", &Squadron::randomXY);
    r.Field("randomR", &Squadron::randomR);
    r.Field("spawnInArea", &Squadron::spawnInArea);
    r.Field("onRoad", &Squadron::onRoad);
    r.Field("isObjective", &Squadron::isObjective);
    r.Field("radioMsg", &Squadron::radioMsg);
    r.Field("ace", &Squadron::ace);
    r.Message("StartSquadron", &Squadron::StartSquadron);
}

namespace {
// Whether a template's root carries a component of type T, without placing it and without a log line.
template <class T>
bool Has(const std::shared_ptr<Template>& t) {
    if (!t) return false;
    const nlohmann::json& data = t->data();
    const auto comps = data.find("components");
    if (comps == data.end() || !comps->is_array()) return false;
    for (const auto& c : *comps) {
        const auto type = c.is_object() ? c.find("type") : c.end();
        if (type == c.end() || !type->is_string()) continue;
        // A type derived from T also matches; a name unknown to the registry is passed over.
        if (const TypeInfo* info = TypeRegistry::Find(type->get<std::string>()); info && info->IsA(T::StaticType()))
            return true;
    }
    return false;
}

// Aircraft must not start inside a hill: the height above the ground they are raised to.
float GroundClearance(const std::shared_ptr<Template>& t) {
    auto body = t ? t->Read<PlaneBody>() : nullptr;
    return body && body->IsHelicopter() ? 40.0f : 150.0f;
}
}  // namespace

void Squadron::ClampCounts() {
    // Counts of custom and community missions come from outside the game.
    if (MissionGenerator::customMission) {
        numInWaveStart = std::clamp(numInWaveStart, 1, kMaxCustomCount);
        wavesStart = std::clamp(wavesStart, 1, kMaxCustomCount);
    }
    numInWaveStart = std::max(numInWaveStart, 0);
    wavesStart = std::max(wavesStart, 0);
}

// A mixed group is judged by its first member: the aircraft and radar tests and the height
// clearance then apply to the whole group.
std::shared_ptr<Template> Squadron::ReferenceTemplate() const {
    if (vehiclesGroup && !vehiclesGroup->vehicles.empty()) return vehiclesGroup->vehicles.front();
    return prefab;
}

void Squadron::Refresh() {
    numInWave = numInWaveStart;
    waves = wavesStart;
    planes.clear();
    planesMade = false;
}

void Squadron::MoveToArea(SpawnArea* area) {
    if (!area) return;
    // The squadron stands 200 behind the area along its own forward axis and keeps its own height.
    const Vector3 p = area->transform()->position() - transform()->forward() * 200;
    const Vector3 own = transform()->position();
    transform()->SetPosition({p.x, own.y, p.z});
}

void Squadron::StartSquadron() {
    ClampCounts();
    Refresh();
    if (Renderer* r = GetComponent<Renderer>()) r->SetEnabled(false);
    vehiclesGroup = Has<VehiclesGroup>(prefab) ? prefab->Read<VehiclesGroup>() : nullptr;
    artilleryAngle = static_cast<float>(Random::Range(0, 360));
    const std::shared_ptr<Template> ref = ReferenceTemplate();
    isPlanesPrefab = Has<PlaneBody>(ref);
    allSpawnAreas.clear();
    if (spawnInArea != eSpawnArea::num) {
        if (Has<RadarReceiver>(ref) || Has<RadarUnit>(ref))
            for (SpawnArea* a : SpawnArea::GetAll(spawnInArea)) allSpawnAreas.emplace_back(a);
        MoveToArea(SpawnArea::Get(spawnInArea));
    }
    // Deploy runs as its own routine, so both are stopped; otherwise an old deployment could go on
    // filling the new slots.
    StopRoutine(deploying_);
    StopRoutine(startSquadron);
    deploying_ = {};
    deplyingCnt = 0;
    startSquadron = StartRoutine(CheckNextWave());
}

Routine Squadron::CheckNextWave() {
    co_await WaitForSeconds(Random::Range(2.0f, 4.0f));
    deploying_ = StartRoutine(Deploy());
    co_await deploying_;
    co_await WaitForSeconds(3);
    while (waves > 0) {
        // The extra aircraft counts here too, so it must also be gone before the next wave comes.
        if (GetFlyingCount() == 0) {
            co_await WaitForSeconds(3);
            deploying_ = StartRoutine(Deploy());
            co_await deploying_;
            co_await WaitForSeconds(10);
        }
        co_await WaitForSeconds(3);
    }
}

Vector3 Squadron::FormationPosition(int i, int k, float r) const {
    const auto& row = aFormation[static_cast<size_t>(std::clamp(static_cast<int>(formation), 0, 3))];
    int e = 0;
    // Past slot 8 the last slot is shifted by e on both axes. Unit 9 without areas has e = 2 * 9 -
    // 18 + 2 = 2, so lineRight's (-4, 0) becomes (-2, 2); unit 10 gets (0, 4).
    if (2 * k + 1 >= 2 * kSlots) {
        k = kSlots - 1;
        e = 2 * i - 2 * kSlots + 2;
    }
    const float fx = static_cast<float>(row[static_cast<size_t>(2 * k)] + e);
    const float fz = static_cast<float>(row[static_cast<size_t>(2 * k + 1)] + e);
    const Transform* t = transform();
    return t->position() + Vector3::up * (r * spread.y) + t->forward() * (fz * spread.z) + t->right() * (fx * spread.x);
}

Routine Squadron::Deploy() {
    if (waves <= 0) co_return;
    // Slots are made once per start and reused by later waves; only those later waves play the
    // radio message.
    if (!planesMade) {
        planes.assign(static_cast<size_t>(numInWave), {});
        planesMade = true;
    } else if (radioMsg != eRadio::none) {
        Radio::Message(radioMsg);
    }
    if (numInWave >= kSlots && !MissionGenerator::customMission)
        Log::Error("numInWave " + std::to_string(numInWave) + " too big");
    deplyingCnt = 0;
    size_t s = 0;
    const float clearance = isPlanesPrefab ? GroundClearance(ReferenceTemplate()) : 0;
    for (int i = 0; i < numInWave && i < static_cast<int>(planes.size()); ++i) {
        int k = i;
        if (!allSpawnAreas.empty()) {
            MoveToArea(allSpawnAreas[s % allSpawnAreas.size()].get());
            ++s;
            // Units are dealt to the areas in turn, and k counts within one area: with 2 areas,
            // units 0 to 4 take slots 0, 0, 1, 1, 2.
            k = i / static_cast<int>(allSpawnAreas.size());
        }
        std::shared_ptr<Template> t = prefab;
        if (vehiclesGroup && !vehiclesGroup->vehicles.empty())
            t = vehiclesGroup->vehicles[static_cast<size_t>(i) % vehiclesGroup->vehicles.size()];
        const float r = Random::Range(-1.0f, 1.0f);
        Vector3 pos = FormationPosition(i, k, r);
        if (randomXY) {
            pos.x += Random::Range(-0.7f, 0.7f) * spread.x;
            pos.z += Random::Range(-0.7f, 0.7f) * spread.z;
        }
        if (isPlanesPrefab) pos = AboveGround(pos, clearance);
        planes[static_cast<size_t>(i)] = SpawnObject(pos, t);
        ++deplyingCnt;
        co_await WaitForSeconds(Random::Range(0.02f, 0.1f));
    }
    // No wait lies between here and the decrement of waves, so no other routine runs while the
    // terms of GetCount disagree.
    deplyingCnt = 0;
    if (isPlanesPrefab && waves % 2 == 1 && !extraPlane) {
        // The extra aircraft is a real unit of the group, probed like the wave.
        extraPlane = SpawnObject(AboveGround(transform()->position(), clearance), ReferenceTemplate());
    }
    --waves;
}

Vector3 Squadron::AboveGround(Vector3 pos, float clearance) {
    RaycastHit hit;
    // The ray runs from 2000 above the position to 2000 below it. With ground at 300, a plane at
    // 320 is moved to 450 and a helicopter to 340, while one at 345 stays; with no hit the height
    // is kept.
    if (Physics::Raycast({pos.x, pos.y + 2000, pos.z}, Vector3::down, hit, 4000, AIPilot::groundBuildingLayerMask) &&
        hit.point.y + 40 > pos.y)
        pos.y = hit.point.y + clearance;
    return pos;
}

GameObject* Squadron::SpawnObject(const Vector3& pos, const std::shared_ptr<Template>& t) {
    if (!t) return nullptr;
    GameObject* go = t->Instantiate(pos, transform()->rotation());
    if (!go) return nullptr;
    go->SendMessage("SetParty", MessageArg(static_cast<int>(party)));
    go->SendMessage("SetObjective", MessageArg(isObjective));
    if (ace) go->SendMessage("SetAce");
    if (!onRoad) go->SendMessage("DestroyRoadVechicle");
    if (randomR) {
        // Artillery shares one heading per squadron start; other units draw a multiple of 10
        // degrees from 0 to 350.
        const float angle = go->GetComponent<Artillery>() ? artilleryAngle : 10.0f * static_cast<float>(Random::Range(0, 36));
        go->transform()->Rotate(Vector3::up, angle, Space::World);
    }
    return go;
}

int Squadron::GetFlyingCount() const {
    int n = 0;
    for (const auto& p : planes)
        if (p) ++n;
    if (extraPlane) ++n;
    return n;
}

// Units to come, an extra aircraft for each odd wave left, and those present. Units of the running
// deployment are in both the first and the third term, so deplyingCnt takes them out once. 3 waves
// of 3 aircraft give 9 + 2 + 0 - 0 = 11 at first, 9 + 2 + 2 - 2 = 11 after two spawns and 6 + 1 +
// 4 - 0 = 11 after the first wave.
int Squadron::GetCount() const {
    return numInWave * waves + (isPlanesPrefab ? (waves + 1) / 2 : 0) + GetFlyingCount() - deplyingCnt;
}
