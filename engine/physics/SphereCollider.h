/*
 * Keeps a sphere's centre and radius and reports them as a shape description; both setters store
 * the value before calling ShapeChanged, so shape() already returns the new one by then.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace eng {

class SphereCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; ShapeChanged(); }
    float radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; ShapeChanged(); }

    ColliderShape shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Sphere;
        s.center = center_;
        s.radius = radius_;
        return s;
    }

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace eng
