#pragma once

// Templates of the vehicles placed on the maps: "Car".
void RegisterVehicleTemplates();
// `query vehicle`, `query vehicles` and `teleport-player`.
void RegisterVehicleCommands();
