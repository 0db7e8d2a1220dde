#pragma once
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Vector3.h"

namespace eng {

namespace detail {
class BulletWorld;
}

// The physics back end: one Bullet world stepped once per fixed step by Time::fixedDeltaTime()
// with no substeps, then contact and trigger callbacks. The same inputs give the same results.
// Add it to the engine before creating physics objects; one is active at a time (the latest).
//
// Transform writes are picked up at every frame start and step (every pose compared) and by
// queries in between for whatever moves lately (bodies awake or kinematic, controllers,
// colliders moved in the last second): the world consumes Transform::hasChanged for that. A
// static collider or a sleeping body moved for the first time is seen by queries from the next
// step or frame on, or at once after Physics::SyncTransforms().
//
// Moving bodies are drawn between their last two steps' poses: for the render pass (the render
// system must come after this one) their transforms hold the drawn pose, and the frame's end
// gives them back the simulated one, so game logic never sees the difference. A body the game
// moves (a teleport, a spawn from a pool) is drawn where it was put.
class PhysicsWorld : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void BeginFrame() override;
    void FixedStep() override;
    void Render() override;
    void EndFrame() override;

    // World-space triangles of every enabled solid collider without a body (static level
    // geometry) on the layers of `mask`, appended to the lists. Boxes give 12 triangles, spheres
    // and capsules a coarse hull, meshes their own triangles; outward faces have
    // (b - a) x (c - a) pointing out.
    void GetStaticTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices, LayerMask mask) const;

    detail::BulletWorld& bullet() const { return *world_; }

private:
    std::unique_ptr<detail::BulletWorld> world_;
};

}  // namespace eng
