#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/services/AdPresenter.h"

namespace eng {

class Button;
class GameObject;
class Image;
class Text;

// Puts full-screen ads on screen: a dark panel over everything with an "Advertisement" label, a
// countdown and a close button that unlocks when the countdown runs out (a skippable ad may be
// closed early, unrewarded). The countdown runs on real time, so ads play while the game is
// paused. Tapping the panel counts as a click on the ad. The banner is drawn as a strip of its
// background colour, the adaptive height tall, at its place on the screen.
class AdOverlay : public Component, public AdPresenter {
public:
    static constexpr int SORTING_ORDER = 1000;

    // On a canvas of its own, above every other, kept across scene loads.
    static AdOverlay& Create();

    void Present(AdPresentation presentation) override;
    void ShowBanner(const BannerView& banner) override;

    bool isShowing() const { return showing_; }
    float remainingSeconds() const { return remaining_; }
    Button& closeButton() const { return *closeButton_; }
    Button& panel() const { return *panel_; }
    const Text& countdownLabel() const { return *countdown_; }
    Image& banner() const { return *banner_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Close();
    void ShowCountdown();
    void PlaceBanner();

    Ref<Button> panel_;
    Ref<Text> countdown_;
    Ref<Button> closeButton_;
    Ref<Text> closeLabel_;
    Ref<Image> banner_;
    BannerView bannerView_;
    AdPresentation current_;
    float remaining_ = 0;
    bool showing_ = false;
};

}  // namespace eng
