// The ad network simulation file: any text either loads or fails with a message, and a failed
// load leaves the simulation as it was.
#include "engine/services/AdSimulation.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::AdSimulation simulation;
    simulation.networkName = "unchanged";
    const auto same = [](const eng::AdSimulation& a, const eng::AdSimulation& b) { return a.networkName == b.networkName; };
    if (fuzz::LoadFile("ad-simulation.conf", fuzz::Text(data, size), eng::AdSimulation::Load, simulation, same))
        for (eng::AdFormat format : {eng::AdFormat::Interstitial, eng::AdFormat::Rewarded, eng::AdFormat::AppOpen})
            simulation.CountdownSeconds(format);
    return 0;
}
