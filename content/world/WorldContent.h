#pragma once

// Templates of the traps placed on the maps ("LaserTrap", "SpeedRamp", "SpikeTrap"), what a
// layout may set on them, and `query traps`.
void RegisterTrapTemplates();
void RegisterTrapCommands();
// The portal pair the portal gun places ("Portals"), where a layout puts it at start, and
// `query portals`.
void RegisterPortalTemplates();
void RegisterPortalCommands();
// The see-through pair that stands on a map's ground ("PortalGates"), where a layout puts it.
void RegisterPortalGateTemplates();

// Templates of the pick-ups ("StarPickup", "JetPackPickup", "WeaponPickup" with the weapon it
// holds) and `query pickups`.
void RegisterPickupTemplates();
void RegisterPickupCommands();
