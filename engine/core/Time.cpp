#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace eng {
namespace {
Clock& clock() { return Engine::Current().clock(); }
}  // namespace

float Time::time() { return static_cast<float>(clock().inFixedStep ? clock().fixedTime : clock().time); }
float Time::deltaTime() { return clock().inFixedStep ? clock().fixedDeltaTime : clock().deltaTime; }
float Time::unscaledTime() { return static_cast<float>(clock().unscaledTime); }
float Time::unscaledDeltaTime() { return clock().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return clock().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) { clock().fixedDeltaTime = seconds > 0.0001f ? seconds : 0.0001f; }
float Time::fixedTime() { return static_cast<float>(clock().fixedTime); }
float Time::timeScale() { return clock().timeScale; }
void Time::SetTimeScale(float scale) { clock().timeScale = scale < 0 ? 0 : scale; }
uint64_t Time::frameCount() { return clock().frameCount; }
float Time::realtimeSinceStartup() { return static_cast<float>(clock().realtime); }
bool Time::inFixedTimeStep() { return clock().inFixedStep; }

}  // namespace eng
