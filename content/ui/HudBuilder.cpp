#include <vector>

#include "content/player/PlayerContent.h"
#include "content/ui/RowLayout.h"
#include "content/ui/Screens.h"
#include "content/ui/UITheme.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenControls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/player/UIInputManager.h"
#include "game/ui/Crosshair.h"
#include "game/ui/HelpTip.h"
#include "game/ui/HitMarker.h"
#include "game/ui/ItemInventoryUI.h"
#include "game/ui/UIHealthBar.h"
#include "game/ui/UIPlay.h"

using eng::UIFactory;
using eng::Vector2;
using namespace Orvan::Kel::UI;
using namespace ui_theme;

namespace {

constexpr float TOP_BAR_HEIGHT = TOUCH + 48;

// The jet pack's energy, a bar under the health bar and as wide, named on its left.
eng::Image& AddJetGauge(eng::Transform& bar) {
    Label("JetLabel", bar, {0, 1}, {20, -140}, {64, 38}, "JET", SMALL_SIZE - 8, ACCENT).bold = true;
    eng::Image& track = UIFactory::CreateImage("JetGauge", bar, {0, 1}, {84, -146}, {420, 30}, GLASS);
    track.raycastTarget = false;
    eng::Image& fill = UIFactory::CreateImage("JetFill", track.transform(), {0.5f, 0.5f}, {}, {}, ACCENT);
    fill.rectTransform()->Stretch(4);
    fill.type = eng::ImageType::Filled;
    fill.fillMethod = eng::FillMethod::Horizontal;
    fill.raycastTarget = false;
    return fill;
}

// Held, the ? button raises the help action; the overlay shows while it is held.
void AddHelpButton(eng::Transform& bar, Vector2 position) {
    eng::Image& disc = UIFactory::CreateImage("Help", bar, {1, 0.5f}, position, {TOUCH, TOUCH}, GLASS, "Circle");
    UIFactory::CreateImage("Rim", disc.transform(), {0.5f, 0.5f}, {}, {TOUCH, TOUCH}, GLASS_RIM, "Ring").raycastTarget = false;
    Label("Label", disc.transform(), {0.5f, 0.5f}, {}, {TOUCH, TOUCH}, "?", TITLE_SIZE).bold = true;
    disc.gameObject().AddComponent<eng::OnScreenButton>().controlName = "Help";
}

// A label beside each control it names, with a bar pointing at the control. Offsets are canvas
// units from the control's centre to the label's pivot, the side of the label that faces it.
struct HelpLine {
    const char* target;  // under the on-foot controls, or under the HUD's top bar with `onBar`
    bool onBar;
    const char* text;
    Vector2 pivot, offset;
};

const HelpLine HELP_LINES[] = {
    {"JoyStick/Base", false, "MOVE: drag on the left", {0.5f, 0}, {0, 180}},
    {"LookPanel", false, "LOOK: drag on the right", {0.5f, 0.5f}, {-210, -18}},
    {"Fire", false, "FIRE: shoot, or place the chosen item", {1, 0.5f}, {-185, 205}},
    {"Jump", false, "JUMP: hold for the jet pack", {1, 0.5f}, {-105, -105}},
    {"Aim", false, "AIM (guns that aim): hold", {1, 0}, {135, 82}},
    {"Special", false, "GRAB: hold to carry a body", {1, 0.5f}, {-90, 0}},
    {"Grenade", false, "GRENADE: throw one", {1, 0.5f}, {-80, 0}},
    {"Interact", false, "ENTER (beside a vehicle): get in and drive", {0.5f, 0}, {0, 92}},
    {"ItemsButton", true, "ITEMS: what FIRE places", {0.5f, 1}, {100, -75}},
    {"UndoButton", true, "UNDO: take back the last placed", {0.5f, 1}, {70, -144}},
    {"ClearButton", true, "CLEAR: take back all placed", {0.5f, 1}, {145, -207}},
    {"Weapon Slots/Weapon Slot 1", true, "WEAPONS: tap a slot, the arrow for more", {0, 1}, {-55, -98}},
};

eng::TextAnchor AlignedTo(Vector2 pivot) {
    if (pivot.x == 0) return eng::TextAnchor::MiddleLeft;
    return pivot.x == 1 ? eng::TextAnchor::MiddleRight : eng::TextAnchor::MiddleCenter;
}

eng::GameObject& AddHelpOverlay(eng::Transform& screen, eng::Transform& bar, eng::Transform* controls) {
    eng::Image& scrim = UIFactory::CreateImage("HelpOverlay", screen, {0.5f, 0.5f}, {}, {}, SCRIM);
    scrim.rectTransform()->Stretch();
    scrim.raycastTarget = false;  // the finger holding ? keeps its touch
    eng::Transform& root = scrim.transform();
    for (const HelpLine& line : HELP_LINES) {
        eng::Transform* target = line.onBar ? bar.Find(line.target) : controls ? controls->Find(line.target) : nullptr;
        if (!target) continue;
        eng::Image& pointer = UIFactory::CreateImage("Pointer", root, {0, 0.5f}, {}, {0, 4}, ACCENT);
        pointer.raycastTarget = false;
        eng::Text& label = Label("Tip", root, line.pivot, {}, {780, 40}, line.text, SMALL_SIZE - 4);
        label.rectTransform()->pivot = line.pivot;
        label.alignment = AlignedTo(line.pivot);
        label.bold = true;
        label.outline = true;
        label.wrap = false;
        label.rectTransform()->SetSize({label.preferredWidth() + 8, 40});  // its own size, so labels cover nothing else
        auto& tip = label.gameObject().AddComponent<HelpTip>();
        tip.target = target->GetComponent<eng::RectTransform>();
        tip.offset = line.offset;
        tip.pointer = pointer.rectTransform();
    }
    scrim.gameObject().SetActive(false);
    return scrim.gameObject();
}


// The on-foot controls' reload, aim and special follow the weapon in hand; the reload one carries the
// badge that says a reload costs an advertisement.
// Four lines on the edges of a rectangle the crosshair sizes, a dot, and a hit marker: four short
// ticks on the diagonals.
void AddCrosshair(eng::Transform& screen) {
    eng::RectTransform& root = UIFactory::CreateRect("Crosshair", screen, {0.5f, 0.5f}, {}, {50, 50});
    auto& crosshair = root.gameObject().AddComponent<Crosshair>();
    eng::RectTransform& frame = UIFactory::CreateStretched("Lines", root.transform());
    crosshair.mainRectTransform = &frame;
    crosshair.crosshairCanvasGroup = &frame.gameObject().AddComponent<eng::CanvasGroup>();
    const eng::Color line{1, 1, 1, 0.9f};
    constexpr float LENGTH = 14, WIDTH = 3;
    UIFactory::CreateImage("Top", frame.transform(), {0.5f, 1}, {0, 0}, {WIDTH, LENGTH}, line);
    UIFactory::CreateImage("Bottom", frame.transform(), {0.5f, 0}, {0, 0}, {WIDTH, LENGTH}, line);
    UIFactory::CreateImage("Left", frame.transform(), {0, 0.5f}, {0, 0}, {LENGTH, WIDTH}, line);
    UIFactory::CreateImage("Right", frame.transform(), {1, 0.5f}, {0, 0}, {LENGTH, WIDTH}, line);
    eng::Image& dot = UIFactory::CreateImage("Dot", root.transform(), {0.5f, 0.5f}, {}, {5, 5}, line);
    crosshair.dotCanvasGroup = &dot.gameObject().AddComponent<eng::CanvasGroup>();
    crosshair.interpolationSizeDelta = {16, 169, 1, 1};
    crosshair.spreadIncrease = eng::AnimationCurve{{0, 0}, {10, 60}, {30, 110}};

    eng::RectTransform& marker = UIFactory::CreateRect("HitMarker", root.transform(), {0.5f, 0.5f}, {}, {44, 44});
    auto& fade = marker.gameObject().AddComponent<HitMarker>();
    fade.group = &marker.gameObject().AddComponent<eng::CanvasGroup>();
    const eng::Color red{1, 0.25f, 0.2f, 1};
    for (const Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}, Vector2{1, 1}}) {
        eng::Image& tick = UIFactory::CreateImage("Tick", marker.transform(), corner, {}, {4, 14}, red);
        tick.transform().SetLocalEulerAngles({0, 0, corner.x == corner.y ? 45.0f : -45.0f});
    }
    marker.gameObject().SetActive(false);
    crosshair.focusObj = &marker.gameObject();
    crosshair.uiGO = &root.gameObject();
}

eng::Transform* OnFootLayout(const Orvan::Kel::FPS::UIInputManager& inputs) {
    const auto onFoot = inputs.inputs.find(Orvan::Kel::FPS::InteractableName::None);
    return onFoot == inputs.inputs.end() || !onFoot->second ? nullptr : &onFoot->second->transform();
}

void AdoptContextButtons(UIPlay& hud, eng::Transform& layout) {
    if (eng::Transform* aim = layout.Find("Aim")) hud.aimBtn = &aim->gameObject();
    if (eng::Transform* special = layout.Find("Special")) hud.specialBtn = &special->gameObject();
    if (eng::Transform* rotate = layout.Find("Rotate")) hud.rotateObj = &rotate->gameObject();
    eng::Transform* reload = layout.Find("Reload");
    if (!reload) return;
    hud.reloadBtn = &reload->gameObject();
    eng::Image& badge = UIFactory::CreateImage("ReloadAd", *reload, {1, 1}, {20, 20}, {84, 46}, GO, "Pill");
    badge.raycastTarget = false;
    Label("AdLabel", badge.transform(), {0.5f, 0.5f}, {}, {84, 46}, "AD", SMALL_SIZE - 8).bold = true;
    badge.gameObject().SetActive(false);
    hud.reloadAdsImg = &badge.gameObject();
}

}  // namespace

// Over the player's controls: a top column of the banner's room and a bar of the jet gauge,
// ITEMS, UNDO, CLEAR, help and settings, the help overlay, and the vehicle layouts' place.
UIPlay& BuildHud() {
    eng::GameObject& canvas = UIFactory::CreateCanvas("HUD", HUD_SORTING_ORDER);
    auto& hud = canvas.AddComponent<UIPlay>();
    const eng::Ref<UIPlay> ref(&hud);
    eng::Transform& root = canvas.transform();
    eng::Transform* onFootControls = nullptr;
    if (auto* inputs = eng::FindObjectOfType<Orvan::Kel::FPS::UIInputManager>(true)) {
        hud.uiInputManager = inputs;
        hud.controlObj = &inputs->gameObject();
        onFootControls = OnFootLayout(*inputs);
        if (onFootControls) AdoptContextButtons(hud, *onFootControls);
    }
    hud.inventoryUI = ItemInventoryUI::instance ? ItemInventoryUI::instance.get()
                                                : eng::FindObjectOfType<ItemInventoryUI>(true);

    eng::RectTransform& column = UIFactory::CreateStretched("Top", root);
    column.gameObject().AddComponent<ColumnLayout>();
    eng::RectTransform& bannerRoom = UIFactory::CreateRect("BannerRoom", column.transform(), {0.5f, 1}, {}, {0, 0});
    bannerRoom.gameObject().SetActive(false);
    hud.bannerObjects.emplace_back(&bannerRoom.gameObject());
    // The player's health bar hangs from the top of the screen as well.
    if (auto* health = eng::FindObjectOfType<UIHealthBar>(true))
        if (eng::Transform* feedback = health->transform().parent())
            feedback->gameObject().AddComponent<BelowRoom>().room = &bannerRoom;

    eng::RectTransform& onFoot = UIFactory::CreateRect("OnFootBar", column.transform(), {0.5f, 1}, {}, {0, TOP_BAR_HEIGHT});
    hud.normalControl = &onFoot.gameObject();
    eng::Transform& bar = onFoot.transform();
    hud.jetFill = &AddJetGauge(bar);
    IconButton("SettingsButton", bar, {1, 0.5f}, {-32, 0}, TOUCH, "Gear", GLASS).onClick.Add([ref] {
        if (ref) ref->OnClickSetting();
    });
    AddHelpButton(bar, {-32 - (TOUCH + 24), 0});
    LabelButton("ClearButton", bar, {1, 0.5f}, {-32 - 2 * (TOUCH + 24), 0}, {230, TOUCH}, "CLEAR", DANGER).onClick.Add([ref] {
        if (ref) ref->OnClickClearAll();
    });
    // Like the other controls, UNDO raises its input action, which Z and the gamepad's back button raise too.
    LabelButton("UndoButton", bar, {1, 0.5f}, {-32 - 2 * (TOUCH + 24) - 254, 0}, {230, TOUCH}, "UNDO", RAISED)
        .gameObject().AddComponent<eng::OnScreenButton>().controlName = "Undo";
    eng::Button& items = LabelButton("ItemsButton", bar, {1, 0.5f}, {-32 - 2 * (TOUCH + 24) - 2 * 254, 0}, {280, TOUCH}, "ITEMS", ACCENT);
    items.onClick.Add([ref] {
        if (ref) ref->ShowInventory();
    });
    // The slots do not fit between the gauges and ITEMS: they hang under the gauges, left.
    BuildWeaponSlotBar(bar, {-920, -(TOP_BAR_HEIGHT / 2 + TOUCH / 2 + 12)});

    // Filled by the vehicles' controls; hidden on foot.
    eng::RectTransform& inVehicle = UIFactory::CreateRect("VehicleBar", column.transform(), {0.5f, 1}, {}, {0, TOP_BAR_HEIGHT});
    inVehicle.gameObject().SetActive(false);
    hud.vehicleControl = &inVehicle.gameObject();

    AddCrosshair(root);
    hud.helpUI = &AddHelpOverlay(root, bar, onFootControls);
    return hud;
}

void BuildPlayScreens() {
    UIPlay& hud = BuildHud();
    // A due gun offer waits while any of these is up.
    hud.uiNotShow = {&BuildSettings(true), &BuildSandboxSlots(), &BuildRatePrompt(), &BuildEndScreen()};
    std::vector<eng::GameObject*> screens{&BuildUnlockGun()};
    for (const auto& screen : hud.uiNotShow) screens.push_back(screen.get());
    // Their titles and close buttons would be under the banner.
    auto* bannerRoom = hud.bannerObjects.front()->GetComponent<eng::RectTransform>();
    for (eng::GameObject* screen : screens) screen->AddComponent<BelowRoom>().room = bannerRoom;
}
