#include "engine/core/Wait.h"

#include "engine/core/Engine.h"

namespace eng {

WaitSpec MakeWait(WaitSpec::Kind kind, double seconds) {
    const Clock& clock = Engine::Current().clock();
    WaitSpec wait;
    wait.kind = kind;
    // Begun between frames (set-up, tests), the next frame is the one about to run.
    wait.firstFrame = clock.frameCount + (clock.inFrame ? 1 : 0);
    if (kind == WaitSpec::Kind::Seconds) wait.until = clock.time + seconds;
    if (kind == WaitSpec::Kind::RealtimeSeconds) wait.until = clock.unscaledTime + seconds;
    return wait;
}

}  // namespace eng
