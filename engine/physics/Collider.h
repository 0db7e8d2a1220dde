#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/RaycastHit.h"

namespace eng {

class Rigidbody;
namespace detail {
struct ColliderState;
class BulletWorld;
}  // namespace detail

// Triangles of a static mesh collider, in the collider's local space.
struct TriangleMesh {
    std::vector<Vector3> vertices;
    std::vector<int> indices;  // three per triangle
};

// The local geometry a collider describes; the world scales it by the transform's lossy scale.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    Vector3 center;
    Vector3 size = Vector3::one;   // box: full size
    float radius = 0.5f;           // sphere, capsule
    float height = 2.0f;           // capsule: end to end, including the caps
    int direction = 1;             // capsule axis: 0 x, 1 y, 2 z
    std::shared_ptr<const TriangleMesh> mesh;
};

// A shape in the physics world. A collider belongs to the nearest Rigidbody on its object or a
// parent (its attachedRigidbody) and moves with it; without one it is static and follows its
// transform. Triggers report overlaps instead of colliding.
//
// Which pairs raise what (checked after every step):
// - OnCollisionEnter: two solid colliders touching where at least one has a dynamic (non-
//   kinematic) body. Static, kinematic and controller pairs among themselves raise nothing.
// - OnTriggerEnter/Exit: a trigger touching any collider, provided one of the two has a body
//   (dynamic or kinematic) or is a CharacterController.
// - Disabling, deactivating or destroying either side forgets the pair WITHOUT an exit; enabling
//   it again inside the trigger raises a fresh enter.
// Callbacks go to the active and enabled components that override them, on the collider's object
// and, when different, on its body's object.
class Collider : public Component {
public:
    Collider() = default;
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    const PhysicMaterial& material() const { return material_; }
    void SetMaterial(const PhysicMaterial& material);

    Rigidbody* attachedRigidbody() const;
    // World-space box around the collider; empty (at the transform) while not in a world.
    Bounds bounds() const;
    // The nearest point of the collider to `position`; `position` itself when inside.
    Vector3 ClosestPoint(Vector3 position) const;
    // This collider alone; a ray starting inside it reports nothing.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    virtual ColliderShape shape() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnLayerChanged() override;

protected:
    // Subclasses call this whenever shape() would return something new.
    void ShapeChanged();

private:
    friend class detail::BulletWorld;

    static uint32_t NextId();

    detail::ColliderState* state_ = nullptr;
    uint32_t id_ = NextId();  // stable for the collider's life, so ignore pairs outlive deactivation
    bool isTrigger_ = false;
    PhysicMaterial material_;
};

}  // namespace eng
