#pragma once

// Templates of the vehicles placed on the maps: "Car", "Motorbike", "Helicopter", "JetFighter" and
// "Tank".
void RegisterVehicleTemplates();
void RegisterCarTemplate();
void RegisterMotorbikeTemplate();
void RegisterHelicopterTemplate();
void RegisterJetFighterTemplate();
void RegisterTankTemplate();
// Every tuned vehicle's record is loaded (content/data/vehicles/tuning.json) and drivable;
// throws the asset error naming the first that is not, so a vehicle never fails when built.
void CheckVehicleTunings();
// `query vehicle`, `query vehicles` and `teleport-player`.
void RegisterVehicleCommands();
