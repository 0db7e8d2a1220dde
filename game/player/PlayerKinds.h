#pragma once

// Makes the player's data kinds (MovementSetting) known to the asset database; call before loading.
void RegisterPlayerKinds();
