#include "engine/ui/AdOverlay.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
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
    Image& background = UIFactory::CreateImage("Panel", transform(), {0.5f, 0.5f}, {}, {}, PANEL);
    background.rectTransform()->Stretch(0);
    Button& panel = background.gameObject().AddComponent<Button>();
    panel.normalColor = panel.pressedColor = PANEL;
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
    closeLabel_ = close.transform().Find("Label")->gameObject().GetComponent<Text>();
    background.gameObject().SetActive(false);
}

void AdOverlay::Present(AdPresentation presentation) {
    if (showing_) {  // the network shows one at a time; an overlap ends the older one unrewarded
        showing_ = false;
        if (current_.closed) current_.closed(false);
    }
    current_ = std::move(presentation);
    remaining_ = std::max(0.0f, current_.countdownSeconds);
    showing_ = true;
    panel_->gameObject().SetActive(true);
    ShowCountdown();
}

void AdOverlay::Update() {
    if (!showing_ || remaining_ <= 0) return;
    remaining_ = std::max(0.0f, remaining_ - Time::unscaledDeltaTime());
    ShowCountdown();
}

void AdOverlay::ShowCountdown() {
    const bool done = remaining_ <= 0;
    const std::string seconds = std::to_string(static_cast<int>(std::ceil(remaining_)));
    if (done)
        countdown_->text.clear();
    else
        countdown_->text = (current_.format == AdFormat::Rewarded ? "Reward in " : "Ad ends in ") + seconds;
    closeButton_->SetInteractable(done || current_.skippable);
    closeLabel_->text = done ? "Close" : current_.skippable ? "Skip" : seconds;
}

void AdOverlay::Close() {
    if (!showing_ || (remaining_ > 0 && !current_.skippable)) return;
    showing_ = false;
    panel_->gameObject().SetActive(false);
    auto closed = std::move(current_.closed);
    current_ = {};
    if (closed) closed(remaining_ <= 0);
}

void AdOverlay::OnDestroy() {
    if (!showing_) return;
    showing_ = false;
    if (current_.closed) current_.closed(false);
}

}  // namespace eng
