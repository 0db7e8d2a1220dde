#include "content/vehicles/VehicleTemplates.h"

void RegisterVehicleTemplates() {
    RegisterCarTemplate();
    RegisterHelicopterTemplate();
    RegisterJetFighterTemplate();
    RegisterTankTemplate();
}
