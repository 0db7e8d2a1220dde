/*
 * Builds a simulated store review sheet, keeps it hidden, and registers it as the default review
 * presenter. ShowReview stores the caller's callback and reveals the card; either button leads to
 * Close, which hides it and runs the callback. A non-empty closed_ is what marks a review as
 * showing.
 */
#include "engine/ui/ReviewOverlay.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

namespace eng {

namespace {
const Color SHADE{0, 0, 0, 0.6f};
const Color SHEET{0.97f, 0.97f, 0.98f, 1};
const Color INK{0.13f, 0.14f, 0.17f, 1};
const Color STAR{0.98f, 0.74f, 0.18f, 1};
const Color STORE{0.10f, 0.45f, 0.85f, 1};
}  // namespace

ReviewOverlay& ReviewOverlay::Create() {
    GameObject& canvas = UIFactory::CreateCanvas("ReviewOverlay", SORTING_ORDER);
    SceneManager::DontDestroyOnLoad(canvas);
    return canvas.AddComponent<ReviewOverlay>();
}

void ReviewOverlay::Awake() {
    Image& shade = UIFactory::CreateImage("ReviewShade", transform(), {0.5f, 0.5f}, {}, {}, SHADE);
    shade.rectTransform()->Stretch(0);
    Image& sheet = UIFactory::CreateImage("ReviewSheet", shade.transform(), {0.5f, 0}, {0, 0}, {1100, 560}, SHEET, "RoundedRect");
    Transform& root = sheet.transform();
    UIFactory::CreateText("Heading", root, {0.5f, 1}, {0, -40}, {1000, 70}, "Rate this game", 52, TextAnchor::MiddleCenter, INK)
        .bold = true;
    UIFactory::CreateText("Note", root, {0.5f, 1}, {0, -120}, {1000, 50}, "Store review (simulated)", 32,
                          TextAnchor::MiddleCenter, INK);
    // Centres run -260, -130, 0, 130, 260, leaving 20 units between stars 110 wide. They take no
    // touches.
    for (int i = 0; i < 5; ++i)
        UIFactory::CreateImage("Star", root, {0.5f, 0.5f}, {(i - 2) * 130.0f, 10}, {110, 110}, STAR, "Star").raycastTarget = false;
    UIFactory::CreateButton("Not now", root, {0, 0}, {60, 40}, {400, 120}, "Not now", {0.8f, 0.8f, 0.82f, 1})
        .onClick.Add(this, [this] { Close(); });
    UIFactory::CreateButton("Submit", root, {1, 0}, {-60, 40}, {400, 120}, "Submit", STORE).onClick.Add(this, [this] { Close(); });
    // The sheet hangs under the shade, so switching this one object shows or hides it all.
    card_ = &shade.gameObject();
    shade.gameObject().SetActive(false);
    Review::defaultPresenter = this;
}

void ReviewOverlay::ShowReview(std::function<void()> closed) {
    closed_ = std::move(closed);
    card_->SetActive(true);
}

void ReviewOverlay::Close() {
    card_->SetActive(false);
    // Emptying closed_ first lets the callback open another review; clearing it afterwards would
    // wipe the new callback.
    if (auto closed = std::exchange(closed_, nullptr)) closed();
}

void ReviewOverlay::OnDestroy() {
    // Another presenter may have been set since Awake, and that one must stay.
    if (Review::defaultPresenter == this) Review::defaultPresenter = nullptr;
    // A review still open at destruction is reported as closed, so its caller is not left waiting.
    if (auto closed = std::exchange(closed_, nullptr)) closed();
}

}  // namespace eng
