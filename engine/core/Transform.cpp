/*
 * Stores each transform's pose relative to its parent and derives the world matrix and rotation on
 * demand. Setters change the local values and call MarkDirty, which flags the subtree; the world
 * getters call UpdateWorld, which recomputes through the parents and caches the result.
 * World-space setters convert to local values first. Each transform is listed either in its
 * parent's children or, as a root, in its scene's root list, and reparenting must keep that list,
 * the parent pointer and the owning scene in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"

namespace eng {

void Transform::MarkDirty() {
    // Counted before the early return, so a change is recorded even if the cached matrix was
    // already stale.
    ++changes_;
    hasChanged = true;
    if (dirty_) return;  // a dirty transform's subtree is dirty already
    dirty_ = true;
    for (Transform* child : children_) child->MarkDirty();
}

void Transform::UpdateWorld() const {
    if (!dirty_) return;
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_) {
        // Asking the parent for its matrix updates it first, and so on up to the root. A clean
        // transform therefore has clean ancestors, which is what allows MarkDirty to stop at a
        // dirty one.
        localToWorld_ = parent_->localToWorldMatrix() * local;
        worldRotation_ = parent_->rotation() * localRotation_;
    } else {
        localToWorld_ = local;
        worldRotation_ = localRotation_;
    }
    dirty_ = false;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    UpdateWorld();
    return localToWorld_;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return Matrix4x4::Inverse(localToWorldMatrix()); }

Vector3 Transform::position() const { return localToWorldMatrix().GetPosition(); }

void Transform::SetPosition(Vector3 worldPosition) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition);
}

void Transform::SetLocalPosition(Vector3 position) {
    localPosition_ = position;
    MarkDirty();
}

Quaternion Transform::rotation() const {
    UpdateWorld();
    return worldRotation_;
}

void Transform::SetRotation(Quaternion worldRotation) {
    worldRotation = Quaternion::Normalize(worldRotation);
    // World rotation is parent times local, so the parent's inverse goes on the left. With a
    // parent turned 90 degrees about Y, a world rotation of 120 about Y is stored as 30.
    SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * worldRotation : worldRotation);
}

void Transform::SetLocalRotation(Quaternion rotation) {
    localRotation_ = Quaternion::Normalize(rotation);
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 scale) {
    localScale_ = scale;
    MarkDirty();
}

Vector3 Transform::lossyScale() const { return localToWorldMatrix().lossyScale(); }

void Transform::SetPositionAndRotation(Vector3 worldPosition, Quaternion worldRotation) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
}

void Transform::SetLocalPositionAndRotation(Vector3 position, Quaternion rotation) {
    // Written directly because SetLocalRotation marks the subtree dirty for both changes.
    localPosition_ = position;
    SetLocalRotation(rotation);
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const { return localToWorldMatrix().MultiplyPoint3x4(localPoint); }

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    return worldToLocalMatrix().MultiplyPoint3x4(worldPoint);
}

Vector3 Transform::InverseTransformDirection(Vector3 worldDirection) const {
    // Uses rotation alone, so length is kept. On an unrotated transform scaled by 2, (0, 0, 4)
    // stays as it is here, while InverseTransformVector gives (0, 0, 2).
    return Quaternion::Inverse(rotation()) * worldDirection;
}

Vector3 Transform::TransformVector(Vector3 localVector) const { return localToWorldMatrix().MultiplyVector(localVector); }

Vector3 Transform::InverseTransformVector(Vector3 worldVector) const {
    return worldToLocalMatrix().MultiplyVector(worldVector);
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    const Quaternion delta = Quaternion::Euler(eulerDegrees);
    // Multiplying on the right turns about the transform's own axes; on the left, in the other
    // branch, about the world axes.
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * delta);
    else
        SetRotation(delta * rotation());
}

void Transform::Rotate(Vector3 axis, float angleDegrees, Space relativeTo) {
    const Quaternion delta = Quaternion::AngleAxis(angleDegrees, axis);
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * delta);
    else
        SetRotation(delta * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angleDegrees) {
    const Quaternion delta = Quaternion::AngleAxis(angleDegrees, axis);
    // The offset from the pivot is rotated and added back. For pivot (1, 0, 0), position (3, 0, 0)
    // and 180 degrees about Y, the offset (2, 0, 0) becomes (-2, 0, 0) and the new position is
    // (-1, 0, 0).
    SetPositionAndRotation(point + delta * (position() - point), delta * rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    const Vector3 direction = worldPosition - position();
    // A target at the transform's own position gives no direction, so the rotation is left
    // unchanged.
    if (direction.sqrMagnitude() > 0) SetRotation(Quaternion::LookRotation(direction, worldUp));
}

std::vector<Transform*>& Transform::siblings() const {
    return parent_ ? parent_->children_ : gameObject().scene().roots_;
}

// Leaves the transform in no list at all, so LinkTo must follow before anything looks up its
// siblings. The list has to be fetched before parent_ is cleared, since siblings() chooses it by
// parent_.
void Transform::Unlink() {
    auto& list = siblings();
    list.erase(std::find(list.begin(), list.end(), this));
    parent_ = nullptr;
}

void Transform::LinkTo(Transform* newParent) {
    parent_ = newParent;
    siblings().push_back(this);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
    // The world pose is read while the old parent is still linked; afterwards it could not be
    // recovered from the local values.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    Unlink();
    GameObject& go = gameObject();
    // An object detached to the root stays in its current scene; one given a parent joins the
    // parent's scene. Unlink comes before MoveTree and LinkTo after it because a root's sibling
    // list depends on its scene.
    Scene& target = newParent ? newParent->gameObject().scene() : go.scene();
    go.scene().MoveTree(go, target);
    LinkTo(newParent);

    if (worldPositionStays) {
        const Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3::one;
        // Recovers a local scale from the world scale: 6 under a parent scaled by 2 gives 3. A
        // parent axis of 0 gives 0 instead of dividing by zero.
        auto divide = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
        localScale_ = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                       divide(worldScale.z, parentScale.z)};
        dirty_ = false;  // force the subtree walk below
        MarkDirty();
        // Runs after the new parent is linked, so the saved world values are converted against it.
        SetPositionAndRotation(worldPosition, worldRotation);
    } else {
        dirty_ = false;
        MarkDirty();
    }
    // Sent last, when links, scene and pose already agree.
    Engine::Current().lifecycle().ParentChanged(go);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

// Follows a slash-separated path one child level at a time. If two children are both named "Arm"
// and the first has no "Hand", "Arm/Hand" goes on to try the second.
Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject().name != head) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// A transform counts as a child of itself, which SetParent relies on to refuse parenting an object
// to itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

void Transform::DetachChildren() {
    while (!children_.empty()) children_.back()->SetParent(nullptr);
}

int Transform::GetSiblingIndex() const {
    const auto& list = siblings();
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = siblings();
    list.erase(std::find(list.begin(), list.end(), this));
    // Clamped after the removal, when the list is one shorter. Moving A to 2 in A, B, C leaves B,
    // C, allows 2 as the end and gives B, C, A. SetAsLastSibling passes 3 there and relies on this
    // clamp.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(siblings().size())); }

}  // namespace eng
