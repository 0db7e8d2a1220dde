/*
 * Registers all five vehicle templates in one call, ending with "Tank".
 */
#include "content/vehicles/VehicleTemplates.h"

void RegisterVehicleTemplates() {
    RegisterCarTemplate();
    RegisterMotorbikeTemplate();
    RegisterHelicopterTemplate();
    RegisterJetFighterTemplate();
    RegisterTankTemplate();
}
