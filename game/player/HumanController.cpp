/*
 * Runs what a humanoid does with its weapons, grenades, jet pack and body. A request such as
 * Reload, Equip or ThrowGrenade sets a state flag and starts an animation; the clip's events then
 * call methods such as AnimationEndedReload, AnimationEndedHolster and OnGrenade, which do the
 * work or clear the flag. Weapon changes arrive from Inventory through OnWeaponChange, which sets
 * the equippedWeapon that attacks, reloads and damage queries read. A clip cut short may never
 * send its closing event, so ClearActions resets the flags, and Show calls it before taking up a
 * pending switch.
 */
#include "game/player/HumanController.h"

#include "game/weapons/GunData.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/audio/SoundHandler.h"
#include "game/catalogue/GameConfig.h"
#include "game/catalogue/ProjectileData.h"
#include "game/characters/AnimControl.h"
#include "game/characters/AnimHash.h"
#include "game/characters/Entity.h"
#include "game/player/MovementComponent.h"
#include "game/sandbox/ProjectilePooling.h"
#include "game/weapons/GunData.h"
#include "game/motion/ItemOffsetData.h"
#include "game/weapons/Gun.h"
#include "game/weapons/Inventory.h"
#include "game/weapons/ItemDataManager.h"
#include "game/weapons/Scope.h"
#include "game/weapons/Projectile.h"
#include "game/weapons/Weapon.h"

namespace Orvan::Kel::FPS {

namespace {
// The defaults are static, so the returned reference stays valid when no config is set.
const Monet::GameConfig& ConfigOrDefaults(const Monet::GameConfig* config) {
    static const Monet::GameConfig defaults;
    return config ? *config : defaults;
}
constexpr int GRENADE_PROJECTILE = 0;
}  // namespace

void HumanController::Awake() {
    if (Inventory* own = inventory.get()) {
        own->controller = this;
        // Subscribed before Init, so a weapon change raised during Init already reaches this
        // controller.
        own->onWeaponChange.Add(this, [this](Weapon* weapon) { OnWeaponChange(weapon); });
        own->Init();
    }
    trans = &transform();
    if (MovementComponent* body = movement.get()) {
        body->onJump.Add(this, [this] { OnJump(); });
        body->onLanding.Add(this, [this] { OnLanding(); });
    }
}

eng::Animator* HumanController::CharacterAnimator() const {
    const AnimControl* control = animationController.get();
    return control ? control->animator.get() : nullptr;
}

Entity* HumanController::HolderEntity() const { return entity.get(); }

void HumanController::SetCarried(eng::Rigidbody* body, eng::Transform* carryPoint) {
    dragRb = body;
    dragPoint = carryPoint;
}

// ---- jet pack ----

float HumanController::MaxJetEnergy() const { return ConfigOrDefaults(config).maxJetEnergy; }

void HumanController::SetJetEnergy(float value) {
    const float maximum = MaxJetEnergy();
    // Listeners get a fraction, not the raw energy: 50 of 200 is sent as 0.25. A maximum of zero
    // sends 0 instead of dividing by it.
    onJetEnergyChange.Invoke(maximum > 0 ? value / maximum : 0);
    jetEnergy_ = value;
}

// Spends one frame's energy on every call that finds some left, so the last call may take it
// below zero.
bool HumanController::CanJetPack() {
    const float energy = JetEnergy();
    if (energy > 0) SetJetEnergy(energy - ConfigOrDefaults(config).jetEnergyCPF);
    return energy > 0;
}

// ---- weapons ----

int HumanController::EquippedSlot() const {
    // The result is a position in weaponSlots, not an inventory index; -1 means no inventory or no
    // slot that holds the equipped index.
    const Inventory* own = inventory.get();
    if (!own) return -1;
    for (size_t i = 0; i < weaponSlots.size(); ++i)
        if (weaponSlots[i].index == own->EquippedIndex()) return static_cast<int>(i);
    return -1;
}

void HumanController::Equip(int index) {
    const Inventory* own = inventory.get();
    // A switch is refused while another weapon is being put away, so two DoEquip routines never
    // wait on the same holstering flag.
    if (!own || index < 0 || index >= own->Count() || index == own->EquippedIndex() || holstering) return;
    // Remembered until DoEquip is past its wait, so that Show can restart a switch that was
    // interrupted.
    pendingEquip_ = index;
    equipRoutine_ = StartCoroutine(DoEquip(index));
}

eng::Routine HumanController::DoEquip(int index) {
    // A weapon that is already holstered needs no putting away, and no holster event would come to
    // end the wait.
    if (!holstered) {
        holstering = true;
        SetHolstered(true);
        // AnimationEndedHolster clears the flag when the clip's event arrives, and only then does
        // the routine go on. ClearActions clears it too, but stops the routine first.
        eng::WaitWhile putAway{[this] { return holstering; }};
        co_await putAway;
    }
    SetHolstered(false);
    if (eng::Animator* animator = CharacterAnimator())
        animator->Play("Unholster", animationController->layerHolster, 0);
    pendingEquip_ = -1;
    if (Inventory* own = inventory.get()) own->Equip(index);
    onEquipped.Invoke(equippedWeapon.get());
}

void HumanController::SetHolstered(bool value) {
    holstered = value;
    if (eng::Animator* animator = CharacterAnimator()) animator->SetBool(AnimHash::Holstered, value);
}

// The new weapon's animation set restarts every layer, so a reload or inspection of the old one
// would never see its end.
void HumanController::OnWeaponChange(Weapon* weapon) {
    equippedWeapon = weapon;
    reloading = inspecting = false;
    AnimControl* control = animationController.get();
    if (control && weapon && weapon->weaponData) control->OverlayWeight(weapon->weaponData->overlayWeight);
    eng::Animator* animator = CharacterAnimator();
    if (animator && weapon && weapon->characterAnimController) {
        animator->SetRuntimeAnimatorController(weapon->characterAnimController);
        // Cleared after the new controller is in place, so its parameter agrees with the reloading
        // flag reset above.
        animator->SetBool(AnimHash::Reloading, false);
    }
}

void HumanController::ReplaceWeapon(int index, WeaponSlot& slot) {
    Inventory* own = inventory.get();
    if (!own) return;
    slot.Replace(index, *own);
    if (index == own->EquippedIndex()) {
        // Equip refuses the index that is already equipped, so a replacement in the hand is set up
        // directly.
        if (Weapon* weapon = equippedWeapon.get()) weapon->SetUp(this, true);
    } else {
        Equip(index);
    }
}

WeaponSlot* HumanController::GetReplacableWeaponSlot() {
    for (WeaponSlot& slot : weaponSlots)
        if (slot.canReplace) return &slot;
    return nullptr;
}

std::vector<WeaponSlot*> HumanController::GetReplacableWeaponSlots() {
    std::vector<WeaponSlot*> found;
    for (WeaponSlot& slot : weaponSlots)
        if (slot.canReplace) found.push_back(&slot);
    return found;
}

void HumanController::SetUpSlots() {
    Inventory* own = inventory.get();
    if (!own) return;
    for (WeaponSlot& slot : weaponSlots) slot.SetUp(*own, slot.slotUI.get());
}

// ---- attacks and reloads ----

void HumanController::Attack() {
    const Weapon* weapon = equippedWeapon.get();
    if (!weapon || !CanAttack()) return;
    // Automatic weapons do not fire from this call; it only starts the shot count of a new burst
    // at zero.
    if (weapon->CurrentMech() == GunMech::Auto) {
        shotsFired = 0;  // held fire repeats from the owner's frame
        return;
    }
    if (eng::Time::time() - lastShotTime > weapon->AttackInterval()) OnAttack();
}

void HumanController::OnAttack() {
    Weapon* weapon = equippedWeapon.get();
    if (!weapon) return;
    // An empty weapon leaves before the count and the time change, so a dry pull does not delay
    // the next shot.
    if (!weapon->HasAmmounition()) {
        eng::Log::Info("tach tach");
        return;
    }
    ++shotsFired;
    lastShotTime = eng::Time::time();
    weapon->Attack(aiming ? 0.0f : 1.0f);
    eng::Animator* animator = CharacterAnimator();
    if (!animator) return;
    const int overlay = animationController->layerOverlay;
    // Melee blows alternate by the count just raised: from zero, the first plays "Attack 1" and
    // the second "Attack 0".
    if (weapon->weaponData && weapon->weaponData->isMelee)
        animator->CrossFade(shotsFired % 2 == 0 ? "Attack 0" : "Attack 1", blendTime, overlay);
    else
        animator->CrossFade("Fire", 0.05f, overlay);
}

// A reload needs spare rounds and a magazine that is not full: 30 of 30 is refused, 29 of 30 is
// allowed if any rounds remain. A grenade throw blocks it as well.
bool HumanController::CanReload() const {
    const Weapon* weapon = equippedWeapon.get();
    return weapon && !reloading && !throwingGrenade && weapon->AmmounitionRemaining() > 0 &&
           weapon->CurrentAmmunition() != weapon->AmmunitionTotal();
}

void HumanController::Reload() {
    if (!CanReload()) return;
    Weapon* weapon = equippedWeapon.get();
    reloading = true;
    // A cycled reload takes precedence whatever is loaded. Otherwise 5 rounds left choose "Reload"
    // and 0 choose "Reload Empty". The arms and the weapon get the same state name, so their clips
    // match.
    const char* state = weapon->HasCycledReload() ? "Reload Open" : weapon->CurrentAmmunition() > 0 ? "Reload" : "Reload Empty";
    if (AnimControl* control = animationController.get()) control->Reload(state);
    weapon->Reload(state);
}

void HumanController::AnimationEndedReload() {
    // Fill events during the clip may already have brought the count to the total; then nothing is
    // added here.
    if (Weapon* weapon = equippedWeapon.get(); weapon && weapon->CurrentAmmunition() != weapon->AmmunitionTotal())
        weapon->FillAmmunition();
    reloading = false;
}

void HumanController::FillAmmunition(int amount) {
    if (Weapon* weapon = equippedWeapon.get()) weapon->FillAmmunition(amount);
}

void HumanController::Inspect() {
    inspecting = true;
    if (AnimControl* control = animationController.get()) control->Inspect();
}

// The Special flag stays set on the animator until CancelSpecial clears it.
void HumanController::Special() {
    Weapon* weapon = equippedWeapon.get();
    if (!weapon) return;
    if (eng::Animator* animator = CharacterAnimator()) {
        animator->SetBool(AnimHash::Special, true);
        animator->CrossFade("Special", 0.05f, animationController->layerOverlay);
    }
    weapon->Special();
}

void HumanController::CancelSpecial() {
    Weapon* weapon = equippedWeapon.get();
    if (!weapon) return;
    weapon->CancelSpecial();
    if (eng::Animator* animator = CharacterAnimator()) animator->SetBool(AnimHash::Special, false);
}

// Ends the wait in DoEquip. The equipped weapon is still the old one here, because Inventory
// switches only after that wait.
void HumanController::AnimationEndedHolster() {
    holstering = false;
    if (Weapon* weapon = equippedWeapon.get()) weapon->SwitchSfx();
}

void HumanController::AnimationEndedAttack() {
    if (Weapon* weapon = equippedWeapon.get()) weapon->EndAttack();
}

void HumanController::OnAttackEvent() {
    if (Weapon* weapon = equippedWeapon.get()) weapon->CheckAttack();
}

void HumanController::EjectCasing() {
    if (Weapon* weapon = equippedWeapon.get()) weapon->EjectCasing();
}

void HumanController::TakeMagazine() {
    if (Weapon* weapon = equippedWeapon.get()) weapon->TakeMagazine();
}

// ---- grenades ----

void HumanController::TryThrowGrenade() {
    if (CanThrowGrenade()) ThrowGrenade();
}

void HumanController::ThrowGrenade() {
    throwingGrenade = true;
    grenadeReleased_ = false;
    eng::Animator* animator = CharacterAnimator();
    if (!animator) return;
    // The throw plays on both arm layers, so each needs its own cross-fade.
    animator->CrossFade("Grenade Throw", 0.15f, animator->GetLayerIndex(AnimNames::LAYER_ARM_LEFT));
    animator->CrossFade("Grenade Throw", 0.15f, animator->GetLayerIndex(AnimNames::LAYER_ARM_RIGHT));
}

void HumanController::OnGrenade() {
    // Only the first event of a throw releases a grenade. The mark is set before the pool is
    // asked, so a throw that finds no grenade is spent too.
    if (!throwingGrenade || grenadeReleased_) return;
    grenadeReleased_ = true;
    ProjectilePooling* pool = ProjectilePooling::instance.get();
    Projectile* grenade = pool ? pool->Get(GRENADE_PROJECTILE) : nullptr;
    const eng::Transform* from = grenadeSpawnPoint.get();
    if (!grenade || !from) return;
    ++grenadesThrown;
    const eng::Camera* view = eng::Camera::main();
    // Without a main camera the direction is zero, and the grenade starts with no speed of its
    // own.
    const eng::Vector3 forward = view ? view->transform().forward().normalized() : eng::Vector3::zero;
    const float speed = grenade->projectileData ? grenade->projectileData->speed : 0.0f;
    grenade->SetUp(from->position(), entity.get());
    grenade->Launch(forward * speed);
}

// ---- body ----

void HumanController::ClearActions() {
    // Stopped before holstering is cleared, or the waiting routine could resume and finish the
    // switch.
    if (equipRoutine_) StopCoroutine(equipRoutine_);
    equipRoutine_ = {};
    holstering = reloading = inspecting = throwingGrenade = false;
    SetHolstered(false);
    Weapon* weapon = equippedWeapon.get();
    if (eng::Animator* animator = CharacterAnimator()) animator->SetBool(AnimHash::Reloading, false);
    if (weapon && weapon->animator) weapon->animator->SetBool(AnimHash::Reloading, false);
    AnimControl* control = animationController.get();
    if (control && weapon && weapon->weaponData) control->OverlayWeight(weapon->weaponData->overlayWeight);
}

// The move happens while the object is inactive, and Show then clears running actions, so a
// teleport also breaks off a reload or a throw.
void HumanController::Teleport(eng::Vector3 pos) {
    Hide();
    transform().SetPosition(pos);
    Show();
}

void HumanController::Hide() { gameObject().SetActive(false); }

// Showing again restarts the animator, and a switch that hiding cut short is taken up again.
void HumanController::Show() {
    gameObject().SetActive(true);
    const int pending = pendingEquip_;
    // Must come before Equip, which refuses while holstering is still set.
    ClearActions();
    if (pending >= 0) Equip(pending);
}

void HumanController::Look(eng::Quaternion rotation) { transform().SetRotation(rotation); }

void HumanController::Play(const eng::NamedRef<eng::AudioClip>& clip, float volume) {
    if (SoundHandler* handler = soundHandler.get(); handler && clip) handler->PlaySFX(clip.get(), volume);
}

void HumanController::OnFootStep() {
    ++footStepCount;
    // The count is raised first, so three clips play in the order 1, 2, 0. An empty list would
    // make the remainder divide by zero, hence the test.
    if (!footStepClips.empty()) Play(footStepClips[static_cast<size_t>(footStepCount) % footStepClips.size()], 0.5f);
}

void HumanController::OnJump() { Play(jumpClip, 0.7f); }
void HumanController::OnLanding() { Play(landingClip, 0.7f); }

void HumanController::Dead() {
    if (MovementComponent* body = movement.get()) body->StopImmediately();
    if (eng::Animator* animator = CharacterAnimator()) animator->SetBool(AnimHash::IsDead, true);
}

// Zero covers an empty hand, missing data and every weapon that is not melee.
int HumanController::MeleeWeaponDamage() const {
    const Weapon* weapon = equippedWeapon.get();
    return weapon && weapon->weaponData && weapon->weaponData->isMelee ? weapon->weaponData->dmg : 0;
}

// An empty result means there is no weapon or no data, which callers can tell apart from a weapon
// whose damage is 0.
std::optional<int> HumanController::HeldWeaponDamage() const {
    const Weapon* weapon = equippedWeapon.get();
    if (!weapon || !weapon->weaponData) return std::nullopt;
    return weapon->weaponData->dmg;
}

const Monet::GunData* HumanController::HeldGunData() const {
    const Weapon* weapon = equippedWeapon.get();
    // The cast gives null both for data of another kind and for a weapon without data, so callers
    // need one check only.
    return weapon ? dynamic_cast<const Monet::GunData*>(weapon->weaponData) : nullptr;
}

const RecoilData* HumanController::HeldRecoil(MotionType motionType) const {
    const Monet::GunData* data = HeldGunData();
    if (!data) return nullptr;
    return motionType == MotionType::Camera ? data->RecoilDataCamera() : data->RecoilData();
}

// The pose offsets need the weapon's offset data and a sight to aim along; the feel does not. A
// weapon in hand without them is held at rest: were it given none, it would keep the pose of the
// weapon held before it.
HeldItemPose HumanController::HeldPose() const {
    // Static because the returned pose keeps its address after this method ends.
    static const ItemOffsetData REST;
    const Weapon* weapon = equippedWeapon.get();
    if (!weapon) return {};
    HeldItemPose pose{&REST};
    const ItemDataManager* hold = weapon->GetComponent<ItemDataManager>();
    if (!hold) return pose;
    // Set before the sight is looked at, so a weapon without a scope still gets its feel while its
    // offsets stay at rest.
    pose.feel = hold->feelPreset;
    const auto* gun = dynamic_cast<const Gun*>(weapon);
    if (const Scope* sight = gun ? gun->scope.get() : nullptr; sight && hold->itemOffsetData) {
        pose.offsets = hold->itemOffsetData;
        pose.scopeAimingLocation = sight->GetOffsetAimingLocation();
        pose.scopeAimingRotation = sight->GetOffsetAimingRotation();
    }
    return pose;
}

bool HumanController::HeldHardRecoil() const {
    const Monet::GunData* data = HeldGunData();
    return data && data->isHardRecoil;
}

}  // namespace Orvan::Kel::FPS
