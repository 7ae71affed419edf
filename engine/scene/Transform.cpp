/*
 * Keeps the local pose as the source of truth and derives the world pose from it through the
 * parent chain. Setters store local values, then call MarkDirty, which flags the subtree and
 * advances the version counters; the matrix is rebuilt only when localToWorldMatrix is next asked
 * for it. World-space setters first convert their argument into the parent's space. Re-parenting
 * updates the parent link and both child lists together, after reading the world pose through the
 * old links.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Reflect.h"

namespace eng {

ZEL_REGISTER(Transform) {}

namespace {
uint64_t globalVersion = 1;
}

uint64_t Transform::GlobalVersion() { return globalVersion; }

void Transform::MarkDirty() {
    // Advances once per transform visited: moving a parent with two leaf children adds 3. Compare
    // versions for inequality; the size of the step means nothing.
    ++globalVersion;
    // Descendants' world poses depend on this one. Recursion as deep as the hierarchy: a moved
    // object's every frame allocates nothing.
    worldDirty_ = true;
    ++worldVersion_;
    for (Transform* c : children_) c->MarkDirty();
}

void Transform::SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& q) {
    localRotation_ = q.normalized();
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& s) {
    localScale_ = s;
    MarkDirty();
}

// Recursion climbs only as far as the nearest ancestor with a valid matrix. The returned reference
// is to the cache, so its contents change when this is called again after a move.
const Matrix4x4& Transform::localToWorldMatrix() const {
    if (worldDirty_) {
        Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

Vector3 Transform::position() const {
    if (!parent_) return localPosition_;
    const Matrix4x4& m = localToWorldMatrix();
    // Elements 12 to 14 hold the translation of the matrix.
    return Vector3(m.m[12], m.m[13], m.m[14]);
}

// Composed from the local rotations rather than taken from the matrix, so scale in the chain has
// no effect on it.
Quaternion Transform::rotation() const {
    Quaternion q = localRotation_;
    for (Transform* p = parent_; p; p = p->parent_) q = p->localRotation_ * q;
    return q;
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(p->localScale_, s);
    return s;
}

void Transform::SetPosition(const Vector3& p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    MarkDirty();
}

void Transform::SetRotation(const Quaternion& q) {
    // World rotation is parent * local, so local is inverse(parent) * world.
    localRotation_ = parent_ ? (Quaternion::Inverse(parent_->rotation()) * q).normalized() : q.normalized();
    MarkDirty();
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

void Transform::Translate(const Vector3& d, Space space) {
    // The Self offset is rotated but not scaled: a step of 2 stays 2 world units long under a
    // parent scaled by 10.
    SetPosition(position() + (space == Space::Self ? TransformDirection(d) : d));
}

void Transform::Rotate(const Vector3& euler, Space space) {
    const Quaternion r = Quaternion::Euler(euler);
    // Multiplying on the right turns about the object's own axes; on the left, about the world's.
    if (space == Space::Self) SetLocalRotation(localRotation_ * r);
    else SetRotation(r * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space space) {
    if (space == Space::Self) SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
    else SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    const Quaternion q = Quaternion::AngleAxis(angle, axis);
    // Swings the offset from the pivot, then turns the object by the same amount. With pivot
    // (1,0,0), position (3,0,0) and 180 degrees about Y, the offset (2,0,0) becomes (-2,0,0) and
    // the position (-1,0,0).
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 d = worldPosition - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it was.
    if (d.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(d, worldUp));
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

void Transform::RemoveChild(Transform* c) {
    children_.erase(std::remove(children_.begin(), children_.end(), c), children_.end());
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // The walk starts at the new parent itself, so parenting a transform to itself is refused too.
    // A cycle would make the loops up the parent chain and MarkDirty's recursion endless.
    for (Transform* p = parent; p; p = p->parent_) {
        if (p == this) {
            Log::Error("Transform.SetParent: " + gameObject()->name() + " cannot become its own descendant");
            return;
        }
    }
    // Must be read before relinking, since these getters walk parent_.
    const Vector3 wp = position();
    const Quaternion wr = rotation();
    const Vector3 ws = lossyScale();
    if (parent_) parent_->RemoveChild(this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        localPosition_ = parent_ ? parent_->InverseTransformPoint(wp) : wp;
        localRotation_ = parent_ ? (Quaternion::Inverse(parent_->rotation()) * wr).normalized() : wr;
        if (parent_) {
            const Vector3 ps = parent_->lossyScale();
            // Divides per axis: world scale 2 under a parent scale of 4 gives local 0.5. An axis
            // the parent flattens to 0 gets 0 instead of a division by zero.
            localScale_ = Vector3(ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0, ps.z != 0 ? ws.z / ps.z : 0);
        } else {
            localScale_ = ws;
        }
    }
    MarkDirty();
    GameObject* go = gameObject();
    // The new parent may differ in active state, so it is passed down again; objects still being
    // created or already removed are left out.
    if (go && !go->creating_ && !go->IsRemoved()) {
        GameObject::PropagateActive(go, !parent_ || parent_->gameObject()->activeInHierarchy());
    }
}

Transform* Transform::GetChild(int i) const {
    if (i < 0 || i >= childCount()) {
        Log::Error("Transform.GetChild: index " + std::to_string(i) + " out of range");
        return nullptr;
    }
    return children_[static_cast<size_t>(i)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int i) {
    if (!parent_) return;
    auto& v = parent_->children_;
    // Taken out before clamping, so the index counts positions among the other siblings.
    // SetAsLastSibling relies on this: with 3 children it passes 3, which clamps to 2, the end of
    // the remaining two.
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    i = std::clamp(i, 0, static_cast<int>(v.size()));
    v.insert(v.begin() + i, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// Consumes one name per round: "Model/rotor_1" finds the child "Model", then "rotor_1" among its
// children. An empty path returns this transform, and among equal names the first in sibling order
// wins.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->gameObject()->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path = path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

void Transform::DetachChildren() {
    // SetParent removes each child from children_, so the loop runs over a copy.
    auto copy = children_;
    for (Transform* c : copy) c->SetParent(nullptr, true);
}

}  // namespace eng
