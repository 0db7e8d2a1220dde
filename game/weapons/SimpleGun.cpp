/*
 * Runs a magazine and a reserve for a gun and fires its rounds from the pool. Attack spends a
 * round, then sets up and launches a projectile along the holder's view. Reload only starts the
 * animation; the FillAmmunition calls move the rounds. Magazine changes go through SetAmmunition,
 * so listeners hear of each one.
 */
#include "game/weapons/SimpleGun.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "game/audio/SoundHandler.h"
#include "game/sandbox/ProjectilePooling.h"
#include "game/weapons/Projectile.h"
#include "game/weapons/WeaponHolder.h"

namespace Orvan::Kel::FPS {

namespace {
// Stands in when the weapon has no record or one of another kind, so Data never returns null.
const Monet::SimpleGunData FALLBACK;
}

const Monet::SimpleGunData* SimpleGun::Data() const {
    const auto* data = dynamic_cast<const Monet::SimpleGunData*>(weaponData);
    return data ? data : &FALLBACK;
}

int SimpleGun::AmmunitionTotal() const { return Data()->totalInMag; }

// The magazine count is always announced, so a button bound before the first equip shows it.
void SimpleGun::SetUp(WeaponHolder* holder, bool isRefresh) {
    // Passing false makes the base class announce the count even on a refresh.
    Weapon::SetUp(holder, false);
    if (isRefresh) RefreshAmmo();
}

void SimpleGun::RefreshAmmo() {
    const Monet::SimpleGunData& data = *Data();
    // The magazine is filled first because the reserve is computed from it: 30 rounds times 3
    // magazines, less the 30 loaded, leaves 60.
    SetAmmunition(data.totalInMag);
    remainingAmmunition = data.totalInMag * data.totalMag - ammunitionCurrent;
}

void SimpleGun::Attack(float) {
    const Monet::SimpleGunData& data = *Data();
    if (eng::Animator* own = animator.get()) own->Play("Fire", 0, 0);
    // The count stops at 0, so firing an empty gun never makes it negative. The round is spent
    // even if no projectile can be had below.
    if (!data.infinitiAmmo) SetAmmunition(std::clamp(ammunitionCurrent - 1, 0, data.totalInMag));
    PlayClip(data.shotClip, 0.2f);
    ProjectilePooling* pool = ProjectilePooling::instance.get();
    const eng::Transform* view = owner ? owner->AimTransform() : nullptr;
    Projectile* round = pool && view ? pool->Get(data.projectileID) : nullptr;
    if (!round) return;
    round->SetUp(view->position(), owner->HolderEntity());
    round->Launch(view->forward().normalized() * data.projectileSpeed);
}

void SimpleGun::Reload(std::string_view reloadState) {
    if (eng::Animator* own = animator.get()) {
        own->SetBool("Reloading", true);
        own->Play(reloadState, 0, 0);
    }
}

// Rounds still loaded go back to the pool before the magazine is filled, so none are lost.
void SimpleGun::FillAmmunition() {
    const int amount = Data()->amountOnReload;
    PlayClip(Data()->loadedClip, 1);
    // With 5 loaded, 20 in reserve and a reload of 30, all 25 go in and the reserve is 0. With 40
    // in reserve the sum is 45, so 30 go in and 15 remain.
    const int pool = remainingAmmunition + ammunitionCurrent;
    if (pool <= amount) {
        remainingAmmunition = 0;
        SetAmmunition(pool);
    } else {
        remainingAmmunition = pool - amount;
        SetAmmunition(amount);
    }
}

void SimpleGun::FillAmmunition(int amount) {
    PlayClip(Data()->loadinClip, 1);
    // The reserve limits what goes in: asking for 2 with 1 left loads 1.
    const int taken = std::min(amount, remainingAmmunition);
    remainingAmmunition -= taken;
    SetAmmunition(ammunitionCurrent + taken);
}

void SimpleGun::ClaimMag(int value) { remainingAmmunition += value * Data()->totalInMag; }

void SimpleGun::PlayClip(const eng::NamedRef<eng::AudioClip>& clip, float volume) {
    if (SoundHandler* handler = soundHandler.get(); handler && clip) handler->PlaySFX(clip.get(), volume);
}

}  // namespace Orvan::Kel::FPS
