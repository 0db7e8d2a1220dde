/*
 * Fires, feeds and reloads a gun from the figures in its data record. A shot plays the animation,
 * spends a round, sends a pooled projectile along the holder's view, then shows the flash with its
 * sound; the laser and electric guns reuse these steps around their own way of hitting. Shots and
 * reloads move rounds between two counts, the magazine and the reserve. Loaded rounds change
 * through SetAmmunition, while the reserve is written directly.
 */
#include "game/weapons/Gun.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/SoundHandler.h"
#include "game/weapons/Casing.h"
#include "game/weapons/Projectile.h"
#include "game/weapons/Scope.h"
#include "game/weapons/WeaponHolder.h"

namespace Orvan::Kel::FPS {

namespace {
// Stands in when a weapon has no gun record, so Data() never returns null and its callers use the
// result unchecked.
const Monet::GunData FALLBACK;
}

const Monet::GunData* Gun::Data() const {
    const auto* data = dynamic_cast<const Monet::GunData*>(weaponData);
    return data ? data : &FALLBACK;
}

void Gun::Awake() {
    Weapon::Awake();
    // A scope already assigned is kept; otherwise the search takes in inactive children too.
    if (!scope) scope = GetComponentInChildren<Scope>(true);
}

// The magazine count is always announced, so a button bound before the first equip shows it.
void Gun::SetUp(WeaponHolder* holder, bool isRefresh) {
    // The base gets false whatever the caller asked, because the refill is done here from the
    // gun's own record.
    Weapon::SetUp(holder, false);
    if (isRefresh) RefreshAmmo();
}

void Gun::RefreshAmmo() {
    const Monet::GunData& data = *Data();
    SetAmmunition(data.totalInMag);
    // Needs the magazine filled first, as the loaded rounds are taken off the total: 30 a magazine
    // and 3 magazines leave 90 - 30 = 60 in reserve.
    remainingAmmunition = data.totalInMag * data.totalMag - ammunitionCurrent;
}

void Gun::Attack(float) {
    const Monet::GunData& data = *Data();
    PlayFire();
    SpendRound();
    // With no owner or view no projectile leaves, yet the round is still spent and the flash
    // shown.
    if (const eng::Transform* view = owner ? owner->AimTransform() : nullptr) {
        Projectile::Fire(data.projectileID, view->position(), view->forward().normalized() * data.projectileSpeed,
                         owner->HolderEntity());
    }
    ShowShot();
}

void Gun::PlayFire() {
    if (eng::Animator* own = animator.get()) own->Play("Fire", 0, 0);
}

void Gun::SpendRound() {
    const Monet::GunData& data = *Data();
    // The clamp keeps an empty magazine at 0 instead of letting it go negative.
    if (!data.infinitiAmmo) SetAmmunition(std::clamp(ammunitionCurrent - 1, 0, data.totalInMag));
}

void Gun::ShowShot() {
    if (eng::ParticleSystem* flash = muzzleEffect.get()) flash->Play();
    PlayClip(Data()->shotClip, 0.2f);
}

void Gun::SwitchMech() {
    const auto& modes = Data()->mechList;
    if (modes.empty()) return;
    // Wraps to the first mode after the last: with three modes, index 2 goes to 0.
    currentMechIndex = (currentMechIndex + 1) % static_cast<int>(modes.size());
    currentMech = modes[static_cast<size_t>(currentMechIndex)];
}

void Gun::Reload(std::string_view reloadState) {
    eng::Log::Write(eng::LogLevel::Info, "reloading");
    if (eng::Animator* own = animator.get()) {
        own->SetBool("Reloading", true);
        own->Play(reloadState, 0, 0);
    }
}

// Rounds still loaded go back to the pool before the magazine is filled, so none are lost.
void Gun::FillAmmunition() {
    const int amount = Data()->amountOnReload;
    PlayClip(Data()->loadedClip, 1);
    const int pool = remainingAmmunition + ammunitionCurrent;
    // With 12 loaded, 60 in reserve and 30 a reload, the pool of 72 leaves 42 behind and 30
    // loaded. With 5 and 10, all 15 go in and the reserve is empty.
    if (pool <= amount) {
        remainingAmmunition = 0;
        SetAmmunition(pool);
    } else {
        remainingAmmunition = pool - amount;
        SetAmmunition(amount);
    }
}

void Gun::FillAmmunition(int amount) {
    PlayClip(Data()->loadinClip, 1);
    // Takes no more than the reserve holds: asked for 5 with 3 left, it loads 3.
    const int taken = std::min(amount, remainingAmmunition);
    remainingAmmunition -= taken;
    SetAmmunition(ammunitionCurrent + taken);
}

// The value counts magazines, not rounds: 2 of them at 30 add 60 to the reserve.
void Gun::ClaimMag(int value) { remainingAmmunition += value * Data()->totalInMag; }

void Gun::SetSlideBack(bool back) {
    if (eng::Animator* own = animator.get()) own->SetBool("Slide Back", back);
}

void Gun::TakeMagazine() { PlayClip(Data()->loadoutClip, 1); }

void Gun::EjectCasing() {
    const eng::Transform* socket = socketEjection.get();
    if (const eng::Template* temp = casePref.get(); temp && socket)
        Casing::Throw(*temp, socket->position(), socket->rotation());
}

float Gun::GetFieldOfViewMultiplierAim() const {
    // A scope's own figures replace the weapon's while there is one; the two getters below choose
    // the same way.
    const Scope* lens = scope.get();
    return lens ? lens->GetFieldOfViewMultiplierAim() : Weapon::GetFieldOfViewMultiplierAim();
}

float Gun::GetFieldOfViewMultiplierAimWeapon() const {
    const Scope* lens = scope.get();
    return lens ? lens->GetFieldOfViewMultiplierAimWeapon() : Weapon::GetFieldOfViewMultiplierAimWeapon();
}

float Gun::GetMouseSensitivityAim() const {
    const Scope* lens = scope.get();
    return lens ? lens->GetMultiplierMouseSensitivity() : Weapon::GetMouseSensitivityAim();
}

void Gun::OnAim() {
    if (Scope* lens = scope.get()) lens->OnAim();
}

void Gun::OnAimStop() {
    if (Scope* lens = scope.get()) lens->OnAimStop();
}

void Gun::PlayClip(const eng::NamedRef<eng::AudioClip>& clip, float volume) {
    if (SoundHandler* handler = soundHandler.get(); handler && clip) handler->PlaySFX(clip.get(), volume);
}

}  // namespace Orvan::Kel::FPS
