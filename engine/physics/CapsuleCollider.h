// A capsule collider: total height (end to end) along one axis of the object, with a radius.
#pragma once
#include "engine/physics/Collider.h"

namespace eng {

class CapsuleCollider : public Collider {
    ZEL_COMPONENT(CapsuleCollider, Collider)
public:
    Vector3 center;
    float radius = 0.5f;
    /// End to end, caps included; never less than twice the radius.
    float height = 2.0f;
    /// 0 x, 1 y, 2 z.
    int direction = 1;

    void SetCenter(const Vector3& c);
    void SetRadius(float r);
    void SetHeight(float h);
    void SetDirection(int axis);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) override;
    Vector3 shapeCenter() const override { return center; }
    bool TakeShapeChange() override;

private:
    float built_[4] = {-1, -1, -1, -1};
    Vector3 builtCenter_;
};

}  // namespace eng
