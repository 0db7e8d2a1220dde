#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/services/NamedRef.h"
#include "game/characters/Controller.h"
#include "game/motion/MotionInputs.h"
#include "game/player/InputData.h"
#include "game/weapons/WeaponHolder.h"
#include "game/weapons/WeaponSlot.h"

class SoundHandler;

namespace eng {
class Animator;
class AudioClip;
class Rigidbody;
}  // namespace eng

namespace Orvan::Kel::Monet {
class GameConfig;
class GunData;
}

namespace Orvan::Kel::FPS {

class AnimControl;
class Inventory;
class MovementComponent;
class Weapon;

// The humanoid that walks, flies the jet pack and carries weapons: it switches them through the
// holster animation, paces attacks, runs reloads, inspections and grenade throws. It decides
// nothing itself: every action is started by its owner (the player controller).
//
// Each action flag is raised when its animation starts and lowered by that animation's end
// event. Anything that resets the animator (hiding, a weapon's own animation set) takes the
// event with it, so those paths lower the flags themselves.
class HumanController : public Controller, public WeaponHolder, public MotionInputs {
public:
    eng::Ref<MovementComponent> movement;
    eng::Ref<AnimControl> animationController;
    eng::Ref<Inventory> inventory;
    std::vector<WeaponSlot> weaponSlots;  // the weapon bar, each naming an inventory index
    eng::Ref<Weapon> equippedWeapon;
    eng::Ref<eng::Transform> camTrans;  // the first-person camera anchor
    eng::Ref<eng::Transform> grenadeSpawnPoint;
    const Monet::GameConfig* config = nullptr;  // jet-pack tuning
    eng::Event<Weapon*> onEquipped;  // after a switch
    eng::Event<float> onJetEnergyChange;  // energy as a fraction of the maximum
    eng::Ref<SoundHandler> soundHandler;
    // Found by name on first use, so a scene does not wait for the clips to be made.
    std::vector<eng::NamedRef<eng::AudioClip>> footStepClips;  // taken in turn
    eng::NamedRef<eng::AudioClip> jumpClip;
    eng::NamedRef<eng::AudioClip> landingClip;
    int footStepCount = 0;

    int shotsFired = 0;  // since the fire control went down; also picks the melee swing
    float amingSpeedMultiplier = 1;
    float lastShotTime = -9999;
    float blendTime = 0.15f;  // of melee swings
    bool aiming = false;
    bool wasAiming = false;
    float aimingAlpha = 0;
    bool holstered = false;
    bool holstering = false;
    bool reloading = false;
    bool inspecting = false;
    bool throwingGrenade = false;
    int grenadesThrown = 0;
    eng::Ref<eng::Rigidbody> dragRb;       // what the gravity gun carries
    eng::Ref<eng::Transform> dragPoint;    // the point it rides on

    eng::Transform* cameraTrans() const { return camTrans.get(); }

    InputData* GetInputData() const { return inputData_; }
    // Whoever writes the input (the player's touch controls) hands its record over once.
    void SetInputData(InputData* data) { inputData_ = data ? data : &ownInput_; }
    eng::Animator* CharacterAnimator() const;

    // Position in `weaponSlots` of the slot showing the weapon in hand, or -1.
    int EquippedSlot() const;
    bool IsHolstered() const { return holstered; }
    bool IsReloading() const { return reloading; }
    bool IsAming() const { return aiming; }
    bool IsInspecting() const { return inspecting; }
    bool IsThrowingGrenade() const { return throwingGrenade; }

    virtual float JetEnergy() const { return jetEnergy_; }
    virtual void SetJetEnergy(float value);
    virtual bool CanJetPack();
    virtual void JetPack() {}
    float MaxJetEnergy() const;

    // Ignored for an index outside the inventory, the weapon in hand, or during a switch.
    virtual void Equip(int index);
    virtual void OnWeaponChange(Weapon* weapon);
    void ReplaceWeapon(int index, WeaponSlot& slot);
    WeaponSlot* GetReplacableWeaponSlot();
    std::vector<WeaponSlot*> GetReplacableWeaponSlots();
    // Re-binds every slot to the button it has; guns come back full.
    void SetUpSlots();

    virtual void Attack();
    virtual void OnAttack();
    virtual void Reload();
    virtual bool CanReload() const;
    virtual void Inspect();
    virtual void TryThrowGrenade();
    bool CanThrowGrenade() const { return !reloading && !throwingGrenade; }
    virtual void Special();
    virtual void CancelSpecial();
    virtual bool CanAim() const { return !holstered && !inspecting && !holstering; }
    bool CanAttack() const { return !inspecting && !reloading && !interacting; }

    virtual void Teleport(eng::Vector3 pos);
    virtual void Hide();
    virtual void Show();
    virtual void Look(eng::Quaternion rotation);

    // Reached from the arms' animation events.
    virtual void OnGrenade();
    virtual void AnimationEndedReload();
    virtual void FillAmmunition(int amount);
    virtual void AnimationEndedInspect() { inspecting = false; }
    virtual void AnimationEndedGrenadeThrow() { throwingGrenade = false; }
    virtual void AnimationEndedHolster();
    virtual void AnimationEndedAttack();
    void OnAttackEvent();
    virtual void EjectCasing();
    void TakeMagazine();

    void OnFootStep();
    void OnJump();
    void OnLanding();

    void Awake() override;
    void Dead() override;
    int MeleeWeaponDamage() const override;
    std::optional<int> HeldWeaponDamage() const override;

    Entity* HolderEntity() const override;
    eng::Transform* AimTransform() const override { return camTrans.get(); }
    void SetCarried(eng::Rigidbody* body, eng::Transform* carryPoint) override;
    eng::Rigidbody* DragRB() const { return dragRb.get(); }

    // What the camera and weapon motions read: guns bring recoil and a held pose.
    const RecoilData* HeldRecoil(MotionType motionType) const override;
    bool HeldHardRecoil() const override;
    int ShotsFired() const override { return shotsFired; }
    bool IsAiming() const override { return aiming; }
    HeldItemPose HeldPose() const override;
    eng::Vector2 LookDelta() const override { return inputData_->axisLook; }
    eng::Vector2 MoveAxis() const override { return inputData_->axisMove; }

protected:
    // Lowers every action flag whose end event an animator reset has taken away, and gives the
    // reset animator the held weapon's overlay weight again.
    void ClearActions();

private:
    eng::Routine DoEquip(int index);
    void SetHolstered(bool value);
    void ThrowGrenade();
    void Play(const eng::NamedRef<eng::AudioClip>& clip, float volume);
    const Monet::GunData* HeldGunData() const;  // null unless a gun is in hand

    InputData ownInput_;
    InputData* inputData_ = &ownInput_;
    float jetEnergy_ = 0;
    eng::RoutineHandle equipRoutine_;
    int pendingEquip_ = -1;       // a switch under way, restarted if hiding cut it short
    bool grenadeReleased_ = false;  // the release event plays on both arms' layers
};

}  // namespace Orvan::Kel::FPS
