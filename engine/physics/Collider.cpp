/*
 * Ties a collider component to its entry in the physics world. OnEnable adds it and OnDisable
 * removes it; in between, state_ points to that entry, and changes to shape, layer, trigger or
 * material all go through ShapeChanged to refresh it. With a null state_, changes are just stored
 * and queries return fallbacks.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletWorld.h"

namespace eng {

using detail::BulletWorld;

uint32_t Collider::NextId() {
    static uint32_t next = 0;
    return ++next;
}

Collider::~Collider() {
    // A disabled collider has no state_, yet records kept under its id may remain, so the active
    // world is asked to forget them.
    BulletWorld* world = state_ ? state_->owner : BulletWorld::Active();
    if (!world) return;
    if (state_) world->RemoveCollider(*this);
    world->ForgetCollider(id_);
}

void Collider::OnEnable() {
    if (BulletWorld* world = BulletWorld::Active()) world->AddCollider(*this);
}

void Collider::OnDisable() {
    if (state_) state_->owner->RemoveCollider(*this);
}

void Collider::OnLayerChanged() { ShapeChanged(); }

void Collider::ShapeChanged() {
    if (state_) state_->owner->RefreshCollider(*this);
}

void Collider::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::SetMaterial(const PhysicMaterial& material) {
    material_ = material;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const { return state_ ? BulletWorld::BodyOf(*state_) : nullptr; }

Bounds Collider::bounds() const {
    if (!state_) return Bounds(transform().position(), Vector3::zero);
    // Transforms may have moved since the last step; syncing first makes state_->world current.
    // ClosestPoint and Raycast do the same.
    state_->owner->SyncTransforms(false);
    return detail::ShapeBounds(state_->world);
}

Vector3 Collider::ClosestPoint(Vector3 position) const {
    if (!state_) return transform().position();
    state_->owner->SyncTransforms(false);
    return detail::ClosestPointOnShape(state_->world, position);
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    if (!state_) return false;
    state_->owner->SyncTransforms(false);
    float distance = 0;
    Vector3 normal;
    // On a miss, hit is left untouched.
    if (!detail::RaycastShape(state_->world, ray.origin, ray.direction, maxDistance, distance, normal)) return false;
    hit.point = ray.GetPoint(distance);
    hit.normal = normal;
    hit.distance = distance;
    hit.collider = const_cast<Collider*>(this);
    hit.rigidbody = attachedRigidbody();
    hit.transform = hit.rigidbody ? &hit.rigidbody->transform() : &transform();
    return true;
}

}  // namespace eng
