/*
 * Fades a mesh's node penalties on one clock shared by all callers, held in the two file-level
 * variables.
 */
#include "game/bots/PathPenalties.h"

#include <cmath>

#include "engine/nav/NavMesh.h"

namespace Orvan::Kel::FPS {

namespace {
const eng::NavMesh* fadedMesh = nullptr;
float lastStep = 0;
}  // namespace

void PathPenalties::Fade(eng::NavMesh& mesh, float now) {
    // A different mesh or a clock that went back only restarts the timing; a negative `passed`
    // would make `keep` exceed 1 and raise penalties.
    if (fadedMesh != &mesh || now < lastStep) {
        fadedMesh = &mesh;
        lastStep = now;
        return;
    }
    const float passed = now - lastStep;
    if (passed < STEP) return;
    lastStep = now;
    // After 0.5 s `keep` is about 0.891, so 10000 drops to 8908; the cast rounds down, which lets
    // small penalties reach 0.
    const double keep = std::exp2(-passed / HALF_LIFE);
    for (int node = 0; node < mesh.nodeCount(); ++node) {
        const uint32_t penalty = mesh.GetPenalty(static_cast<eng::NavNode>(node));
        if (penalty) mesh.SetPenalty(static_cast<eng::NavNode>(node), static_cast<uint32_t>(penalty * keep));
    }
}

}  // namespace Orvan::Kel::FPS
