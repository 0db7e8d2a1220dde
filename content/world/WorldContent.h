#pragma once

// Templates of the traps placed on the maps ("LaserTrap", "SpeedRamp", "SpikeTrap"), what a
// layout may set on them, and `query traps`.
void RegisterTrapTemplates();
void RegisterTrapCommands();
