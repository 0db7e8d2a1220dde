/*
 * Builds the settings panel for the home and play scenes on a canvas of its own. BuildSettings
 * puts a UISetting on the canvas and fills its fields with the controls that the row helpers make,
 * so the component can reach them. Taps travel the other way, through callbacks into that
 * component. The home scene stops after the shared controls, while play adds save, load and home
 * buttons.
 */
#include <functional>

#include "content/ui/Screens.h"
#include "content/ui/UITheme.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/UISetting.h"

using eng::UIFactory;
using eng::Vector2;
using namespace Orvan::Kel::UI;
using namespace ui_theme;

namespace {

// Short enough to fit under the banner in play.
constexpr Vector2 PANEL_SIZE{1240, 920};
constexpr float ROW_HEIGHT = 125;
constexpr Vector2 SWITCH_SIZE{230, 116};

// One face of a switch: a pill with its knob at one end and ON or OFF at the other.
eng::GameObject& SwitchFace(eng::Transform& parent, const char* name, bool on) {
    eng::Image& pill = UIFactory::CreateImage(name, parent, {0.5f, 0.5f}, {}, SWITCH_SIZE, on ? GO : RAISED, "Pill");
    // Neither the pill nor its knob takes touches, so a tap reaches the clear hit area that
    // SwitchRow lays behind them.
    pill.raycastTarget = false;
    // 116 - 20 = 96 units across leaves 10 above and below the knob, matching its inset of 10 from
    // the end.
    const float knob = SWITCH_SIZE.y - 20;
    UIFactory::CreateImage("Knob", pill.transform(), {on ? 1.0f : 0.0f, 0.5f}, {on ? -10.0f : 10.0f, 0}, {knob, knob}, TEXT, "Circle")
        .raycastTarget = false;
    Label("State", pill.transform(), {on ? 0.0f : 1.0f, 0.5f}, {on ? 24.0f : -24.0f, 0}, {100, 60}, on ? "ON" : "OFF", SMALL_SIZE)
        .bold = true;
    return pill.gameObject();
}

// Rows are placed down from the panel's top by index: row 0 at -145, row 4 at -145 - 4 * 125 =
// -645. Two rows with one index would overlap.
eng::RectTransform& Row(eng::Transform& panel, int index, const char* title) {
    eng::RectTransform& row = UIFactory::CreateRect(title, panel, {0.5f, 1}, {0, -145 - index * ROW_HEIGHT}, {PANEL_SIZE.x - 160, ROW_HEIGHT});
    Label("Label", row.transform(), {0, 0.5f}, {}, {600, ROW_HEIGHT}, title, BODY_SIZE);
    return row;
}

// A row whose right end is a switch; the whole switch takes the tap.
void SwitchRow(eng::Transform& panel, int index, const char* title, eng::Ref<eng::GameObject>& on,
               eng::Ref<eng::GameObject>& off, std::function<void()> toggle) {
    eng::RectTransform& row = Row(panel, index, title);
    eng::Image& hit = UIFactory::CreateImage(std::string(title) + " Switch", row.transform(), {1, 0.5f}, {}, SWITCH_SIZE,
                                             eng::Color::clear);
    hit.gameObject().AddComponent<eng::Button>().onClick.Add(std::move(toggle));
    PressFeel(hit.gameObject());
    // Both faces are centred on the same spot, so they are handed out separately for UISetting to
    // show one or the other.
    on = &SwitchFace(hit.transform(), "On", true);
    off = &SwitchFace(hit.transform(), "Off", false);
}

}  // namespace

eng::GameObject& BuildSettings(bool inPlay) {
    // 31 puts the settings over the other screens at 30, yet under the prompts at 40 and the end
    // screen at 45.
    eng::GameObject& canvas = UIFactory::CreateCanvas("SettingsCanvas", SCREEN_SORTING_ORDER + 1);
    eng::Image& panel = ModalPanel(canvas.transform(), PANEL_SIZE, "SETTINGS");
    auto& settings = canvas.AddComponent<UISetting>();
    // The root is the panel's parent, so what surrounds the panel hides with it while the canvas
    // that carries the component stays active.
    settings.root = &panel.rectTransform()->parentRect()->gameObject();
    settings.hideOnAwake = true;
    // The callbacks copy this reference and test it, so a tap after the component is gone does
    // nothing.
    const eng::Ref<UISetting> ref(&settings);
    eng::Transform& body = panel.transform();

    IconButton("CloseSettings", body, {1, 1}, {-30, -30}, TOUCH - 20, "Close", RAISED).onClick.Add([ref] {
        if (ref) ref->Hide();
    });
    SwitchRow(body, 0, "Sound", settings.soundOn, settings.soundOff, [ref] { if (ref) ref->Sound(); });
    SwitchRow(body, 1, "Music", settings.musicOn, settings.musicOff, [ref] { if (ref) ref->Music(); });
    SwitchRow(body, 2, "Vibration", settings.vibrationOn, settings.vibrationOff, [ref] { if (ref) ref->Vibration(); });
    SwitchRow(body, 3, "HD Graphics", settings.hdOn, settings.hdOff, [ref] { if (ref) ref->HD(); });

    eng::RectTransform& sensitivity = Row(body, 4, "Sensitivity");
    eng::Slider& slider = UIFactory::CreateSlider("Sensitivity Slider", sensitivity.transform(), {1, 0.5f}, {}, {560, 110}, ACCENT);
    settings.sensitivitySlider = &slider;

    settings.versionText = &Label("Version", body, {0, 0}, {80, 60}, {300, 70}, "", SMALL_SIZE, MUTED);
    if (!inPlay) return *settings.root;
    // What is placed on the map is saved and loaded here, beside the way home.
    constexpr Vector2 BUTTON{240, TOUCH - 20};
    // The buttons run leftwards in steps of 240 + 20 = 260: HOME at -80, LOAD at -340, SAVE at
    // -600.
    LabelButton("SaveButton", body, {1, 0}, {-80 - 2 * (BUTTON.x + 20), 40}, BUTTON, "SAVE", GO).onClick.Add([ref] {
        if (ref) ref->OnClickSave();
    });
    LabelButton("LoadButton", body, {1, 0}, {-80 - (BUTTON.x + 20), 40}, BUTTON, "LOAD", ACCENT).onClick.Add([ref] {
        if (ref) ref->OnClickLoad();
    });
    LabelButton("HomeButton", body, {1, 0}, {-80, 40}, BUTTON, "HOME", DANGER).onClick.Add([ref] {
        if (ref) ref->ClickToHome();
    });
    return *settings.root;
}
