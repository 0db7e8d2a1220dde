#include "game/world/PortalTeleport.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/GameUtility.h"
#include "game/startup/Loader.h"

namespace Orvan::Kel::FPS {

void PortalTeleport::OnTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().CompareTag(GameUtility::PLAYER)) return;
    // Once: whatever else walks in meanwhile changes nothing.
    gameObject().SetActive(false);
    Loader::FadeOpen(sceneToLoad, displayName, fadeDuration);
}

}  // namespace Orvan::Kel::FPS
