#pragma once
#include <cstdint>

namespace eng {
class NavMesh;
}

namespace Orvan::Kel::FPS {

// The crowd-spreading penalties bots lay on the nodes of the paths they plan. Left to add up
// they saturate within minutes at crowd scale and stop spreading anyone, so they fade: halved
// every HALF_LIFE seconds, applied in steps over the whole mesh.
class PathPenalties {
public:
    static constexpr uint32_t PER_PATH = 10000;
    static constexpr float HALF_LIFE = 3;
    static constexpr float STEP = 0.5f;

    // Fades the mesh's penalties for the time passed since the last step; cheap when called
    // every frame by every bot, as only the first call of a step does the work.
    static void Fade(eng::NavMesh& mesh, float now);
};

}  // namespace Orvan::Kel::FPS
