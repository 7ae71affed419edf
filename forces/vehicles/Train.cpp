/*
 * Drives a chain of wagons along a strip of vertices, four to a row, with the locomotive in
 * charge. StartYielded loads the road for each Train, but only a locomotive becomes ready; it puts
 * itself on the nearest row and places the rest through SetPosition. After that its Update moves
 * it by FollowTheRoad and passes the distance covered to MoveWagon, which walks the wagon links.
 * Each Train keeps its own vIndex and dist, so a wagon turns where it reaches a row itself, not
 * when the locomotive does.
 */
#include "forces/vehicles/Train.h"

#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "forces/vehicles/RoadPath.h"
#include "world/roads/Road.h"
#include "world/roads/RoadManager.h"

using eng::Vector3;

ZEL_REGISTER(Train) {
    r.Field("state", &Train::state);
    r.Field("showOnRadar", &Train::showOnRadar);
    r.Field("locomotive", &Train::locomotive);
    r.Field("speed", &Train::speed);
    r.Field("length", &Train::length);
    r.Message("DestroyRoadVechicle", &Train::DestroyRoadVechicle);
    r.Message("SetWagon", &Train::SetWagon);
}

void Train::DestroyRoadVechicle() {
    state = 0;
    eng::Object::Destroy(this);
}

void Train::SetWagon(eng::GameObject* go) {
    wagon = go ? go->GetComponent<Train>() : nullptr;
}

void Train::Start() { StartRoutine(StartYielded()); }

eng::Routine Train::StartYielded() {
    if (state == 0) {
        eng::Object::Destroy(this);
        co_return;
    }
    co_await eng::WaitFrames(16);
    Road* r = RoadManager::FindRoad(transform()->position());
    if (!r) {
        eng::Object::Destroy(this);
        co_return;
    }
    road = r;
    vertices = r->GetVertices();
    if (!locomotive) co_return;
    if (vertices.size() < 8) {
        eng::Object::Destroy(this);
        co_return;
    }
    vIndex = FindNearestVertice(transform()->position());
    // Heads for the farther end: with 40 vertices, index 25 is above 20, so state 2 drives toward
    // row 0.
    state = vIndex > static_cast<int>(vertices.size()) / 2 ? 2 : 1;
    transform()->SetPosition(FindPosition());
    // Zero makes the first unblocked step call MoveIndex and Rotate, so the locomotive faces the
    // next row before it moves.
    dist = 0;
    ready = true;
    // Wagons started in the same frame get to load their vertices first; SetPosition needs them to
    // choose state and dist.
    co_await eng::NextFrame();
    if (Train* w = wagon.get()) {
        const eng::Transform* t = transform();
        w->SetPosition(t->position() - t->forward() * ((length + w->length) / 2), vIndex, t->rotation());
    }
}

void Train::SetPosition(const Vector3& p, int i, const eng::Quaternion& r) {
    transform()->SetPositionAndRotation(p, r);
    vIndex = i;
    state = i > static_cast<int>(vertices.size()) / 2 ? 2 : 1;
    // Needs the new position and vIndex. A 14 m wagon behind a 14 m locomotive that stands on the
    // row's centre is placed (14 + 14) / 2 = 14 m back, and so starts with dist 14.
    dist = DistToNextPoint();
    Train* w = wagon.get();
    // A wagon cannot follow itself round a loop of links.
    if (w && w != this) w->SetPosition(p - transform()->forward() * ((length + w->length) / 2), i, r);
}

int Train::FindNearestVertice(const Vector3& p) const { return RoadPath::FindNearestVertice(vertices, p); }

Vector3 Train::FindPosition() const {
    // After MoveIndex has run off either end, the train's own position stands in for the target,
    // which makes the distance 0.
    if (vIndex < 0 || vIndex + 1 >= static_cast<int>(vertices.size())) return transform()->position();
    return (vertices[vIndex] + vertices[vIndex + 1]) * 0.5f;
}

float Train::DistToNextPoint() const { return Vector3::Distance(transform()->position(), FindPosition()); }

void Train::MoveIndex() {
    if (state == 1) vIndex += 4;
    else if (state == 2) vIndex -= 4;
    if (vIndex < 0 || vIndex + 1 >= static_cast<int>(vertices.size())) state = 0;
}

void Train::Rotate() { transform()->LookAt(FindPosition()); }

int Train::GetObstacle() const { return RoadPath::Probe(transform(), 55); }

float Train::FollowTheRoad(float dt) {
    if (RoadPath::StepObstacle(obstacle, transform(), 55)) return 0;
    dist -= speed * dt;
    if (dist <= 0) {
        MoveIndex();
        if (state == 0) return 0;
        Rotate();
        // Measured afresh from where the train is now, so overshooting a row does not add up over
        // the journey.
        dist = DistToNextPoint();
    }
    eng::Transform* t = transform();
    t->SetPosition(t->position() + t->forward() * (speed * dt));
    return speed * dt;
}

void Train::MoveWagon(float d) {
    // Bounded by the wagons there are, so a chain linked into a loop ends.
    int guard = 1024;
    for (Train* w = this; w && guard-- > 0; w = w->wagon.get()) {
        // A stopped wagon also holds the ones linked behind it, while those ahead have already
        // moved this step.
        if (w->state == 0) break;
        w->dist -= d;
        if (w->dist <= 0) {
            w->MoveIndex();
            if (w->state == 0) break;
            w->Rotate();
            w->dist = w->DistToNextPoint();
        }
        eng::Transform* t = w->transform();
        t->SetPosition(t->position() + t->forward() * d);
    }
}

void Train::Update() {
    if (!ready || !locomotive || state == 0) return;
    const float d = FollowTheRoad(eng::Time::deltaTime());
    if (d > 0)
        if (Train* w = wagon.get()) w->MoveWagon(d);
    if (RoadPath::BeyondMissionArea(transform()->position())) state = 0;
}
