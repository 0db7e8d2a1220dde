#include "game/player/HumanController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/player/MovementComponent.h"
#include "game/catalogue/GameConfig.h"

namespace Orvan::Kel::FPS {

namespace {
const Monet::GameConfig& ConfigOrDefaults(const Monet::GameConfig* config) {
    static const Monet::GameConfig defaults;
    return config ? *config : defaults;
}
}  // namespace

void HumanController::Awake() {
    trans = &transform();
    if (MovementComponent* body = movement.get()) {
        body->onJump.Add(this, [this] { OnJump(); });
        body->onLanding.Add(this, [this] { OnLanding(); });
    }
}

float HumanController::MaxJetEnergy() const { return ConfigOrDefaults(config).maxJetEnergy; }

void HumanController::SetJetEnergy(float value) {
    const float maximum = MaxJetEnergy();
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

void HumanController::Teleport(eng::Vector3 pos) {
    Hide();
    transform().SetPosition(pos);
    Show();
}

void HumanController::Hide() { gameObject().SetActive(false); }
void HumanController::Show() { gameObject().SetActive(true); }
void HumanController::Look(eng::Quaternion rotation) { transform().SetRotation(rotation); }

// The footstep, jump and landing sounds play through the character's sound handler once the
// sound module provides one; until then only the steps are counted.
void HumanController::OnFootStep() { ++footStepCount; }
void HumanController::OnJump() {}
void HumanController::OnLanding() {}

void HumanController::Dead() {
    if (MovementComponent* body = movement.get()) body->StopImmediately();
}

}  // namespace Orvan::Kel::FPS
