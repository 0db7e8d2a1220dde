#pragma once

// The weapon record kinds the data assets may name; before the data assets load.
void RegisterWeaponKinds();
