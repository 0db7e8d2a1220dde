#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/services/AdPresenter.h"

namespace eng {

class Button;
class GameObject;
class Text;

// Puts full-screen ads on screen: a dark panel over everything with an "Advertisement" label, a
// countdown and a close button that unlocks when the countdown runs out (a skippable ad may be
// closed early, unrewarded). The countdown runs on real time, so ads play while the game is
// paused. Tapping the panel counts as a click on the ad.
class AdOverlay : public Component, public AdPresenter {
public:
    static constexpr int SORTING_ORDER = 1000;

    // On a canvas of its own, above every other, kept across scene loads.
    static AdOverlay& Create();

    void Present(AdPresentation presentation) override;

    bool isShowing() const { return showing_; }
    float remainingSeconds() const { return remaining_; }
    Button& closeButton() const { return *closeButton_; }
    Button& panel() const { return *panel_; }
    const Text& countdownLabel() const { return *countdown_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Close();
    void ShowCountdown();

    Ref<Button> panel_;
    Ref<Text> countdown_;
    Ref<Button> closeButton_;
    Ref<Text> closeLabel_;
    AdPresentation current_;
    float remaining_ = 0;
    bool showing_ = false;
};

}  // namespace eng
