/*
 * Tests the two steps of an in-app review: requesting a flow, then launching it. Both answer
 * through callbacks while engine frames run, so each call is followed by a short run of the
 * engine. A presenter stands for the review dialog, and the launch answers only once that has
 * closed.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/Review.h"
#include "tests/engine/services/ServiceTestSupport.h"

namespace eng {
namespace {

// Keeps the closing callback instead of calling it, so that the test decides when the player
// closes the dialog.
class HeldPresenter : public ReviewPresenter {
public:
    void ShowReview(std::function<void()> closed) override { close = std::move(closed); }
    std::function<void()> close;
};

class ReviewTest : public ::testing::Test {
protected:
    std::pair<ReviewError, Review::Flow> Request() {
        // Starting from InternalError keeps a request that never answered from looking like a
        // success.
        std::pair<ReviewError, Review::Flow> result{ReviewError::InternalError, {}};
        review.RequestReviewFlow([&](ReviewError e, Review::Flow f) { result = {e, f}; });
        test::RunFor(engine, 0.3f);
        return result;
    }

    Engine engine;
    Review review;
};

TEST_F(ReviewTest, ARequestedFlowLaunchesOnceAndAnswersWhenThePlayerClosesIt) {
    HeldPresenter presenter;
    review.SetPresenter(&presenter);
    const auto [error, flow] = Request();
    ASSERT_EQ(error, ReviewError::None);

    std::optional<ReviewError> launched;
    review.LaunchReviewFlow(flow, [&](ReviewError e) { launched = e; });
    test::RunFor(engine, 0.3f);
    // The dialog is open now: the presenter holds the callback, but the launch has not answered
    // yet.
    ASSERT_TRUE(presenter.close);
    EXPECT_FALSE(launched);
    // Closing answers within this call; no further frame is run before the check.
    presenter.close();
    EXPECT_EQ(launched, ReviewError::None);
    EXPECT_EQ(review.launchCount(), 1);

    std::optional<ReviewError> again;
    // A flow is used up by its launch, so the second attempt is refused and the count stays at 1.
    review.LaunchReviewFlow(flow, [&](ReviewError e) { again = e; });
    test::RunFor(engine, 0.3f);
    EXPECT_EQ(again, ReviewError::InvalidRequest);
    EXPECT_EQ(review.launchCount(), 1);
}

TEST_F(ReviewTest, EachStepCanReportItsError) {
    review.SetSimulatedRequestError(ReviewError::NetworkError);
    EXPECT_EQ(Request().first, ReviewError::NetworkError);

    // The request error has to be cleared first, so that the launch gets a valid flow and fails
    // for its own reason.
    review.SetSimulatedRequestError(ReviewError::None);
    review.SetSimulatedLaunchError(ReviewError::PlayStoreNotFound);
    std::optional<ReviewError> launched;
    review.LaunchReviewFlow(Request().second, [&](ReviewError e) { launched = e; });
    test::RunFor(engine, 0.3f);
    EXPECT_EQ(launched, ReviewError::PlayStoreNotFound);
}

TEST_F(ReviewTest, WithoutAPresenterTheFlowClosesByItself) {
    std::optional<ReviewError> launched;
    review.LaunchReviewFlow(Request().second, [&](ReviewError e) { launched = e; });
    // Nobody calls a closing callback here, so the run is longer than the 0.3 s used elsewhere to
    // let the flow end by itself.
    test::RunFor(engine, 1.5f);
    EXPECT_EQ(launched, ReviewError::None);
}

}  // namespace
}  // namespace eng
