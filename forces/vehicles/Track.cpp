/*
 * Holds an ordered ring of points that vehicles ask for the nearest one and then for its
 * successor; Start switches the point objects off, and the queries use just their identity and
 * position.
 */
#include "forces/vehicles/Track.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(Track) { r.Field("point", &Track::point); }

void Track::Start() {
    for (const auto& p : point)
        if (eng::Transform* t = p.get()) t->gameObject()->SetActive(false);
}

eng::Transform* Track::FindNearestNode(const eng::Transform* t) const {
    // A squared distance, to match sqrMagnitude below: 1000 m squared. A point exactly that far
    // away is not taken.
    float best = 1000000.0f;
    eng::Transform* found = nullptr;
    const eng::Vector3 at = t->position();
    for (const auto& p : point) {
        eng::Transform* pt = p.get();
        if (!pt) continue;
        const float d = (pt->position() - at).sqrMagnitude();
        if (d < best) {
            best = d;
            found = pt;
        }
    }
    return found;
}

eng::Transform* Track::GetNextNode(const eng::Transform* p) const {
    // With four points, index 3 gives (3 + 1) % 4 = 0; a lone point follows itself.
    for (size_t i = 0; i < point.size(); ++i)
        if (point[i].get() == p) return point[(i + 1) % point.size()].get();
    return nullptr;
}
