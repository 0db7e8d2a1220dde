#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace eng {

enum class Space { World, Self };

// Position, rotation and scale of a game object relative to its parent, with children in
// sibling order. World values are cached and recomputed lazily after any change up the chain.
class Transform final : public Component {
public:
    Vector3 position() const;
    void SetPosition(Vector3 worldPosition);
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position);

    Quaternion rotation() const;
    void SetRotation(Quaternion worldRotation);  // normalised on assignment
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation);  // normalised on assignment

    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);
    Vector3 lossyScale() const;

    void SetPositionAndRotation(Vector3 worldPosition, Quaternion worldRotation);
    void SetLocalPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    Vector3 forward() const { return rotation() * Vector3::forward; }
    void SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction)); }
    void SetUp(Vector3 direction) { SetRotation(Quaternion::FromToRotation(Vector3::up, direction)); }
    void SetRight(Vector3 direction) { SetRotation(Quaternion::FromToRotation(Vector3::right, direction)); }

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    Vector3 TransformDirection(Vector3 localDirection) const { return rotation() * localDirection; }
    Vector3 InverseTransformDirection(Vector3 worldDirection) const;
    Vector3 TransformVector(Vector3 localVector) const;   // with scale
    Vector3 InverseTransformVector(Vector3 worldVector) const;

    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float angleDegrees, Space relativeTo = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float angleDegrees);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up);
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up) { LookAt(target.position(), worldUp); }

    Transform* parent() const { return parent_; }
    // With worldPositionStays the world pose is kept; otherwise the local values are.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_[static_cast<size_t>(index)]; }
    const std::vector<Transform*>& children() const { return children_; }
    Transform* Find(std::string_view childName) const;  // direct children; "a/b" walks down
    bool IsChildOf(const Transform& ancestor) const;     // true for itself too
    void DetachChildren();

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Set whenever the pose changes; cleared by whoever watches it.
    bool hasChanged = true;
    // Counts pose changes of every transform, so a watcher can tell in one comparison that none
    // moved since it last looked.
    static uint64_t Changes() { return changes_; }

private:
    static inline uint64_t changes_ = 0;
    friend class GameObject;
    friend class Scene;
    friend class Lifecycle;
    friend class SceneRuntime;

    std::vector<Transform*>& siblings() const;
    void MarkDirty();
    void UpdateWorld() const;
    void Unlink();                      // from the parent's children or the scene's roots
    void LinkTo(Transform* newParent);  // appended last; nullptr makes a root

    Vector3 localPosition_ = Vector3::zero;
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_ = Vector3::one;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    mutable Matrix4x4 localToWorld_;
    mutable Quaternion worldRotation_ = Quaternion::identity;
    mutable bool dirty_ = true;
};

}  // namespace eng
