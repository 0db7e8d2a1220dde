#pragma once

// Templates of the vehicles placed on the maps: "Car", "Motorbike", "Helicopter", "JetFighter" and
// "Tank".
void RegisterVehicleTemplates();
void RegisterCarTemplate();
void RegisterMotorbikeTemplate();
void RegisterHelicopterTemplate();
void RegisterJetFighterTemplate();
void RegisterTankTemplate();
// `query vehicle`, `query vehicles` and `teleport-player`.
void RegisterVehicleCommands();
