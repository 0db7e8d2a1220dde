// The ad settings file: any text either loads or fails with a message, and a failed load leaves
// the settings as they were.
#include "engine/services/AdSettings.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::AdSettings settings;
    settings.sdkKey = "unchanged";
    const auto same = [](const eng::AdSettings& a, const eng::AdSettings& b) { return a.sdkKey == b.sdkKey; };
    if (fuzz::LoadFile("ad-settings.conf", fuzz::Text(data, size), eng::AdSettings::Load, settings, same)) {
        std::string error;
        settings.Validate(error);
    }
    return 0;
}
