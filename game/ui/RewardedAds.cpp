/*
 * Plays one rewarded advertisement and links its outcome to the caller's callback. Three listeners
 * share a small state object: the reward marks it as earned, and closing the advertisement or
 * failing to display it removes them all. The callback runs on closing, not at the moment of the
 * reward.
 */
#include "game/ui/RewardedAds.h"

#include <memory>

#include "engine/services/AdNetwork.h"

namespace Orvan::Kel::UI {
namespace {

// One show's subscriptions, keyed by the show so several requests never mix.
struct RewardedShow {
    bool earned = false;
    std::function<void()> succeeded;
};

// The show's address is the key under which its three listeners were added, so others stay
// subscribed.
void Unsubscribe(eng::AdCallbacks& callbacks, const RewardedShow* show) {
    callbacks.rewardReceived.Remove(show);
    callbacks.hidden.Remove(show);
    callbacks.displayFailed.Remove(show);
}

}  // namespace

void ShowRewardedAds(const std::string& position, std::function<void()> succeeded) {
    eng::AdNetwork* network = eng::AdNetwork::Current();
    if (!network) return;
    const std::string unit = network->settings().rewardedUnit;
    if (!network->IsAdReady(unit)) {
        network->LoadAd(unit);
        return;
    }
    // Kept alive by the listeners that capture it, after this function has returned.
    auto show = std::make_shared<RewardedShow>();
    show->succeeded = std::move(succeeded);
    eng::AdCallbacks& callbacks = network->rewarded();
    const RewardedShow* key = show.get();
    callbacks.rewardReceived.Add(key, [show](const std::string&, const eng::AdReward&, const eng::AdInfo&) { show->earned = true; });
    callbacks.hidden.Add(key, [show, &callbacks](const std::string&, const eng::AdInfo&) {
        const std::shared_ptr<RewardedShow> ended = show;  // outlives the subscription it came from
        // Unsubscribed before the callback runs, so this show's listeners are gone if it requests
        // another advertisement.
        Unsubscribe(callbacks, ended.get());
        if (ended->earned && ended->succeeded) ended->succeeded();
    });
    callbacks.displayFailed.Add(key, [show, &callbacks](const std::string&, const eng::AdError&, const eng::AdInfo&) {
        const std::shared_ptr<RewardedShow> failed = show;
        Unsubscribe(callbacks, failed.get());
    });
    network->ShowAd(unit, position);
}

}  // namespace Orvan::Kel::UI
