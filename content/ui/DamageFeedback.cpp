/*
 * Builds the health bar and hit arrow overlay from UI primitives and registers both pieces as
 * templates, along with a query that reports their state. The overlay's indicator manager is
 * handed the arrow template, while this code only lays out the objects and connects them to the
 * game components that drive them.
 */
#include "content/ui/DamageFeedback.h"

#include <nlohmann/json.hpp>

#include "engine/automation/AutomationCommands.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/characters/DamageIndicator.h"
#include "game/characters/DamageIndicatorManager.h"
#include "game/ui/UIHealthBar.h"

using eng::Color;
using eng::UIFactory;
using eng::Vector2;

namespace {

const Color TRACK{0.08f, 0.10f, 0.14f, 0.55f};
const Color TRAIL{1.0f, 0.86f, 0.45f, 0.95f};
const Color HEALTH{0.36f, 0.88f, 0.46f, 1.0f};
const Color HEART{0.95f, 0.33f, 0.30f, 1.0f};
const Color ARROW{0.95f, 0.22f, 0.16f, 0.9f};
constexpr Vector2 BAR_SIZE{420, 30};
constexpr float ARROW_RADIUS = 240;  // from the screen centre, in canvas units
constexpr float INDICATOR_SECONDS = 1.5f;

// A fill is 412 by 22, 8 less than the track each way, which leaves a border of the track showing.
// The Filled type with the Horizontal method lets fillAmount shorten it along its width.
eng::Image& AddFill(const char* name, eng::Transform& parent, Color color) {
    eng::Image& fill = UIFactory::CreateImage(name, parent, {0, 0.5f}, {4, 0}, BAR_SIZE - Vector2{8, 8}, color);
    fill.type = eng::ImageType::Filled;
    fill.fillMethod = eng::FillMethod::Horizontal;
    fill.raycastTarget = false;
    return fill;
}

void AddHealthBar(eng::Transform& parent) {
    eng::Image& heart = UIFactory::CreateImage("Heart", parent, {0, 1}, {36, -96}, {38, 38}, HEART, "Heart");
    heart.raycastTarget = false;
    eng::Image& track = UIFactory::CreateImage("Health Bar", parent, {0, 1}, {84, -100}, BAR_SIZE, TRACK);
    track.raycastTarget = false;
    // The component sits on the track, and its two fills are the track's children. The trail is
    // made first, so the health fill comes after it in the child order.
    auto& bar = track.gameObject().AddComponent<Orvan::Kel::UI::UIHealthBar>();
    bar.fakeHealthBar = &AddFill("Trail", track.transform(), TRAIL);
    bar.healthBar = &AddFill("Health", track.transform(), HEALTH);
}

// The bars' fills and every arrow made so far: display time left and the angle it points at.
std::string QueryDamage(eng::AutomationJson& out) {
    const auto* bar = eng::FindObjectOfType<Orvan::Kel::UI::UIHealthBar>();
    const auto* indicators = Orvan::Kel::FPS::DamageIndicatorManager::instance.get();
    // Both pieces must exist, or the query answers with this message; success is an empty string.
    if (!bar || !indicators) return "no damage feedback in this scene";
    out["health"] = bar->healthBar ? bar->healthBar->fillAmount : 0.0f;
    out["trail"] = bar->fakeHealthBar ? bar->fakeHealthBar->fillAmount : 0.0f;
    out["indicators"] = eng::AutomationJson::array();
    // Empty entries are skipped, so a position in the output need not match the index in the
    // manager's list. The angle is the stored offset with its sign turned: 30 is reported as -30.
    for (const auto& indicator : indicators->indicators)
        if (indicator)
            out["indicators"].push_back({{"showing", !indicator->IsFree()},
                                         {"alpha", indicator->alpha},
                                         {"angle", -indicator->rotationOffset}});
    return {};
}

}  // namespace

void BuildDamageFeedback(eng::GameObject& root) {
    root.name = "Damage Feedback";
    eng::GameObject& canvas = UIFactory::CreateCanvas("Damage Feedback Canvas", 9);
    // The canvas is a separate object made here, and the template's root goes under it. The root
    // is stretched only after that, when it has the canvas as its parent to fill.
    root.transform().SetParent(&canvas.transform(), false);
    root.AddComponent<eng::RectTransform>().Stretch();
    AddHealthBar(root.transform());
    eng::RectTransform& centre = UIFactory::CreateRect("Damage Indicators", root.transform(), {0.5f, 0.5f}, {}, {});
    centre.pivot = {0.5f, 0.5f};
    // The arrow template is looked up while the overlay is being built, so "Damage Indicator" must
    // be registered by then.
    centre.gameObject().AddComponent<Orvan::Kel::FPS::DamageIndicatorManager>().temp =
        eng::Template::Find("Damage Indicator");
}

// An arrow on a ring round the centre, pointing outwards; the pivot turns it towards the attacker.
void BuildDamageIndicator(eng::GameObject& root) {
    root.name = "Damage Indicator";
    root.AddComponent<eng::RectTransform>().SetSize({0, 0});
    auto& group = root.AddComponent<eng::CanvasGroup>();
    // Starts invisible; the indicator component gets this group below as the one holding its
    // alpha.
    group.alpha = 0;
    group.interactable = group.blocksRaycasts = false;
    // A point without size at the centre. The arrow hangs 240 above it, so turning the pivot
    // swings the arrow round a circle of that radius: a quarter turn anticlockwise takes it from
    // (0, 240) to (-240, 0).
    eng::RectTransform& pivot = UIFactory::CreateRect("Pivot", root.transform(), {0.5f, 0.5f}, {}, {});
    pivot.pivot = {0.5f, 0.5f};
    eng::Image& arrow = UIFactory::CreateImage("Arrow", pivot.transform(), {0.5f, 0.5f}, {0, ARROW_RADIUS}, {110, 110},
                                               ARROW, "Arrow");
    // With its pivot in the middle, the arrow turns in place on the next line and its centre stays
    // on the ring.
    arrow.rectTransform()->pivot = {0.5f, 0.5f};
    arrow.transform().SetLocalEulerAngles({0, 0, 90});  // the sprite points right; this points it out
    arrow.raycastTarget = false;
    auto& indicator = root.AddComponent<Orvan::Kel::FPS::DamageIndicator>();
    indicator.indicatorPivot = &pivot.transform();
    indicator.indicatorAlpha = &group;
    indicator.fadeTime = INDICATOR_SECONDS;
}

void RegisterDamageFeedbackContent() {
    // Registering only stores the builders, so the overlay may come before the arrow it looks up:
    // both are in place before either is built from here.
    eng::Template::Register("Damage Feedback", BuildDamageFeedback);
    eng::Template::Register("Damage Indicator", BuildDamageIndicator);
    eng::AutomationCommands::RegisterQuery("damage", "", [](const eng::AutomationArgs&, eng::AutomationJson& out) {
        return QueryDamage(out);
    });
}
