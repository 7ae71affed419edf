/*
 * Runs a road's build as a routine, from control points to curve to mesh message.
 */
#include "world/roads/RoadPlaner.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "world/roads/SplineCurve.h"

using namespace eng;

ZEL_REGISTER(RoadPlaner) { r.Field("point", &RoadPlaner::point); }

void RoadPlaner::Start() { StartRoutine(Build()); }

Routine RoadPlaner::Build() {
    spline = GetComponent<SplineCurve>();
    // The wait lets Road::Start set the widths before the mesh is built from them.
    co_await WaitFrames(1);
    co_await WaitFrames(1);
    std::vector<Transform*> pts;
    for (const auto& p : point)
        if (GameObject* go = p.get()) pts.push_back(go->transform());
    if (!spline || pts.size() < 2) {
        Log::Error("Road needs a SplineCurve and at least two points: " + gameObject()->name());
    } else {
        spline->CalculateSpline(pts);
        gameObject()->SendMessage("BuildRoadMesh");
    }
    // The curve holds its own copy of the positions, so the points can go, even after a failed
    // build.
    for (const auto& p : point)
        if (GameObject* go = p.get()) Object::Destroy(go);
    point.clear();
}
