// The ad network simulation file: any text either loads or fails with a message, and a failed
// load leaves the simulation as it was.
#include <cstdlib>

#include "engine/services/AdSimulation.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = fuzz::WriteScratch("ad-simulation.conf", fuzz::Text(data, size));
    eng::AdSimulation simulation;
    simulation.networkName = "unchanged";
    std::string error;
    if (!eng::AdSimulation::Load(file, simulation, error)) {
        if (error.empty() || simulation.networkName != "unchanged") std::abort();
        return 0;
    }
    for (eng::AdFormat format : {eng::AdFormat::Interstitial, eng::AdFormat::Rewarded, eng::AdFormat::AppOpen})
        simulation.CountdownSeconds(format);
    return 0;
}
