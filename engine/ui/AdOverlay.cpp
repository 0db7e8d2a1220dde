/*
 * Draws a banner and a full-screen ad panel on one canvas that stays across scene loads. Awake
 * builds both hidden. Present shows the panel and starts a countdown that Update runs down; Close,
 * a newer Present or destruction ends the ad. Its closed callback gets true only from a Close
 * after the countdown has run out. The banner works apart from this: ShowBanner stores its
 * settings, and PlaceBanner lays it out again on each Update while it is visible.
 */
#include "engine/ui/AdOverlay.h"

#include <cmath>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

namespace eng {

namespace {
const Color PANEL{0.05f, 0.05f, 0.07f, 0.96f};
const Color CLOSE{0.25f, 0.25f, 0.3f, 1};
}  // namespace

AdOverlay& AdOverlay::Create() {
    GameObject& canvas = UIFactory::CreateCanvas("AdOverlay", SORTING_ORDER);
    SceneManager::DontDestroyOnLoad(canvas);
    return canvas.AddComponent<AdOverlay>();
}

void AdOverlay::Awake() {
    // The banner first, so a full-screen ad covers it.
    Image& banner = UIFactory::CreateImage("Banner", transform(), {0.5f, 1}, {}, {}, Color::black);
    UIFactory::CreateText("Label", banner.transform(), {0.5f, 0.5f}, {}, {600, 40}, "Advertisement", 28,
                          TextAnchor::MiddleCenter, {1, 1, 1, 0.7f})
        .rectTransform()
        ->Stretch(0);
    banner_ = banner;
    banner.gameObject().SetActive(false);

    // Title, countdown and close button become children of this object, so switching it on or off
    // covers them all.
    Image& background = UIFactory::CreateImage("Panel", transform(), {0.5f, 0.5f}, {}, {}, PANEL);
    background.rectTransform()->Stretch(0);
    Button& panel = background.gameObject().AddComponent<Button>();
    // The same colour for both states keeps the panel from flashing when pressed.
    panel.normalColor = panel.pressedColor = PANEL;
    // The whole panel is the ad's click area; a click is reported but does not itself close the
    // ad.
    panel.onClick.Add(this, [this] {
        if (showing_ && current_.clicked) current_.clicked();
    });
    panel_ = panel;

    Transform& root = background.transform();
    UIFactory::CreateText("Title", root, {0.5f, 1}, {0, -60}, {900, 80}, "Advertisement", 56).bold = true;
    countdown_ = UIFactory::CreateText("Countdown", root, {0.5f, 0.5f}, {}, {900, 120}, "", 64);

    Button& close = UIFactory::CreateButton("Close", root, {1, 1}, {-40, -40}, {240, 96}, "Close", CLOSE);
    close.onClick.Add(this, [this] { Close(); });
    closeButton_ = close;
    // Relies on CreateButton naming its text child "Label".
    closeLabel_ = close.transform().Find("Label")->gameObject().GetComponent<Text>();
    background.gameObject().SetActive(false);
}

void AdOverlay::Present(AdPresentation presentation) {
    if (showing_) {  // the network shows one at a time; an overlap ends the older one unrewarded
        showing_ = false;
        if (current_.closed) current_.closed(false);
    }
    current_ = std::move(presentation);
    // A negative countdown counts as 0, so such an ad can be closed at once and reports true.
    remaining_ = std::max(0.0f, current_.countdownSeconds);
    showing_ = true;
    panel_->gameObject().SetActive(true);
    // Refreshes text and button now, so nothing left from the previous ad shows before the next
    // Update.
    ShowCountdown();
}

void AdOverlay::ShowBanner(const BannerView& banner) {
    bannerView_ = banner;
    banner_->gameObject().SetActive(banner.visible);
    PlaceBanner();
}

// Dp become pixels by the screen's density, pixels canvas units by the canvas scale; corner
// banners keep the standard 320 dp width, the others span the screen.
void AdOverlay::PlaceBanner() {
    if (!bannerView_.visible) return;
    // At 320 dpi one dp is 2 pixels; with a canvas scale of 2 that makes 1 unit, so a banner of 50
    // dp is 50 units high.
    const float unitsPerDp = Screen::dpi() / 160 / Canvas::scaleFactor();
    const float height = bannerView_.heightDp * unitsPerDp;
    // Starts as top centre, and each case changes only what differs from it.
    float x = 0.5f, y = 1;
    switch (bannerView_.position) {
        case BannerPosition::TopLeft: x = 0; break;
        case BannerPosition::TopRight: x = 1; break;
        case BannerPosition::Centered: y = 0.5f; break;
        case BannerPosition::BottomCenter: y = 0; break;
        case BannerPosition::BottomLeft: x = 0, y = 0; break;
        case BannerPosition::BottomRight: x = 1, y = 0; break;
        case BannerPosition::TopCenter: break;
    }
    RectTransform& rect = *banner_->rectTransform();
    // Only the centred positions leave x at 0.5, a value floats hold exactly, so comparing with ==
    // works.
    const bool spans = x == 0.5f;
    // Anchors on both sides with a width delta of 0 span the canvas. A corner banner has both
    // anchors on one point, so its delta is its full size, and the matching pivot keeps it inside
    // the screen edge.
    rect.SetAnchors({spans ? 0 : x, y}, {spans ? 1 : x, y});
    rect.pivot = {x, y};
    rect.anchoredPosition = {};
    rect.sizeDelta = {spans ? 0 : 320 * unitsPerDp, height};
    banner_->color = bannerView_.background;
}

void AdOverlay::Update() {
    PlaceBanner();  // the screen may have changed size
    if (!showing_ || remaining_ <= 0) return;
    // Unscaled time keeps the countdown going while the game's time scale is 0.
    remaining_ = std::max(0.0f, remaining_ - Time::unscaledDeltaTime());
    ShowCountdown();
}

void AdOverlay::ShowCountdown() {
    const bool done = remaining_ <= 0;
    // Rounded up, so 4.2 s shows 5 and 0.3 s still shows 1; a running ad does not show 0.
    const std::string seconds = std::to_string(static_cast<int>(std::ceil(remaining_)));
    if (done)
        countdown_->text.clear();
    else
        countdown_->text = (current_.format == AdFormat::Rewarded ? "Reward in " : "Ad ends in ") + seconds;
    // A skippable ad can be closed from the start; others hold the button until the countdown ends
    // and show the seconds on it meanwhile.
    closeButton_->SetInteractable(done || current_.skippable);
    closeLabel_->text = done ? "Close" : current_.skippable ? "Skip" : seconds;
}

void AdOverlay::Close() {
    // Repeats the button's condition, so a call by another route cannot end an unskippable ad
    // early either.
    if (!showing_ || (remaining_ > 0 && !current_.skippable)) return;
    showing_ = false;
    panel_->gameObject().SetActive(false);
    // Moved out and current_ reset before the call, since the callback may present the next ad and
    // so replace current_ while it runs.
    auto closed = std::move(current_.closed);
    current_ = {};
    // Skipping with 3 s left passes false; closing after the countdown passes true.
    if (closed) closed(remaining_ <= 0);
}

// An ad still up when the overlay goes away is reported as unfinished, so whoever waits for closed
// gets an answer.
void AdOverlay::OnDestroy() {
    if (!showing_) return;
    showing_ = false;
    if (current_.closed) current_.closed(false);
}

}  // namespace eng
