#pragma once
#include <functional>
#include <string>

namespace Orvan::Kel::UI {

// Shows a rewarded advertisement of the running ad network for the placement `position` and
// calls `succeeded` only when the player earned the reward. Without a network or a loaded ad
// nothing is shown (a load is started for next time) and `succeeded` is never called.
void ShowRewardedAds(const std::string& position, std::function<void()> succeeded);

}  // namespace Orvan::Kel::UI
