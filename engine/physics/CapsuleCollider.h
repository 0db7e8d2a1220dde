#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// Height is end to end including both caps; a height below twice the radius makes a sphere.
class CapsuleCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; ShapeChanged(); }
    float radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; ShapeChanged(); }
    float height() const { return height_; }
    void SetHeight(float height) { height_ = height; ShapeChanged(); }
    int direction() const { return direction_; }  // 0 x, 1 y, 2 z
    void SetDirection(int axis) { direction_ = axis < 0 || axis > 2 ? 1 : axis; ShapeChanged(); }

    ColliderShape shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Capsule;
        s.center = center_;
        s.radius = radius_;
        s.height = height_;
        s.direction = direction_;
        return s;
    }

private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace eng
