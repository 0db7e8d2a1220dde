#pragma once
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/weapons/GunMech.h"
#include "game/weapons/WeaponData.h"

class SoundHandler;

namespace eng {
class Animator;
class AnimatorController;
}  // namespace eng

namespace Orvan::Kel::FPS {

class WeaponHolder;

// Whatever the humanoid holds: the operations it calls on the weapon in hand. Most do nothing
// here; guns, melee and special weapons fill them in.
class Weapon : public eng::Component {
public:
    int remainingAmmunition = 0;  // spare rounds outside the magazine
    const Monet::WeaponData* weaponData = nullptr;  // shared record
    bool cycledReload = false;  // reloads round by round
    std::shared_ptr<eng::AnimatorController> characterAnimController;  // the arms' set for it
    eng::Ref<eng::Animator> animator;  // the weapon's own
    int currentMechIndex = 0;
    WeaponHolder* owner = nullptr;
    int ammunitionCurrent = 0;
    GunMech currentMech = GunMech::Single;
    eng::Ref<SoundHandler> soundHandler;
    eng::Event<int> onAmmunitionChange;  // the new magazine count
    bool isAttacking = false;

    void Awake() override;

    // `isRefresh`: a slot set-up or replacement rather than an equip.
    virtual void SetUp(WeaponHolder* holder, bool isRefresh);
    virtual void Attack(float spreedMultiplier) { (void)spreedMultiplier; }
    virtual void EndAttack() { isAttacking = false; }
    virtual void Reload(std::string_view reloadState) { (void)reloadState; }
    virtual void SwitchMech() {}
    virtual float GetFieldOfViewMultiplierAim() const { return 0.9f; }
    virtual float GetFieldOfViewMultiplierAimWeapon() const { return 1; }
    // A scope's look multiplier while aiming, and the scope's hooks when aiming starts and stops.
    virtual float GetMouseSensitivityAim() const { return 1; }
    virtual void OnAim() {}
    virtual void OnAimStop() {}
    virtual void FillAmmunition() {}
    virtual void FillAmmunition(int amount) { (void)amount; }
    virtual bool HasAmmounition() const { return true; }
    virtual bool IsAutoReload() const { return true; }
    virtual bool HasMag() const { return AmmounitionRemaining() > 0; }
    virtual int AmmounitionRemaining() const { return remainingAmmunition; }
    virtual int AmmunitionTotal() const { return 1; }
    virtual bool HasCycledReload() const { return cycledReload; }
    virtual void Active();
    virtual void Deactive();
    virtual void CheckAttack() {}  // a melee swing's impact frame
    virtual void Special() {}
    virtual void CancelSpecial() {}
    virtual void ClaimMag(int value) { (void)value; }
    // Animation events a gun answers: a spent case out of its socket, the magazine taken out.
    virtual void EjectCasing() {}
    virtual void TakeMagazine() {}

    float AttackInterval() const;
    void SwitchSfx();
    int CurrentAmmunition() const { return ammunitionCurrent; }
    GunMech CurrentMech() const { return currentMech; }

protected:
    void SetAmmunition(int value);  // stores and announces the magazine count
};

}  // namespace Orvan::Kel::FPS
