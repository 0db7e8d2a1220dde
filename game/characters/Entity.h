#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/LayerMask.h"
#include "game/characters/TeamName.h"
#include "game/catalogue/CharacterData.h"

namespace eng {
class Collider;
}

namespace Orvan::Kel::FPS {

class Controller;

// What makes a thing damageable and targetable: hit points copied from its character record,
// its team, the layers it searches for targets, and the hit and health notifications. Every
// hit goes through GetDmg; at zero hit points death is handed to the controller.
class Entity : public eng::Component {
public:
    const Monet::CharacterData* data = nullptr;  // shared record, not owned
    Monet::CharacterStat characterStat;
    int currentHp = 0;  // a hit keeps it within 0 and the maximum
    eng::Ref<eng::Transform> trans;
    TeamName teamName = TeamName::None;
    eng::LayerMask targetLayer;

    // The mask bots of either team search, lent by the game controller while it lives.
    static inline const eng::LayerMask* botTargetLayer = nullptr;

    eng::Event<Entity*> onGetHit;  // on the victim, with the attacker, after a contact hit
    eng::Event<Entity*> onAttack;  // on the attacker, with the victim, after it did damage
    eng::Event<int, int> onCurrentHPChange;  // value, maximum

    eng::Ref<Controller> controller;

    int CurrentHP() const { return currentHp; }
    // Subscribers hear the new value before it is stored, so reading CurrentHP there gives the old.
    void SetCurrentHP(int value);
    eng::LayerMask TargetLayer() const { return targetLayer; }
    bool IsDead() const { return currentHp <= 0; }

    ~Entity() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Every enabled entity, in no particular order: what a bot's target search walks.
    static const std::vector<Entity*>& Enabled();
    // Whether a search on `mask` sees this entity: its own collider is on and on one of those layers.
    bool IsTargetableOn(eng::LayerMask mask);
    // Whether `collider` resolves to this entity; its own collider answers without the walk.
    bool IsHitBy(const eng::Collider& collider);
    std::size_t registrySlot = static_cast<std::size_t>(-1);  // its place in Enabled()

    void SetUp();
    void Show();
    void Hide();
    void ChangeTeamName(TeamName team);
    void SetTargetLayer();

    // A contact hit: the attacker's own damage, plus its equipped melee weapon's.
    void GetDmg(Entity& attacker);
    // A hit of a given amount; `attacker` is null for traps. A negative amount heals.
    void GetDmg(int dmg, Entity* attacker);
    // A hit of a given amount from afar that the victim hears of as it does a contact hit (the
    // player's arrow points at the attacker): the bots' shots and blasts. Without an attacker it
    // is the plain hit above.
    void GetDmgFrom(int dmg, Entity* attacker);
    void Dead();
    void OnDead();

    // The entity a hit collider belongs to: the one on its rigid body's object when it has a
    // body (even if that object has none), else the one on the collider's own object.
    static Entity* FromCollider(const eng::Collider& collider);

    // The collider on its own object that resolves to it, or null; found once per enable.
    eng::Collider* OwnCollider();

private:
    // Takes `amount` off, within 0 and the maximum, and tells the attacker; false when the hit
    // does nothing (this entity is dead, or hit itself).
    bool TakeHit(int amount, Entity* attacker);

    eng::Ref<eng::Collider> ownCollider_;
    bool ownColliderFound_ = false;
};

}  // namespace Orvan::Kel::FPS
