/*
 * Turns a size and centre into a Bullet box and asks for a rebuild when either differs from the
 * values last recorded.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/scene/Reflect.h"

namespace eng {

ZEL_REGISTER(BoxCollider) {
    r.Field("center", &BoxCollider::center);
    r.Field("size", &BoxCollider::size);
}

void BoxCollider::SetCenter(const Vector3& c) {
    center = c;
    MarkChanged();
}

void BoxCollider::SetSize(const Vector3& s) {
    size = s;
    MarkChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& scale) {
    Vector3 h = size * scale * 0.5f;
    // Bullet takes half extents; fabs keeps a mirroring scale from making them negative.
    btVector3 half(std::fabs(h.x), std::fabs(h.y), std::fabs(h.z));
    // Bullet keeps the margin inside the extents; thin boxes need a margin below their half size.
    float m = std::min({0.04f, half.x(), half.y(), half.z()});
    auto box = std::make_unique<btBoxShape>(half);
    box->setMargin(std::max(m, 0.0f));
    return box;
}

// Reports a change once, since it records the values it compared.
bool BoxCollider::TakeShapeChange() {
    if (size == builtSize_ && center == builtCenter_) return false;
    builtSize_ = size;
    builtCenter_ = center;
    return true;
}

}  // namespace eng
