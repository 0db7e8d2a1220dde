#pragma once
#include "engine/core/Template.h"
#include "game/weapons/GunData.h"
#include "game/weapons/Weapon.h"

namespace eng {
class ParticleSystem;
class Transform;
}  // namespace eng

namespace Orvan::Kel::FPS {

class Scope;

// Every firearm: a magazine and a reserve, one pooled round per shot straight along the
// holder's view, fire modes from its record, reloads whole or round by round, a spent case out
// of the ejection socket and a muzzle flash. Each effect is skipped when the gun has none.
class Gun : public Weapon {
public:
    eng::TemplateRef casePref;               // the spent case
    eng::Ref<eng::Transform> socketEjection;  // where cases appear
    eng::Ref<eng::ParticleSystem> muzzleEffect;
    eng::Ref<Scope> scope;                    // found among the children when there is one

    const Monet::GunData* Data() const;

    void Awake() override;
    void SetUp(WeaponHolder* holder, bool isRefresh) override;
    void Attack(float spreedMultiplier) override;
    void Reload(std::string_view reloadState) override;
    void SwitchMech() override;
    void FillAmmunition() override;
    void FillAmmunition(int amount) override;
    void ClaimMag(int value) override;
    bool IsAutoReload() const override { return Data()->autoReload; }
    bool HasAmmounition() const override { return ammunitionCurrent > 0; }
    bool HasMag() const override { return remainingAmmunition > 0; }
    int AmmunitionTotal() const override { return Data()->totalInMag; }
    float GetFieldOfViewMultiplierAim() const override;
    float GetFieldOfViewMultiplierAimWeapon() const override;
    float GetMouseSensitivityAim() const override;
    void OnAim() override;
    void OnAimStop() override;
    void EjectCasing() override;
    void TakeMagazine() override;

    // A full magazine and the rest of the carried ones in reserve.
    void RefreshAmmo();
    bool IsFull() const { return ammunitionCurrent == Data()->totalInMag; }
    void SetSlideBack(bool back);

protected:
    // The parts every shot shares: the weapon's "Fire", a round spent unless rounds are endless,
    // and the flash with the shot's sound.
    void PlayFire();
    void SpendRound();
    void ShowShot();
    void PlayClip(const eng::NamedRef<eng::AudioClip>& clip, float volume);
};

}  // namespace Orvan::Kel::FPS
