#include "game/core/GameLayers.h"

#include "engine/math/LayerMask.h"
#include "engine/physics/Physics.h"

namespace GameLayers {

void Register() {
    using eng::LayerMask;
    using eng::Physics;
    LayerMask::SetLayerName(PLAYER, "Player");
    LayerMask::SetLayerName(CHARACTER, "Character");
    LayerMask::SetLayerName(PROP, "Prop");
    LayerMask::SetLayerName(FIRST_PERSON, "FirstPerson");
    LayerMask::SetLayerName(PROJECTILE, "Projectile");
    LayerMask::SetLayerName(INTERACT, "Interact");
    LayerMask::SetLayerName(CASING, "Casing");
    LayerMask::SetLayerName(TRAP, "Trap");
    LayerMask::SetLayerName(PORTAL, "Portal");
    LayerMask::SetLayerName(PICKUP, "Pickup");
    // The first-person rig is only seen, never touched.
    for (int layer = 0; layer < LayerMask::LAYER_COUNT; ++layer) Physics::IgnoreLayerCollision(FIRST_PERSON, layer);
    // Projectiles find their hits by their own casts; casings only bounce off the world.
    Physics::IgnoreLayerCollision(PROJECTILE, PROJECTILE);
    Physics::IgnoreLayerCollision(PROJECTILE, CASING);
    Physics::IgnoreLayerCollision(CASING, PLAYER);
    Physics::IgnoreLayerCollision(CASING, CHARACTER);
    Physics::IgnoreLayerCollision(CASING, CASING);
    // The player walks through entry volumes; the interaction ray finds them.
    Physics::IgnoreLayerCollision(INTERACT, PLAYER);
}

}  // namespace GameLayers
