/*
 * Looks the physics world up on each call of the returned source, so it follows whichever engine
 * is current then.
 */
#include "engine/nav/StaticColliderGeometry.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

NavSystem::GeometrySource StaticColliderGeometry(LayerMask mask) {
    return [mask](std::vector<Vector3>& vertices, std::vector<int>& indices) {
        if (const PhysicsWorld* world = Engine::Current().GetSystem<PhysicsWorld>())
            world->GetStaticTriangles(vertices, indices, mask);
    };
}

}  // namespace eng
