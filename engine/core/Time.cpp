/*
 * Clamps clock settings: the fixed step to at least 0.0001 seconds, the time scale to at least 0.
 */
#include "engine/core/Time.h"

namespace eng {

void Time::SetFixedDeltaTime(float seconds) { clock().fixedDeltaTime = seconds > 0.0001f ? seconds : 0.0001f; }
void Time::SetTimeScale(float scale) { clock().timeScale = scale < 0 ? 0 : scale; }

}  // namespace eng
