#include "game/player/HumanController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/audio/SoundHandler.h"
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

void HumanController::Play(const eng::NamedRef<eng::AudioClip>& clip, float volume) {
    if (SoundHandler* handler = soundHandler.get(); handler && clip) handler->PlaySFX(clip.get(), volume);
}

void HumanController::OnFootStep() {
    ++footStepCount;
    if (!footStepClips.empty()) Play(footStepClips[static_cast<size_t>(footStepCount) % footStepClips.size()], 0.5f);
}

void HumanController::OnJump() { Play(jumpClip, 0.7f); }
void HumanController::OnLanding() { Play(landingClip, 0.7f); }

void HumanController::Dead() {
    if (MovementComponent* body = movement.get()) body->StopImmediately();
}

}  // namespace Orvan::Kel::FPS
