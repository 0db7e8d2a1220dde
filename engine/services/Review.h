#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Cancellation.h"

namespace eng {

enum class ReviewError { None, NetworkError, PlayStoreNotFound, InvalidRequest, InternalError };
const char* ToString(ReviewError error);

// Draws the review card where the platform has none of its own (the desktop); calls `closed`
// once the player dismisses it.
class ReviewPresenter {
public:
    virtual ~ReviewPresenter() = default;
    virtual void ShowReview(std::function<void()> closed) = 0;
};

// The in-app review flow in two steps, as the stores have it: request a flow, then launch it
// with what the request returned. Each step answers on the main thread and may report an error;
// the errors are settable to play through every path. A flow launches once.
class Review {
public:
    struct Flow {
        uint64_t id = 0;
    };
    using RequestDone = std::function<void(ReviewError, Flow)>;
    using LaunchDone = std::function<void(ReviewError)>;

    // What every new flow draws with unless given its own; the program sets it once it has a UI.
    static inline ReviewPresenter* defaultPresenter = nullptr;

    Review();
    ~Review();
    Review(const Review&) = delete;
    Review& operator=(const Review&) = delete;

    void RequestReviewFlow(RequestDone done);
    void LaunchReviewFlow(Flow flow, LaunchDone done);

    void SetSimulatedRequestError(ReviewError error) { requestError_ = error; }
    void SetSimulatedLaunchError(ReviewError error) { launchError_ = error; }
    // Without a presenter the flow closes by itself after a moment.
    void SetPresenter(ReviewPresenter* presenter) { presenter_ = presenter; }
    int launchCount() const { return launchCount_; }

private:
    ReviewError requestError_ = ReviewError::None;
    ReviewError launchError_ = ReviewError::None;
    ReviewPresenter* presenter_ = defaultPresenter;
    uint64_t issuedFlow_ = 0;   // the one flow that may still launch
    uint64_t nextFlow_ = 1;
    int launchCount_ = 0;
    CancellationTokenSource lifetime_;
};

}  // namespace eng
