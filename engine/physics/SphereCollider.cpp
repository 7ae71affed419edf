/*
 * Builds a Bullet sphere from the radius and the object's scale, and finds changes by comparing
 * the fields with the values last taken. The setters store first, then report the change.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Reflect.h"

namespace eng {

ZEL_REGISTER(SphereCollider) {
    r.Field("center", &SphereCollider::center);
    r.Field("radius", &SphereCollider::radius);
}

void SphereCollider::SetCenter(const Vector3& c) {
    center = c;
    MarkChanged();
}

void SphereCollider::SetRadius(float r) {
    radius = r;
    MarkChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& scale) {
    // Radius 0.5 at scale (1,3,2) gives 1.5. The floor below keeps a zero radius from making an
    // empty sphere.
    float s = std::max({scale.x, scale.y, scale.z});
    return std::make_unique<btSphereShape>(std::max(std::fabs(radius) * s, 1e-5f));
}

bool SphereCollider::TakeShapeChange() {
    if (radius == builtRadius_ && center == builtCenter_) return false;
    builtRadius_ = radius;
    builtCenter_ = center;
    return true;
}

}  // namespace eng
