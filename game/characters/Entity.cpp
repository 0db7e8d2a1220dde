/*
 * Keeps an entity's hit points and turns hits into damage, notifications and death. Both damage
 * paths go through TakeHit, which refuses the hit or stores the new value and tells the attacker;
 * the caller then hands a victim at zero to its controller through Dead. Enabling adds the entity
 * to a shared registry and forgets its cached collider, which the targeting queries find again
 * when first needed.
 */
#include "game/characters/Entity.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SlotRegistry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/Controller.h"

namespace Orvan::Kel::FPS {

namespace {
using Entities = eng::SlotRegistry<Entity, &Entity::registrySlot>;
}  // namespace

Entity::~Entity() { Entities::Remove(this); }

void Entity::OnEnable() {
    ownColliderFound_ = false;
    Entities::Add(this);
}

void Entity::OnDisable() { Entities::Remove(this); }

const std::vector<Entity*>& Entity::Enabled() { return Entities::items(); }

// The collider that resolves to this entity, looked up once per enable, at the first search (when
// the object's bodies are in the world): resolving walks components, which a crowd's searches
// cannot afford for every candidate.
eng::Collider* Entity::OwnCollider() {
    if (!ownColliderFound_) {
        eng::Collider* own = GetComponent<eng::Collider>();
        // A collider whose rigid body sits on another object resolves to that object's entity or
        // to none, so it does not count as this entity's own.
        ownCollider_ = own && FromCollider(*own) == this ? own : nullptr;
        ownColliderFound_ = true;
    }
    return ownCollider_.get();
}

bool Entity::IsTargetableOn(eng::LayerMask mask) {
    const eng::Collider* own = OwnCollider();
    return own && own->enabled() && mask.Contains(own->gameObject().layer());
}

bool Entity::IsHitBy(const eng::Collider& collider) {
    return &collider == OwnCollider() || FromCollider(collider) == this;
}

void Entity::SetCurrentHP(int value) {
    if (!onCurrentHPChange.empty()) onCurrentHPChange.Invoke(value, characterStat.hp);
    currentHp = value;
}

void Entity::Awake() {
    // The controller is looked up after SetUp, so unless the reference was already set, its own
    // SetUp runs only when SetUp is called again.
    SetUp();
    controller = GetComponent<Controller>();
    if (Controller* found = controller.get()) onGetHit.Add(this, [found](Entity* attacker) { found->OnGetHit(attacker); });
}

void Entity::SetUp() {
    trans = &transform();
    if (data) {
        characterStat = Monet::CharacterStat(data->stat);
        SetCurrentHP(characterStat.hp);
    }
    if (Controller* known = controller.get()) known->SetUp();
    SetTargetLayer();
}

void Entity::Show() { gameObject().SetActive(true); }

void Entity::Hide() { gameObject().SetActive(false); }

void Entity::ChangeTeamName(TeamName team) {
    teamName = team;
    SetTargetLayer();
}

void Entity::SetTargetLayer() {
    if (teamName != TeamName::Allies && teamName != TeamName::Enemy) return;
    if (botTargetLayer) targetLayer = *botTargetLayer;
}

bool Entity::TakeHit(int amount, Entity* attacker) {
    if (currentHp <= 0 || attacker == this) return false;
    // The upper bound is the larger of the maximum and the current value, so a surplus is not cut
    // off: 150 of 100 hit for 20 leaves 130, while healing 30 at 90 of 100 stops at 100.
    SetCurrentHP(std::clamp(currentHp - amount, 0, std::max(characterStat.hp, currentHp)));
    if (attacker) attacker->onAttack.Invoke(this);
    return true;
}

void Entity::GetDmg(Entity& attacker) {
    int amount = attacker.characterStat.dmg;
    if (const Controller* human = attacker.GetComponent<Controller>()) amount += human->MeleeWeaponDamage();
    GetDmgFrom(amount, &attacker);
}

void Entity::GetDmgFrom(int dmg, Entity* attacker) {
    if (!TakeHit(dmg, attacker)) return;
    if (attacker) onGetHit.Invoke(attacker);
    // Read after the victim's listeners have run, so a change they make to the hit points decides
    // whether it dies.
    if (currentHp <= 0) Dead();
}

void Entity::GetDmg(int dmg, Entity* attacker) {
    if (TakeHit(dmg, attacker) && currentHp <= 0) Dead();
}

void Entity::Dead() {
    if (Controller* now = GetComponent<Controller>()) now->Dead();
}

void Entity::OnDead() { Hide(); }

Entity* Entity::FromCollider(const eng::Collider& collider) {
    if (const eng::Rigidbody* body = collider.attachedRigidbody()) return body->GetComponent<Entity>();
    return collider.GetComponent<Entity>();
}

}  // namespace Orvan::Kel::FPS
