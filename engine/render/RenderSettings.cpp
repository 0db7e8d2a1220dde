/*
 * Holds the one shared settings object, created with its defaults on first use, and the
 * process-wide quality level.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>

namespace eng {
namespace {
int qualityLevel = 1;
} // namespace

RenderSettings& RenderSettings::current() {
    static RenderSettings settings;
    return settings;
}

int QualitySettings::GetQualityLevel() { return qualityLevel; }
void QualitySettings::SetQualityLevel(int level) { qualityLevel = std::clamp(level, 0, 1); }

} // namespace eng
