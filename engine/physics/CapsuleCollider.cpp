/*
 * Turns radius, height and axis into a Bullet capsule and reports a change when these or the
 * centre differ from the last recorded.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Reflect.h"

namespace eng {

ZEL_REGISTER(CapsuleCollider) {
    r.Field("center", &CapsuleCollider::center);
    r.Field("radius", &CapsuleCollider::radius);
    r.Field("height", &CapsuleCollider::height);
    r.Field("direction", &CapsuleCollider::direction);
}

void CapsuleCollider::SetCenter(const Vector3& c) {
    center = c;
    MarkChanged();
}
void CapsuleCollider::SetRadius(float r) {
    radius = r;
    MarkChanged();
}
void CapsuleCollider::SetHeight(float h) {
    height = h;
    MarkChanged();
}
void CapsuleCollider::SetDirection(int axis) {
    direction = axis;
    MarkChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vector3& scale) {
    // Keeps s[axis] within its three entries.
    int axis = std::clamp(direction, 0, 2);
    float s[3] = {scale.x, scale.y, scale.z};
    float along = s[axis];
    // The section stays round, so the larger of the two cross scales sets the radius.
    float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    float r = std::max(std::fabs(radius) * across, 1e-5f);
    // At scale 1, radius 0.5 and height 2 give a cylinder of 1; height 0.4 is raised to 1, leaving
    // a sphere.
    float h = std::max(std::fabs(height) * along, 2 * r);
    float cyl = h - 2 * r;  // Bullet's height is the cylinder between the caps
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cyl);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cyl);
    return std::make_unique<btCapsuleShape>(r, cyl);
}

bool CapsuleCollider::TakeShapeChange() {
    // The last slot is 0 while built_ starts at -1, so the first call reports a change.
    float now[4] = {radius, height, static_cast<float>(direction), 0};
    if (std::equal(now, now + 4, built_) && center == builtCenter_) return false;
    std::copy(now, now + 4, built_);
    builtCenter_ = center;
    return true;
}

}  // namespace eng
