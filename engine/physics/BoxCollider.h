// A box collider: size along the object's axes about a centre, both in the object's frame.
#pragma once
#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider : public Collider {
    ZEL_COMPONENT(BoxCollider, Collider)
public:
    Vector3 center;
    Vector3 size = Vector3::one;

    void SetCenter(const Vector3& c);
    void SetSize(const Vector3& s);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) override;
    Vector3 shapeCenter() const override { return center; }
    bool TakeShapeChange() override;

private:
    Vector3 builtSize_{-1, -1, -1};
    Vector3 builtCenter_;
};

}  // namespace eng
