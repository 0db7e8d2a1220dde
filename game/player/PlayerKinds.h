#pragma once

// Makes the player's data kinds (MovementSetting, InputLayout) known to the asset database; call before loading.
void RegisterPlayerKinds();
