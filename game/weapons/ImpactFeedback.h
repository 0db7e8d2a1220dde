#pragma once
#include "engine/math/Vector3.h"

namespace eng {
class AudioClip;
class Transform;
}  // namespace eng

namespace Orvan::Kel::FPS {

// Shows impact effect `fxId` from the effect pool at `pos`, facing along `direction` and stuck
// to `parent` so that it moves with what was hit, and plays `clip` on the effect: the
// projectile switches itself off in the same call, which would cut a sound of its own. An
// effect number without a template in the pool shows and plays nothing.
void ShowImpact(int fxId, eng::AudioClip* clip, eng::Vector3 pos, eng::Transform* parent, eng::Vector3 direction);

}  // namespace Orvan::Kel::FPS
