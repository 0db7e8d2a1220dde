/*
 * Plays the two-step in-app review on timers. A request hands out a fresh flow id; a launch uses
 * it up and shows the presenter's card, or waits a moment without one, before reporting back.
 * Timed steps hang on the object's lifetime token, so destroying it drops them.
 */
#include "engine/services/Review.h"

#include "engine/core/Log.h"
#include "engine/services/RealtimeDelay.h"

namespace eng {

namespace {
constexpr float STEP_SECONDS = 0.2f;       // how long the store takes to answer a step
constexpr float UNPRESENTED_SECONDS = 1.0f; // how long a flow without a presenter stays up
}  // namespace

const char* ToString(ReviewError error) {
    switch (error) {
        case ReviewError::None: return "None";
        case ReviewError::NetworkError: return "NetworkError";
        case ReviewError::PlayStoreNotFound: return "PlayStoreNotFound";
        case ReviewError::InvalidRequest: return "InvalidRequest";
        case ReviewError::InternalError: return "InternalError";
    }
    return "Unknown";
}

Review::Review() = default;
Review::~Review() { lifetime_.Cancel(); }

void Review::RequestReviewFlow(RequestDone done) {
    RunAfterRealtime(STEP_SECONDS, lifetime_.Token(), [this, done = std::move(done)] {
        Flow flow;
        // Only the latest id can launch: once requests have returned 1 and 2, flow 1 is refused.
        // On an error the flow keeps id 0, which is refused too.
        if (requestError_ == ReviewError::None) issuedFlow_ = flow.id = nextFlow_++;
        if (done) done(requestError_, flow);
    });
}

void Review::LaunchReviewFlow(Flow flow, LaunchDone done) {
    const bool valid = flow.id != 0 && flow.id == issuedFlow_;
    // Used up before the delay, so launching the same flow again during the wait gets
    // InvalidRequest.
    if (valid) issuedFlow_ = 0;
    RunAfterRealtime(STEP_SECONDS, lifetime_.Token(), [this, valid, done = std::move(done)]() mutable {
        const ReviewError error = valid ? launchError_ : ReviewError::InvalidRequest;
        if (error != ReviewError::None) {
            Log::Warning("In-app review failed to launch: ", ToString(error));
            if (done) done(error);
            return;
        }
        ++launchCount_;
        Log::Info("In-app review shown");
        // Holds done but not this, so a card closed late touches nothing of this object.
        auto closed = [done = std::move(done)] {
            if (done) done(ReviewError::None);
        };
        if (presenter_)
            presenter_->ShowReview(std::move(closed));
        else
            RunAfterRealtime(UNPRESENTED_SECONDS, lifetime_.Token(), std::move(closed));
    });
}

}  // namespace eng
