/*
 * Builds the rating dialog on its own canvas and wires it to a UIRate component, which holds the
 * state. A tap on a star passes its number to SelectStar, RATE calls Rate, and the close button
 * calls CloseRate. The component is added before the widgets, because they are stored in its
 * fields and their handlers keep a checked reference to it.
 */
#include <string>

#include "content/ui/Screens.h"
#include "content/ui/UITheme.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/UIRate.h"

using eng::UIFactory;
using namespace Orvan::Kel::UI;
using namespace ui_theme;

namespace {
constexpr int STARS = 5;
constexpr float STAR_SIZE = 150;
}  // namespace

// Five big stars under the question; RATE appears once one is chosen.
eng::GameObject& BuildRatePrompt() {
    eng::GameObject& canvas = UIFactory::CreateCanvas("RateCanvas", PROMPT_SORTING_ORDER);
    eng::Image& panel = ModalPanel(canvas.transform(), {1160, 700}, "RATE KEL SANDBOX");
    auto& rate = canvas.AddComponent<UIRate>();
    // The root is the panel's parent, the scrim ModalPanel made, so hiding it takes the dimming
    // away with the panel.
    rate.root = &panel.rectTransform()->parentRect()->gameObject();
    rate.hideOnAwake = true;
    const eng::Ref<UIRate> ref(&rate);
    eng::Transform& body = panel.transform();

    Label("Ask", body, {0.5f, 1}, {0, -140}, {1000, 70}, "Tap a star to rate the game", BODY_SIZE, MUTED);
    IconButton("CloseRate", body, {1, 1}, {-30, -30}, TOUCH - 20, "Close", RAISED).onClick.Add([ref] {
        if (ref) ref->CloseRate();
    });
    const float step = STAR_SIZE + 24;
    for (int i = 0; i < STARS; ++i) {
        // Centres the row on the panel: with a step of 174 the stars sit at -348, -174, 0, 174 and
        // 348.
        const float x = (i - (STARS - 1) / 2.0f) * step;
        eng::Image& star = UIFactory::CreateImage("Star " + std::to_string(i + 1), body, {0.5f, 0.5f}, {x, 10},
                                                  {STAR_SIZE, STAR_SIZE}, TRACK, "Star");
        star.gameObject().AddComponent<eng::Button>().onClick.Add([ref, stars = i + 1] {
            if (ref) ref->SelectStar(stars);
        });
        PressFeel(star.gameObject());
        eng::Image& filled = UIFactory::CreateImage("Filled", star.transform(), {0.5f, 0.5f}, {}, {STAR_SIZE, STAR_SIZE}, ACCENT, "Star");
        // The filled star covers its button exactly, so it must let taps through.
        filled.raycastTarget = false;
        // Appended in star order: index 0 belongs to star 1.
        rate.listActiveStars.emplace_back(&filled.gameObject());
    }
    eng::Button& confirm = LabelButton("RateButton", body, {0.5f, 0}, {0, 50}, {440, TOUCH}, "RATE", GO);
    confirm.onClick.Add([ref] {
        if (ref) ref->Rate();
    });
    rate.rateBtn = &confirm.gameObject();
    return *rate.root;
}
