// A sphere collider about a centre; the radius scales by the largest axis of the object's scale.
#pragma once
#include "engine/physics/Collider.h"

namespace eng {

class SphereCollider : public Collider {
    ZEL_COMPONENT(SphereCollider, Collider)
public:
    Vector3 center;
    float radius = 0.5f;

    void SetCenter(const Vector3& c);
    void SetRadius(float r);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) override;
    Vector3 shapeCenter() const override { return center; }
    bool TakeShapeChange() override;

private:
    float builtRadius_ = -1;
    Vector3 builtCenter_;
};

}  // namespace eng
