#pragma once

// `query motion`: every motion applier in the scene, the offset it wrote this frame and each of
// its motions with its weight and spring targets.
void RegisterMotionQuery();
