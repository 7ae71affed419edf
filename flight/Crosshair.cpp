#include "flight/Crosshair.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "flight/aircraft/PlaneBody.h"

using namespace eng;

ZEL_REGISTER(Crosshair) {}

Vector3 Crosshair::GetGlideBombDir(PlaneBody* p, float angle) {
    Vector3 f = p ? p->transform()->forward() : Vector3::forward;
    f.y = 0;
    const float a = angle * Mathf::Deg2Rad;
    return Vector3(std::cos(a) * f.x, std::sin(a), std::cos(a) * f.z);
}

void Crosshair::Awake() {
    instance = this;
    t = transform();
}

void Crosshair::OnDestroy() {
    if (instance.get() == this) {
        instance = nullptr;
        t = nullptr;
    }
}
