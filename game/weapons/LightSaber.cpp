/*
 * Adds the blade's ribbon and a looping hum to the melee swing. CheckAttack shows the ribbon and
 * EndAttack hides it, each after the base has done its part, while LateUpdate and OnDisable start
 * and stop the hum.
 */
#include "game/weapons/LightSaber.h"

#include "game/audio/SoundHandler.h"
#include "game/weapons/LightSaberBlade.h"

namespace Orvan::Kel::FPS {

void LightSaber::CheckAttack() {
    MeleeWeapon::CheckAttack();
    if (LightSaberBlade* blade = lightSaberBlade.get()) {
        blade->ShowGlow(false);
        blade->ShowTrail(true);
    }
}

void LightSaber::EndAttack() {
    MeleeWeapon::EndAttack();
    if (LightSaberBlade* blade = lightSaberBlade.get()) {
        blade->ShowGlow(true);
        blade->ShowTrail(false);
    }
}

void LightSaber::LateUpdate() {
    MeleeWeapon::LateUpdate();
    // This runs every frame, so the flag keeps the loop from being restarted.
    if (humming_) return;
    humming_ = true;
    if (SoundHandler* sound = soundHandler.get(); sound && humClip) sound->PlayLoop(humClip.get(), 0.5f);
}

void LightSaber::OnDisable() {
    MeleeWeapon::OnDisable();
    if (!humming_) return;
    humming_ = false;
    if (SoundHandler* sound = soundHandler.get()) sound->StopLoop();
}

}  // namespace Orvan::Kel::FPS
