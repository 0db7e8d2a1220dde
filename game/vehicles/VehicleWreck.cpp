/*
 * Turns a vehicle into a wreck once: it bars entry, ejects and hurts the occupant, darkens the
 * renderers and starts the smoke.
 */
#include "game/vehicles/VehicleWreck.h"

#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/characters/Entity.h"
#include "game/player/Interactable.h"
#include "game/player/PlayerController.h"
#include "game/vehicles/VehicleSeat.h"

namespace Orvan::Kel::FPS {

void VehicleWreck::Wreck() {
    // Repeated calls must not hurt the player or restart the smoke again.
    if (wrecked_) return;
    wrecked_ = true;
    if (Interactable* vehicle = GetComponent<Interactable>()) {
        vehicle->isWrecked = true;
        PlayerController* player = PlayerController::instance.get();
        // Asked before the interaction is cancelled, since occupancy is read from the player's
        // interaction state.
        if (player && VehicleSeat::IsOccupied(*vehicle)) {
            player->CancelInteract();
            if (Entity* body = player->entity.get()) body->GetDmg(THROWN_OUT_DAMAGE, nullptr);
        }
    }
    std::vector<eng::MeshRenderer*> parts;
    GetComponentsInChildren(parts, true);
    for (eng::MeshRenderer* part : parts) {
        const auto material = part->sharedMaterial();
        if (!material) continue;
        eng::MaterialPropertyBlock block;
        // Existing overrides are read first so that setting the block keeps them.
        part->GetPropertyBlock(block);
        // The base is the shared material, which stays unchanged for its other users; a channel of
        // 0.5 becomes 0.15.
        const eng::Color c = material->color();
        block.SetColor(eng::Material::COLOR, {c.r * DARKENING, c.g * DARKENING, c.b * DARKENING, c.a});
        part->SetPropertyBlock(block);
    }
    if (eng::ParticleSystem* plume = smoke.get()) plume->Play();
}

}  // namespace Orvan::Kel::FPS
