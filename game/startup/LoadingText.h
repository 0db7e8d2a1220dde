#pragma once
#include <string>

#include "engine/core/Cancellation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace eng {
class Text;
}

// The loading label's cycle: the base text, then ".", "..", "...", "..", ".", 150 ms each,
// over and over while `owner` stays enabled (its own flag: a hidden overlay keeps its dots
// moving) and `token` is not cancelled. Cancellation ends it quietly.
class LoadingText {
public:
    static constexpr int STEP_MILLISECONDS = 150;

    static eng::Task<> Animate(eng::Ref<eng::Text> label, std::string baseText, eng::Ref<eng::Component> owner,
                               eng::CancellationToken token);
};
