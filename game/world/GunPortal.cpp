#include "game/world/GunPortal.h"

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "game/sandbox/GameController.h"
#include "game/weapons/WeaponHolder.h"
#include "game/world/PortalControl.h"

namespace Orvan::Kel::FPS {

void GunPortal::Attack(float spreedMultiplier) {
    const GameController* game = GameController::instance.get();
    const eng::Transform* view = owner ? owner->AimTransform() : nullptr;
    const PortalControl* control = PortalControl::instance.get();
    // Without both portals there is nothing to move; triggers are skipped so the line lands on
    // the wall behind a portal, not on the portal's own volume.
    eng::RaycastHit hit;
    if (game && view && control && control->portals.size() >= 2 &&
        eng::Physics::Linecast(view->position(), view->position() + view->forward() * range, hit,
                               game->projectileHitLayer, eng::QueryTriggerInteraction::Ignore))
        if (IPortal* portal = PortalControl::Find(spreedMultiplier > 0 ? 0 : 1)) portal->MovePortal(hit);
    if (eng::ParticleSystem* flash = muzzleEffect.get()) flash->Play();
}

}  // namespace Orvan::Kel::FPS
