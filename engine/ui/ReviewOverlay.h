#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/services/Review.h"

namespace eng {

class GameObject;

// Stands in for the store's review sheet where the platform has none: a card over everything
// asking for stars, closed by "Not now" or "Submit". Becomes every new review flow's presenter.
class ReviewOverlay : public Component, public ReviewPresenter {
public:
    static constexpr int SORTING_ORDER = 900;  // over the game, under the ad overlay

    // On a canvas of its own, kept across scene loads.
    static ReviewOverlay& Create();

    void ShowReview(std::function<void()> closed) override;
    bool isShowing() const { return closed_ != nullptr; }

    void Awake() override;
    void OnDestroy() override;

private:
    void Close();

    Ref<GameObject> card_;
    std::function<void()> closed_;
};

}  // namespace eng
