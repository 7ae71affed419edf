// Position, rotation and scale of a scene object, and its place in the hierarchy.
#pragma once
#include <string_view>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace eng {

enum class Space { World, Self };

// Node of the scene hierarchy. Parent and child links are plain pointers that own nothing, and
// both sides must be changed together. Code that writes a local value directly must call MarkDirty
// afterwards, or this transform and its descendants keep serving stale matrices.
class Transform : public Component {
    ZEL_COMPONENT(Transform, Component)
public:
    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalPosition(const Vector3& p);
    void SetLocalRotation(const Quaternion& q);
    void SetLocalScale(const Vector3& s);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    // Angles are stored as a quaternion, so reading them back may give a different but equivalent
    // set: 370 degrees cannot come back as distinct from 10.
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 position() const;
    Quaternion rotation() const;
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& q);
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    /// World scale, approximate under rotated, non-uniformly scaled parents.
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward; }
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    // The new rotation comes from the direction alone; any earlier roll about it is lost.
    void SetForward(const Vector3& f) { SetRotation(Quaternion::LookRotation(f)); }
    // Replaces the whole rotation with the one taking world up to `u`, so the previous heading is
    // not kept.
    void SetUp(const Vector3& u) { SetRotation(Quaternion::FromToRotation(Vector3::up, u)); }

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    Vector3 TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    // Inverts the matrix on every call; to convert many points, fetch worldToLocalMatrix once and
    // reuse it.
    Vector3 InverseTransformPoint(const Vector3& p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
    /// Rotation only.
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    // Undoes rotation only, so the length of `d` is kept, unlike InverseTransformVector, which
    // also divides out scale.
    Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
    /// Rotation and scale.
    Vector3 TransformVector(const Vector3& v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(const Vector3& v) const { return worldToLocalMatrix().MultiplyVector(v); }

    void Translate(const Vector3& d, Space space = Space::Self);
    void Rotate(const Vector3& euler, Space space = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space space = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up);
    // `target` is dereferenced and must not be null.
    void LookAt(const Transform* target, const Vector3& worldUp = Vector3::up) { LookAt(target->position(), worldUp); }

    Transform* parent() const { return parent_; }
    Transform* root() const;
    /// Re-parents; with `worldPositionStays` the world pose is kept, else the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const;
    // The live list, not a copy: re-parenting or reordering children while iterating over it
    // invalidates the iterators.
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    // Out-of-range values are clamped to the ends; without a parent this does nothing. Poses and
    // versions are unaffected.
    void SetSiblingIndex(int i);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// A descendant by path of names ("Model/rotor_1"), or nullptr.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* other) const;
    void DetachChildren();

    /// Changes whenever this transform's world pose may have changed.
    uint64_t worldVersion() const { return worldVersion_; }
    /// Changes on any transform change anywhere.
    static uint64_t GlobalVersion();

private:
    friend class GameObject;
    friend class SceneRuntime;
    // Flags this transform and all its descendants, including ones already dirty, so that their
    // versions still advance.
    void MarkDirty();
    void RemoveChild(Transform* c);

    Vector3 localPosition_ = Vector3::zero;
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_ = Vector3::one;
    Transform* parent_ = nullptr;
    // Order is the sibling order; SetParent appends new children at the end.
    std::vector<Transform*> children_;
    // Valid only while worldDirty_ is false. Mutable so that const getters can refill it on
    // demand.
    mutable Matrix4x4 world_;
    mutable bool worldDirty_ = true;
    // Starts at 1, so a reader that initialises its remembered version to 0 sees the first pose as
    // new.
    uint64_t worldVersion_ = 1;
};

}  // namespace eng
