#pragma once

// Templates of the vehicles placed on the maps: "Car", "Helicopter" and "JetFighter".
void RegisterVehicleTemplates();
void RegisterCarTemplate();
void RegisterHelicopterTemplate();
void RegisterJetFighterTemplate();
// `query vehicle`, `query vehicles` and `teleport-player`.
void RegisterVehicleCommands();
