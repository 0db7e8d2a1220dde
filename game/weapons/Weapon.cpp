#include "game/weapons/Weapon.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/audio/SoundHandler.h"

namespace Orvan::Kel::FPS {

// A fire-mode index past the record's list would read outside it on every switch and query;
// the record is authored apart from the weapon, so the pair is checked here, once.
void Weapon::Awake() {
    animator = GetComponent<eng::Animator>();
    if (!soundHandler) soundHandler = GetComponentInChildren<SoundHandler>(true);
    if (!weaponData) return;
    const auto& modes = weaponData->mechList;
    if (currentMechIndex < 0 || currentMechIndex >= static_cast<int>(modes.size())) {
        eng::Log::Warning("weapon ", name(), ": fire mode ", currentMechIndex, " is not in the ",
                          modes.size(), " of its record ", weaponData->title, "; using the first");
        currentMechIndex = 0;
    }
    currentMech = modes.empty() ? GunMech::Single : modes[static_cast<size_t>(currentMechIndex)];
}

void Weapon::SetUp(WeaponHolder* holder, bool isRefresh) {
    owner = holder;
    if (!isRefresh) onAmmunitionChange.Invoke(ammunitionCurrent);
}

void Weapon::SetAmmunition(int value) {
    ammunitionCurrent = value;
    onAmmunitionChange.Invoke(value);
}

void Weapon::Active() { gameObject().SetActive(true); }
void Weapon::Deactive() { gameObject().SetActive(false); }

float Weapon::AttackInterval() const {
    return 1.0f / static_cast<float>(weaponData ? weaponData->fireRate : 1);
}

void Weapon::SwitchSfx() {
    SoundHandler* handler = soundHandler.get();
    if (handler && weaponData && weaponData->switchClip) handler->PlaySFX(weaponData->switchClip.get(), 1);
}

}  // namespace Orvan::Kel::FPS
