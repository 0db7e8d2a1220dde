/*
 * A contact passes from OnTriggerEnter through Claim to OnClaim, both virtual: a subclass can put
 * off the claim in the first and change the reward in the second. In this base class the lock only
 * decides whether the effect plays; it does not hold back a claim.
 */
#include "game/world/ItemObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/catalogue/GameConfig.h"
#include "game/catalogue/ItemData.h"
#include "game/core/GameUtility.h"
#include "game/player/PlayerController.h"
#include "game/sandbox/GameController.h"

namespace Orvan::Kel::FPS {

void ItemObject::Show() {
    gameObject().SetActive(true);
    eng::ParticleSystem* effect = adsFX.get();
    if (!effect) return;
    if (IsLocked())
        effect->Play();
    else
        effect->Stop();
}

void ItemObject::Hide() { gameObject().SetActive(false); }

void ItemObject::Start() { Show(); }

// Degrees per frame, as the configuration has it: the spin does not follow the frame time.
void ItemObject::Update() {
    const GameController* game = GameController::instance.get();
    eng::Transform* model = modelTrans.get();
    if (game && game->config && model) model->Rotate(game->config->itemRotateSpeed);
}

void ItemObject::OnTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().CompareTag(GameUtility::PLAYER)) return;
    // The tagged collider may belong to a child of the player, so the controller is looked for up
    // the hierarchy.
    if (PlayerController* player = other.gameObject().GetComponentInParent<PlayerController>()) Claim(*player);
}

void ItemObject::Claim(PlayerController& player) { OnClaim(player); }

void ItemObject::OnClaim(PlayerController&) { Hide(); }

// An item without data counts as unlocked.
bool ItemObject::IsLocked() const { return itemData && itemData->isLock; }

void ItemObjectJetPack::OnClaim(PlayerController& player) {
    // This override replaces the base OnClaim without calling it, so it has to hide the item
    // itself.
    Hide();
    player.SetJetEnergy(player.MaxJetEnergy());
}

}  // namespace Orvan::Kel::FPS
