// The ad settings file: any text either loads or fails with a message, and a failed load leaves
// the settings as they were.
#include <cstdlib>

#include "engine/services/AdSettings.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto file = fuzz::WriteScratch("ad-settings.conf", fuzz::Text(data, size));
    eng::AdSettings settings;
    settings.sdkKey = "unchanged";
    std::string error;
    if (!eng::AdSettings::Load(file, settings, error)) {
        if (error.empty() || settings.sdkKey != "unchanged") std::abort();
        return 0;
    }
    settings.Validate(error);
    return 0;
}
