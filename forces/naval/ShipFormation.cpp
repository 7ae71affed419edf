/*
 * Creates formations on demand, gives them a sea track and hands ships their places and lanes.
 * Register picks or builds the formation for the ship's side and kind, and RegisterInt then moves
 * the ship to the next marker and passes it a track shifted to run through its place in the group.
 * Formations are kept in four shared slots: enemy or friend, drone or not. The formation must be
 * positioned before Init, since its track is read starting from the node nearest to it.
 */
#include "forces/naval/ShipFormation.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Template.h"
#include "forces/naval/Ship.h"
#include "forces/naval/TrackBoat.h"
#include "missions/Mission.h"
#include "missions/MissionGenerator.h"
#include "missions/Task.h"

using eng::Vector3;

ZEL_REGISTER(ShipFormation) {
    r.Field("moveSpeed", &ShipFormation::moveSpeed);
    r.Field("turnSpeed", &ShipFormation::turnSpeed);
    r.Field("nextTurnDist", &ShipFormation::nextTurnDist);
    r.Field("pos", &ShipFormation::pos);
}

namespace {
constexpr int kIgnoreEnemy = static_cast<int>(eTask::ignoreEnemy), kDestroyEnemy = static_cast<int>(eTask::destroyEnemy);
constexpr int kProtectFriend = static_cast<int>(eTask::protectFriend), kIgnoreFriend = static_cast<int>(eTask::ignoreFriend);
constexpr int kBoat = static_cast<int>(eqType::boat), kNavalDrone = static_cast<int>(eqType::navalDrone);

// Gives zero for a vector too short to have a direction. OffsetTrack needs this at a node lying
// straight between its neighbours, where the two directions cancel out; the node then stays in
// place.
Vector3 Unit(const Vector3& v) {
    const float m = v.magnitude();
    return m > 0.00001f ? v / m : Vector3::zero;
}
}  // namespace

// One matching task is enough for `prefabShips`: of the kinds that concern this side, with an
// equipment number from 70 to 99 that is neither boat nor naval drone.
std::string ShipFormation::GetFormationPrefab(eParty party, const std::vector<TaskInfo>& tasks) {
    for (const TaskInfo& t : tasks) {
        const bool counted = party == eParty::enemy ? t.kind == kIgnoreEnemy || t.kind == kDestroyEnemy
                                                    : t.kind == kProtectFriend || t.kind == kIgnoreFriend;
        if (counted && t.eType >= 70 && t.eType <= 99 && t.eType != kNavalDrone && t.eType != kBoat)
            return prefabShips;
    }
    return prefabBoats;
}

// With no mission or no tasks the answer is `prefabShips`, whereas the overload below the task
// check would give `prefabBoats` for an empty list.
std::string ShipFormation::GetFormationPrefab(eParty party) {
    // The running mission flies the prepared mission's tasks.
    if (!Mission::instance || MissionGenerator::tasks.empty()) return prefabShips;
    std::vector<TaskInfo> tasks;
    for (const Task& t : MissionGenerator::tasks) tasks.push_back({static_cast<int>(t.type), static_cast<int>(t.eType)});
    return GetFormationPrefab(party, tasks);
}

void ShipFormation::Register(Ship* ship) {
    if (ShipFormation* f = InitInstance(ship)) f->RegisterInt(ship);
}

// The first ship of a side and kind builds the formation and later ones share it. A ship without a
// hull counts as friendly. If the slot's formation is gone, its handle is empty and a new one is
// built.
ShipFormation* ShipFormation::InitInstance(Ship* ship) {
    const Hull* h = ship->GetHull();
    const bool enemy = h && h->party == eParty::enemy;
    const bool drone = ship->IsNavalDrone();
    eng::Handle<ShipFormation>& slot =
        enemy ? (drone ? instanceEnemyNavalDrone : instanceEnemy) : (drone ? instanceFriendNavalDrone : instanceFriend);
    if (ShipFormation* f = slot.get()) return f;
    const eParty side = enemy ? eParty::enemy : eParty::friend_;
    eng::GameObject* go = eng::Template::Instantiate(GetFormationPrefab(side));
    if (!go) return nullptr;
    ShipFormation* f = go->GetComponent<ShipFormation>();
    if (!f) {
        eng::Log::Error("ShipFormation: the formation resource has no ShipFormation");
        eng::Object::Destroy(go);
        return nullptr;
    }
    slot = f;
    go->transform()->SetPosition(ship->transform()->position());
    // Drones sail the other side's track the other way round.
    const eParty trackSide = drone ? (enemy ? eParty::friend_ : eParty::enemy) : side;
    // For drones the formation's `party` is therefore the opposite of the ships' own side.
    f->Init(trackSide, drone);
    return f;
}

// A track marked for this side wins over a common one. Reversed copies made for drone formations
// are also in the scene and must be passed over.
TrackBoat* ShipFormation::FindTrackBoat() const {
    const auto all = eng::GameObject::FindObjectsOfType<TrackBoat>();
    for (TrackBoat* t : all)
        if (!t->IsClonedReverseTrack() && (party == eParty::enemy ? t->enemyShip : t->ourShip)) return t;
    for (TrackBoat* t : all)
        if (!t->IsClonedReverseTrack() && t->IsCommon()) return t;
    return nullptr;
}

TrackBoat* ShipFormation::CreateRingTrack() {
    eng::GameObject* go = eng::Template::Instantiate("SHIPS/TrackBoat_Ring");
    if (!go) return nullptr;
    go->transform()->SetPosition(Vector3::zero);
    return go->GetComponent<TrackBoat>();
}

void ShipFormation::Init(eParty p, bool reverseTrack) {
    party = p;
    for (const auto& m : pos)
        if (eng::Transform* t = m.get())
            for (eng::Renderer* r : t->gameObject()->GetComponentsInChildren<eng::Renderer>(true)) r->SetEnabled(false);
    TrackBoat* t = FindTrackBoat();
    if (!t) t = CreateRingTrack();
    if (!t) return;
    if (reverseTrack) {
        // The copy is what gets reversed, as the original may be in use by the other side's
        // formation.
        eng::GameObject* copy =
            eng::GameObject::Instantiate(t->gameObject(), t->transform()->position(), t->transform()->rotation());
        TrackBoat* rt = copy ? copy->GetComponent<TrackBoat>() : nullptr;
        if (!rt) return;
        rt->InitClonedReverseTrack();
        t = rt;
    }
    track = t;
    if (t->IsCommon()) {
        // On a common track the spawn point decides where on the ring this side begins, so it is
        // applied before the nearest node is sought.
        const auto& spawn = party == eParty::enemy ? t->commonSpawnpointEnemy : t->commonSpawnpointFriend;
        if (eng::Transform* sp = spawn.get()) transform()->SetPosition(sp->position());
    }
    const TrackBoat::Node n = t->FindNearestNode(transform());
    if (n.valid) {
        transform()->SetPosition(Vector3(n.position.x, 0, n.position.z));
        const Vector3 next = t->GetNextNode(n).position;
        transform()->LookAt(Vector3(next.x, 0, next.z));
    }
    // Comes last because the node list starts at the node nearest to the final position.
    InitTrack();
}

void ShipFormation::InitTrack() {
    trackPos = GetTrackNodesPos();
    trackLength = GetTrackLength(trackPos);
}

std::vector<Vector3> ShipFormation::GetTrackNodesPos() const {
    std::vector<Vector3> out;
    const TrackBoat* t = track.get();
    if (!t) return out;
    TrackBoat::Node n = t->FindNearestNode(transform());
    // The point count bounds the walk, since the nodes form a ring; an invalid node ends it early.
    for (int i = 0; i < t->GetPointsCount() && n.valid; ++i, n = t->GetNextNode(n)) out.push_back(n.position);
    return out;
}

// Includes the leg from the last node back to the first: two nodes 100 m apart give 200.
float ShipFormation::GetTrackLength(const std::vector<Vector3>& t) {
    float sum = 0;
    for (size_t i = 0; i < t.size(); ++i) sum += Vector3::Distance(t[i], t[(i + 1) % t.size()]);
    return sum;
}

std::vector<Vector3> ShipFormation::GetOffsetedTrackNodesPos(const Vector3& s) const {
    return OffsetTrack(trackPos, s);
}

// Shifts the nodes along their corner bisectors by the distance of `s` from the line of the first
// leg. Take the square (0,0,0), (0,0,100), (100,0,100), (100,0,0) and `s` at (10,0,0): the offset
// is 10, and node 0 moves to about (7.1, 0, 7.1).
std::vector<Vector3> ShipFormation::OffsetTrack(const std::vector<Vector3>& t, const Vector3& s) {
    const size_t n = t.size();
    // Fewer than 3 nodes have no corner to offset along: the ship sails the track itself.
    if (n < 3) return t;
    const Vector3 a = Unit(t[1] - t[0]);
    const Vector3 b = Unit(t[2] - t[1]);
    // The sign becomes positive when `s` lies on the side toward which the first corner turns,
    // negative on the other.
    float turn = Vector3::Dot(Vector3::Cross(a, b), Vector3::up) < 0 ? -1.0f : 1.0f;
    const Vector3 rel = s - t[0];
    if (Vector3::Dot(Vector3::Cross(a, rel), Vector3::up) < 0) turn = -turn;
    const float offset = turn * (t[0] + a * Vector3::Dot(rel, a) - s).magnitude();
    std::vector<Vector3> out(n);
    for (size_t j = 0; j < n; ++j) {
        const Vector3& prev = t[j == 0 ? n - 1 : j - 1];
        const Vector3& next = t[j == n - 1 ? 0 : j + 1];
        // Points into the corner, between the directions to both neighbours, so a positive offset
        // moves the node inward.
        const Vector3 m = Unit(Unit(prev - t[j]) + Unit(next - t[j]));
        out[j] = t[j] + m * offset;
    }
    return out;
}

void ShipFormation::RegisterInt(Ship* ship) {
    // Ships beyond the number of markers stay where they are and get no track.
    if (shipsNum < 0 || shipsNum >= static_cast<int>(pos.size())) return;
    eng::Transform* marker = pos[shipsNum].get();
    if (marker && marker != ship->transform()) {
        ship->transform()->SetPositionAndRotation(marker->position(), marker->rotation());
        eng::Object::Destroy(marker->gameObject());
    }
    if (track && trackLength > 0) {
        // Must follow the move to the marker, as the lane is worked out from the ship's position.
        const std::vector<Vector3> own = GetOffsetedTrackNodesPos(ship->transform()->position());
        // Speed is scaled by lane length so that ships complete a lap in the same time: a lane of
        // 343 m on a 400 m track at speed 10 gives about 8.6.
        ship->InitTrack(own, moveSpeed * (GetTrackLength(own) / trackLength), turnSpeed, nextTurnDist);
    }
    ++shipsNum;
}
