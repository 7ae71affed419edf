/*
 * Drives a vehicle along the vertex strip of the nearest road, with state 1 for rising indices, 2
 * for falling ones and 0 for stopped. A start-up coroutine finds the road, chooses the direction
 * and sets ready; until then Update does nothing. After that each frame either waits for an
 * obstacle or moves straight ahead, turning to the next row when the remaining distance is used
 * up.
 */
#include "forces/vehicles/RoadVehicle.h"

#include "engine/base/TestReset.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "forces/vehicles/RoadPath.h"
#include "world/roads/Road.h"
#include "world/roads/RoadManager.h"

using eng::Vector3;

ZEL_REGISTER(RoadVehicle) {
    r.Field("state", &RoadVehicle::state);
    r.Field("repeat", &RoadVehicle::repeat);
    r.Field("speed", &RoadVehicle::speed);
    r.Message("DestroyRoadVechicle", &RoadVehicle::DestroyRoadVechicle);
}

namespace {
const bool kReset = eng::TestReset::Register(50, [] { RoadVehicle::Reset(); });
}

void RoadVehicle::DestroyRoadVechicle() {
    state = 0;
    eng::Object::Destroy(this);
}

void RoadVehicle::Start() { StartRoutine(StartYielded()); }

eng::Routine RoadVehicle::StartYielded() {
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
    startTime += 1;
    road = r;
    vertices = r->GetVertices();
    // Fewer than two rows leave nothing to drive along.
    if (vertices.size() < 8) {
        eng::Object::Destroy(this);
        co_return;
    }
    vIndex = FindNearestVertice(transform()->position());
    // A vehicle past the middle drives back towards the start, which gives it the longer stretch:
    // with 400 vertices, index 201 yields state 2 and 197 yields state 1.
    state = vIndex > static_cast<int>(vertices.size()) / 2 ? 2 : 1;
    transform()->SetPosition(FindPosition() + Vector3(1, 0, 0));
    dist = 0;
    // Here startTime serves as a time step: at speed 10 and startTime 3 the vehicle jumps 30 m
    // towards the next row, unless the obstacle check holds it.
    if (state != 0) FollowTheRoad(startTime);
    ready = true;
}

int RoadVehicle::FindNearestVertice(const Vector3& p) const { return RoadPath::FindNearestVertice(vertices, p); }

Vector3 RoadVehicle::FindPosition() const {
    if (vIndex < 0 || vIndex + 1 >= static_cast<int>(vertices.size())) return transform()->position();
    const Vector3& a = vertices[vIndex];
    const Vector3& b = vertices[vIndex + 1];
    // The 80/20 mix leans towards a different vertex of the row for each direction, which keeps
    // oncoming vehicles apart.
    return state == 1 ? a * 0.8f + b * 0.2f : b * 0.8f + a * 0.2f;
}

float RoadVehicle::DistToNextPoint() const { return Vector3::Distance(transform()->position(), FindPosition()); }

void RoadVehicle::MoveIndex() {
    const int n = static_cast<int>(vertices.size());
    if (state == 1) vIndex += 4;
    else if (state == 2) vIndex -= 4;
    if (vIndex < 0) {
        if (repeat) {
            // Takes back the step and goes one row the other way: index 1 became -3 and now
            // becomes 5.
            vIndex += 8;
            state = 1;
            // After the turn the vehicle drives on without a probe until the 599th following step.
            obstacle = -600;
        } else {
            state = 0;
        }
    } else if (vIndex >= n) {
        if (repeat) {
            vIndex -= 8;
            state = 2;
            obstacle = -600;
        } else {
            state = 0;
        }
    }
    // A road too short to turn on.
    if (state != 0 && (vIndex < 0 || vIndex + 1 >= n)) state = 0;
}

void RoadVehicle::Rotate() { transform()->LookAt(FindPosition()); }

int RoadVehicle::GetObstacle() const { return RoadPath::Probe(transform(), 15); }

void RoadVehicle::FollowTheRoad(float dt) {
    if (RoadPath::StepObstacle(obstacle, transform(), 15)) return;
    dist -= speed * dt;
    if (dist <= 0) {
        // The index has to move first, because Rotate and DistToNextPoint both aim at the row it
        // names.
        MoveIndex();
        if (state == 0) return;
        Rotate();
        dist = DistToNextPoint();
    }
    eng::Transform* t = transform();
    t->SetPosition(t->position() + t->forward() * (speed * dt));
}

void RoadVehicle::Update() {
    if (!ready || state == 0) return;
    FollowTheRoad(eng::Time::deltaTime());
    if (RoadPath::BeyondMissionArea(transform()->position())) state = 0;
}
