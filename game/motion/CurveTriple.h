#pragma once
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"

namespace Orvan::Kel::FPS {

// x, y and z of an offset as three curves of one input, scaled; zero unless there are exactly
// three curves, so a record with a curve missing moves nothing on that channel.
inline eng::Vector3 SampleCurves(const std::vector<eng::AnimationCurve>& curves, float t, float scale) {
    if (curves.size() != 3) return {};
    return eng::Vector3{curves[0].Evaluate(t), curves[1].Evaluate(t), curves[2].Evaluate(t)} * scale;
}

}  // namespace Orvan::Kel::FPS
