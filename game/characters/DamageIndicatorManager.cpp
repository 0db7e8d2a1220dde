/*
 * Pools the hit indicators. Direct takes a free one from the list, or instantiates the template
 * under this object, and starts it; Update then drives those still counting down until they can be
 * reused. Hits are accepted without a player, but no countdown runs until one is found.
 */
#include "game/characters/DamageIndicatorManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/characters/DamageIndicator.h"
#include "game/core/GameUtility.h"

namespace Orvan::Kel::FPS {

void DamageIndicatorManager::Awake() { instance = this; }

eng::Transform* DamageIndicatorManager::Player() {
    // The tag search repeats on each call until it finds a player; after that the kept reference
    // answers.
    if (!player_)
        if (eng::GameObject* found = eng::GameObject::FindWithTag(GameUtility::PLAYER)) player_ = &found->transform();
    return player_.get();
}

void DamageIndicatorManager::Update() {
    const eng::Transform* player = Player();
    if (!player) return;
    const float dt = eng::Time::deltaTime();
    for (const eng::Ref<DamageIndicator>& indicator : indicators)
        if (indicator && !indicator->IsFree()) indicator->UpdateDirection(*player, dt);
}

void DamageIndicatorManager::Direct(eng::Vector3 direction) {
    if (DamageIndicator* indicator = GetIndicator()) indicator->SetHit(direction);
}

DamageIndicator* DamageIndicatorManager::GetIndicator() {
    for (const eng::Ref<DamageIndicator>& indicator : indicators)
        if (indicator && indicator->IsFree()) return indicator.get();
    if (!temp || !*temp) return nullptr;
    DamageIndicator* made = temp->Instantiate(&transform()).GetComponent<DamageIndicator>();
    // Its alpha defaults to 0, so if SetHit turns the position down the new indicator counts as
    // free and serves the next hit.
    if (made) indicators.emplace_back(*made);
    return made;
}

}  // namespace Orvan::Kel::FPS
