/*
 * Animates a label's trailing dots in a coroutine, testing owner and token once per full cycle.
 */
#include "game/startup/LoadingText.h"

#include <array>

#include "engine/ui/Text.h"

eng::Task<> LoadingText::Animate(eng::Ref<eng::Text> label, std::string baseText, eng::Ref<eng::Component> owner,
                                 eng::CancellationToken token) {
    static constexpr std::array<const char*, 6> DOTS{"", ".", "..", "...", "..", "."};
    while (owner && owner->enabled() && !token.IsCancellationRequested()) {
        for (const char* dots : DOTS) {
            // Looked up at each step, because the label may disappear during a wait.
            if (eng::Text* shown = label.get()) shown->text = baseText + dots;
            co_await eng::Async::Delay(STEP_MILLISECONDS, false, token);
        }
    }
}
