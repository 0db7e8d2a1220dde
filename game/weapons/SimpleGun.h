#pragma once
#include "game/weapons/SimpleGunData.h"
#include "game/weapons/Weapon.h"

namespace Orvan::Kel::FPS {

// A firearm without scope, casings or fire-mode switching: a magazine and a reserve, one pooled
// round per shot straight along the holder's view, and reloads whole or round by round.
class SimpleGun : public Weapon {
public:
    const Monet::SimpleGunData* Data() const;

    void SetUp(WeaponHolder* holder, bool isRefresh) override;
    void Attack(float spreedMultiplier) override;
    void Reload(std::string_view reloadState) override;
    void FillAmmunition() override;
    void FillAmmunition(int amount) override;
    void ClaimMag(int value) override;
    bool HasAmmounition() const override { return ammunitionCurrent > 0; }
    bool HasMag() const override { return remainingAmmunition > 0; }
    int AmmunitionTotal() const override;

    // A full magazine and the rest of the carried ones in reserve.
    void RefreshAmmo();

private:
    void PlayClip(const eng::NamedRef<eng::AudioClip>& clip, float volume);
};

}  // namespace Orvan::Kel::FPS
