/*
 * Lays a row of deck segments and two caps along a level line between two points. Generate
 * measures the template segment, lets SegmentCount choose how many fit, stretches the template and
 * clones it, then passes party and destroy callback to the segments by message.
 */
#include "world/roads/Bridge.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"

using namespace eng;

ZEL_REGISTER(Bridge) {
    r.Field("prefab", &Bridge::prefab);
    r.Field("prefabEnd", &Bridge::prefabEnd);
    r.Message("Destroyed", &Bridge::Destroyed);
}

int Bridge::SegmentCount(float l, float seg) {
    // Written as negations so that NaN also ends up at one segment.
    if (!(seg > 0) || !(l > 0)) return 1;
    int n = static_cast<int>(l / seg);
    // For l = 95 and seg = 20, n starts at 4; 15 is left over but only 5 is lacking for a fifth,
    // so n becomes 5.
    if (l - n * seg > (n + 1) * seg - l) ++n;
    return std::max(n, 1);
}

void Bridge::Generate(const Vector3& s, const Vector3& e) {
    GameObject* seg0 = prefab.get();
    GameObject* cap = prefabEnd.get();
    if (!seg0 || !cap) {
        Log::Error("Bridge without deck segment or end cap");
        return;
    }
    seg0->SetActive(false);
    auto* r = seg0->GetComponent<Renderer>();
    if (!r) r = seg0->GetComponentInChildren<Renderer>(true);
    // Measured before the turn and stretch below, since both can change the bounds along z.
    const float seg = r ? r->bounds().extents.z * 2 : 0;

    const Vector3 start(s.x, kDeckHeight, s.z), end(e.x, kDeckHeight, e.z);
    transform()->SetPosition(start);
    if ((end - start).magnitude() > 1e-5f) transform()->LookAt(end);
    count = 1;

    const float l = Vector3::Distance(start, end);
    const int n = SegmentCount(l, seg);
    // A span of 95 over five segments of 20 gives k = 0.95 and a step of 19, so the centres run
    // from 9.5 to 85.5 and the deck ends at 95.
    const float k = seg > 0 ? l / (n * seg) : 1;

    Vector3 sc = seg0->transform()->localScale();
    seg0->transform()->SetLocalScale(Vector3(sc.x, sc.y, sc.z * k));
    seg0->SetActive(true);
    const Vector3 f = transform()->forward();
    const float step = seg * k;
    const Vector3 p0 = start + f * (step / 2);
    const Quaternion rot = transform()->rotation();
    seg0->transform()->SetPositionAndRotation(p0, rot);
    sc = cap->transform()->localScale();
    cap->transform()->SetLocalScale(Vector3(sc.x, sc.y, sc.z * k));
    cap->SetActive(true);
    cap->transform()->SetPositionAndRotation(p0, rot);

    const Handle<GameObject> self(gameObject());
    if (n < 2) {
        seg0->SendMessage("SetParty", static_cast<int>(party));
    } else {
        for (int i = 1; i < n; ++i) {
            GameObject* c = GameObject::Instantiate(seg0, p0 + f * (step * i), seg0->transform()->rotation());
            c->transform()->SetParent(transform());
            c->SendMessage("SetDestroyCallback", self);
            // The middle segment carries the party: index 2 of 5, index 1 of 2.
            if (i == n / 2) {
                c->SendMessage("SetParty", static_cast<int>(party));
                c->SendMessage("SetObjective", isObjective);
            } else {
                c->SendMessage("SetParty", static_cast<int>(eParty::none));
            }
        }
        seg0->SendMessage("SetParty", static_cast<int>(eParty::none));
    }
    seg0->SendMessage("SetDestroyCallback", self);
    GameObject* farCap = GameObject::Instantiate(cap, p0 + f * (step * (n - 1)), cap->transform()->rotation());
    farCap->transform()->SetParent(transform());
    farCap->transform()->Rotate(Vector3(0, 180, 0), Space::World);
}
