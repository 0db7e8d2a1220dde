#pragma once
#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "game/characters/ActionSO.h"
#include "game/core/IBatchUpdate.h"

namespace Orvan::Kel::FPS {

class Entity;

// Base of every character and vehicle controller: what an entity tells its controller (set-up,
// hits, death) and the freeze switch. Dying looks different for each kind, so the base does
// nothing on death.
class Controller : public IBatchUpdate {
public:
    eng::Ref<Entity> entity;
    eng::Ref<eng::Transform> trans;
    bool interacting = false;
    bool isFreezing = false;
    const ActionHolderSO* actionHolderAsset = nullptr;  // authored, shared
    std::unique_ptr<ActionHolderSO> actionHolder;       // this character's own copy, made at set-up

    ~Controller() override;

    virtual void SetUp() {}
    virtual void OnDead() {}
    virtual void Dead() {}
    virtual void Freeze() { isFreezing = true; }
    virtual void UnFreeze() { isFreezing = false; }
    virtual void OnGetHit(Entity* attacker) { (void)attacker; }

    // A controller that needs no per-frame work leaves these be.
    void BatchUpdate(float) override {}
    void BatchFixedUpdate(float) override {}
    void BatchLateUpdate(float) override {}

    // Damage a contact hit of this controller's character adds to its own stat: a humanoid's
    // equipped melee weapon. None in the base.
    virtual int MeleeWeaponDamage() const { return 0; }
    // Damage of the weapon in this character's hand, which its projectiles deal instead of their
    // own; none without a weapon in hand.
    virtual std::optional<int> HeldWeaponDamage() const { return std::nullopt; }

    bool IsDead() const;

protected:
    // Replaces the copy by a fresh one, stopping a running action of the old copy first.
    void CopyActionHolder();
};

}  // namespace Orvan::Kel::FPS
