#include "game/characters/Entity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/Controller.h"

namespace Orvan::Kel::FPS {

void Entity::SetCurrentHP(int value) {
    if (!onCurrentHPChange.empty()) onCurrentHPChange.Invoke(value, characterStat.hp);
    currentHp = value;
}

void Entity::Awake() {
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

void Entity::GetDmg(Entity& attacker) {
    if (currentHp <= 0) return;
    int amount = attacker.characterStat.dmg;
    if (const Controller* human = attacker.GetComponent<Controller>()) amount += human->MeleeWeaponDamage();
    SetCurrentHP(currentHp - amount);
    attacker.onAttack.Invoke(this);
    onGetHit.Invoke(&attacker);
    if (currentHp <= 0) Dead();
}

void Entity::GetDmg(int dmg, Entity* attacker) {
    if (currentHp <= 0) return;
    SetCurrentHP(currentHp - dmg);
    if (attacker) attacker->onAttack.Invoke(this);
    if (currentHp <= 0) Dead();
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
