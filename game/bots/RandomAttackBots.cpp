#include "game/bots/RandomAttackBots.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/core/Random.h"

namespace Orvan::Kel::FPS {

void RandomAttackBot::PlayRandomAttack(int count) {
    isAttacking_ = true;
    // Named in place: an attack a frame across a crowd must not allocate.
    char state[24] = "Attack ";
    constexpr size_t PREFIX = 7;
    const int digit = eng::Random::Range(1, std::max(count, 1) + 1);
    const auto end = std::to_chars(state + PREFIX, state + sizeof state, digit).ptr;
    CrossFadeOverlay(std::string_view(state, static_cast<size_t>(end - state)));
}

}  // namespace Orvan::Kel::FPS
