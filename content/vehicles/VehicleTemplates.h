#pragma once

// Templates of the vehicles placed on the maps: "Car".
void RegisterVehicleTemplates();
