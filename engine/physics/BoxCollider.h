/*
 * Describes a box by its local centre and full size, a unit cube by default; each setter calls
 * ShapeChanged so that a collider already in the world is refreshed from shape().
 */
#pragma once
#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; ShapeChanged(); }
    Vector3 size() const { return size_; }
    void SetSize(Vector3 size) { size_ = size; ShapeChanged(); }

    ColliderShape shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Box;
        s.center = center_;
        s.size = size_;
        return s;
    }

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one;
};

}  // namespace eng
