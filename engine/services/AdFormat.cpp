/*
 * Converts ad formats to and from their report names through one shared table.
 */
#include "engine/services/AdFormat.h"

namespace eng {

namespace {
// Indexed by the enum's value, so the order must match AdFormat.
constexpr const char* NAMES[] = {"banner", "interstitial", "rewarded", "app_open"};
}

const char* ToString(AdFormat format) { return NAMES[static_cast<int>(format)]; }

bool ParseAdFormat(const std::string& name, AdFormat& format) {
    for (int i = 0; i < 4; ++i) {
        if (name == NAMES[i]) {
            format = static_cast<AdFormat>(i);
            return true;
        }
    }
    return false;
}

}  // namespace eng
