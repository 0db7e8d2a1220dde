/*
 * Registers the vehicle templates through one function per vehicle, and separately reads the
 * tuning records of the car, motorbike, helicopter and jet fighter, throwing an asset error when a
 * record's gear list is empty.
 */
#include "content/vehicles/VehicleTemplates.h"

#include "content/vehicles/VehicleParts.h"
#include "engine/services/AssetSchema.h"

namespace {

// A drivetrain with no gear has no ratio to turn the wheels by.
template <class T>
void CheckTuning(std::string_view vehicle) {
    const T& tuning = Tuning<T>(vehicle);
    // Tuning types without a gearRatios member drop this branch at compile time, so for them the
    // lookup above is the whole check.
    if constexpr (requires { tuning.gearRatios; })
        if (tuning.gearRatios.empty())
            throw eng::AssetError(std::string(eng::AssetDatabase::Shared().FileOf(tuning.assetName())),
                                  "/" + eng::AssetReader::PointerToken(tuning.assetName()) + "/gearRatios",
                                  "expected a list of one or more gear ratios, found []");
}

}  // namespace

void RegisterVehicleTemplates() {
    RegisterCarTemplate();
    RegisterMotorbikeTemplate();
    RegisterHelicopterTemplate();
    RegisterJetFighterTemplate();
    RegisterTankTemplate();
}

void CheckVehicleTunings() {
    CheckTuning<CarTuning>("Car");
    CheckTuning<MotorbikeTuning>("Motorbike");
    CheckTuning<HelicopterTuning>("Helicopter");
    CheckTuning<JetFighterTuning>("JetFighter");
}
