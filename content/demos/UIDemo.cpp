/*
 * Builds one canvas holding the sample widgets and wires their events to text labels. Input
 * reaches a button, slider, stick or drag area, whose listener rewrites a label and, for the
 * slider, the radial fill too. The listeners outlive the build function, so they refer to the
 * widgets themselves and keep running totals in shared pointers. Labels are made before the
 * listeners that capture them.
 */
#include "content/demos/UIDemo.h"

#include <cstdio>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenControls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

using namespace eng;
namespace {

constexpr Color BACKGROUND{0.08f, 0.1f, 0.14f, 1};
constexpr Color PANEL{0.15f, 0.18f, 0.24f, 0.96f};
constexpr Color ACCENT{0.2f, 0.68f, 0.98f, 1};
constexpr Color GO{0.28f, 0.78f, 0.45f, 1};
constexpr Color MUTED{0.7f, 0.75f, 0.82f, 1};

// Takes floats only, so the format must use floating-point conversions. With one value the spare
// zero is passed as well and ignored by snprintf. Results longer than 63 characters are cut to fit
// the buffer.
std::string Format(const char* format, float a, float b = 0) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

// The button's own label is empty and a 64-unit icon sits in the middle of its 110-unit square.
// The icon takes no raycasts, so a press on it lands on the button.
Button& IconButton(const char* name, Transform& parent, Vector2 anchor, Vector2 position, const char* icon) {
    Button& button = UIFactory::CreateButton(name, parent, anchor, position, {110, 110}, "", PANEL);
    UIFactory::CreateImage("Icon", button.transform(), {0.5f, 0.5f}, {}, {64, 64}, Color::white, icon).raycastTarget = false;
    return button;
}

// The overlay-text pass, drawn after the canvases.
class DemoOverlay final : public Component {
public:
    void OnGUI() override {
        GUIStyle style;
        style.fontSize = 18;
        style.alignment = TextAnchor::LowerRight;
        style.color = {1, 1, 1, 0.55f};
        const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
        // The right edge stays 16 pixels from the screen's side and the bottom edge 12 from its
        // foot: on 1280x720 the box spans x 964 to 1264 and y 684 to 708. The size is read on each
        // call, so the label follows a resized window.
        GUI::Label({w - 316, h - 36, 300, 24}, "frame " + std::to_string(Time::frameCount()), style);
    }
};

}  // namespace

void BuildUIDemo(Scene&) {
    GameObject& canvas = UIFactory::CreateCanvas("DemoCanvas");
    canvas.AddComponent<DemoOverlay>();
    Transform& root = canvas.transform();
    UIFactory::CreateImage("Background", root, {0.5f, 0.5f}, {}, {}, BACKGROUND).rectTransform()->Stretch();

    UIFactory::CreateText("Title", root, {0.5f, 1}, {0, -40}, {900, 90}, "Kel Sandbox UI", 64).bold = true;
    IconButton("HomeButton", root, {0, 1}, {40, -40}, "Home");
    IconButton("SettingsButton", root, {1, 1}, {-40, -40}, "Gear");

    // Centre panel: a counter button, a slider and a radial fill.
    Image& panel = UIFactory::CreateImage("Panel", root, {0.5f, 0.5f}, {0, 20}, {760, 560}, PANEL, "RoundedRect");
    Transform& p = panel.transform();
    Text& clicks = UIFactory::CreateText("ClickCount", p, {0.5f, 1}, {0, -40}, {680, 60}, "Clicks: 0", 40, TextAnchor::MiddleCenter, MUTED);
    Button& play = UIFactory::CreateButton("PlayButton", p, {0.5f, 1}, {-90, -120}, {380, 120}, "Play", GO);
    // Shifts the caption right to leave room for the icon placed at the button's left edge below.
    play.gameObject().GetComponentInChildren<Text>(true)->rectTransform()->anchoredPosition = {30, 0};
    UIFactory::CreateImage("PlayIcon", play.transform(), {0, 0.5f}, {40, 0}, {56, 56}, Color::white, "Play").raycastTarget = false;
    Text* playLabel = play.gameObject().GetComponentInChildren<Text>(true);
    playLabel->outline = true;
    // The count lives on the heap because the listener runs long after this function has returned,
    // when a local int would be gone. The lambda's copy of the pointer keeps it alive.
    auto count = std::make_shared<int>(0);
    // The reference is to the label component itself, so that label must exist for as long as the
    // button can be clicked. The count goes up before it is printed, so the first click shows 1.
    play.onClick.Add([&clicks, count] { clicks.text = "Clicks: " + std::to_string(++*count); });

    Image& timer = UIFactory::CreateImage("Timer", p, {0.5f, 1}, {230, -120}, {120, 120}, ACCENT, "Circle");
    timer.type = ImageType::Filled;
    timer.fillMethod = FillMethod::Radial360;
    timer.fillOrigin = 2;
    // Half full, to agree with the slider's starting value and the "50%" label below.
    timer.fillAmount = 0.5f;
    // At 136 units against the disc's 120, the ring stands out 8 units on each side.
    UIFactory::CreateImage("TimerRing", timer.transform(), {0.5f, 0.5f}, {}, {136, 136}, {1, 1, 1, 0.35f}, "Ring").raycastTarget = false;

    Text& volume = UIFactory::CreateText("VolumeLabel", p, {0, 1}, {50, -290}, {660, 50}, "Volume: 50%", 34, TextAnchor::MiddleLeft);
    Slider& slider = UIFactory::CreateSlider("VolumeSlider", p, {0.5f, 1}, {0, -360}, {660, 64}, ACCENT);
    // Set before the listener is added, so the listener does not run for the starting value. The
    // label and the fill were given matching values by hand; change all three together.
    slider.SetValue(0.5f, false);
    slider.onValueChanged.Add([&volume, &timer](float v) {
        // A value of 0.256 reads "Volume: 26%": the format rounds to a whole number and the
        // doubled sign prints one per cent sign.
        volume.text = Format("Volume: %.0f%%", v * 100);
        timer.fillAmount = v;
    });

    const char* icons[] = {"Play", "Pause", "Gear", "Home", "Star", "Lock", "Heart", "Check", "Close"};
    // Centres the row on the fifth icon: offsets run from -304 to 304 in steps of 76, leaving 20
    // units between icons 56 wide. The bound must match the length of the list above.
    for (int i = 0; i < 9; ++i)
        UIFactory::CreateImage(std::string("Icon") + icons[i], p, {0.5f, 0}, {static_cast<float>(i - 4) * 76, 50}, {56, 56}, MUTED,
                         icons[i]);

    Text& wrapped = UIFactory::CreateText("Hint", root, {0.5f, 0}, {0, 40}, {760, 100},
                                    "Drag on the left to move, on the right to look. Tap Play to count clicks.", 30,
                                    TextAnchor::LowerCenter, MUTED);
    wrapped.wrap = true;

    // Left: a floating joystick over the lower-left quarter.
    Image& moveArea = UIFactory::CreateImage("MoveArea", root, {0, 0}, {}, {}, Color::clear);
    // The area is sized by its anchors, 30% of the width and 60% of the height, with no extra size
    // added. It is fully transparent but still an image, so it can receive the pointer.
    moveArea.rectTransform()->SetAnchors({0, 0}, {0.3f, 0.6f});
    moveArea.rectTransform()->sizeDelta = {};
    Image& base = UIFactory::CreateImage("StickBase", moveArea.transform(), {0, 0}, {260, 260}, {260, 260}, {1, 1, 1, 0.25f}, "Ring");
    base.rectTransform()->pivot = {0.5f, 0.5f};
    // Neither the base nor the knob takes raycasts, so a press on them reaches the move area,
    // where the stick component sits.
    base.raycastTarget = false;
    Image& knob = UIFactory::CreateImage("StickKnob", base.transform(), {0.5f, 0.5f}, {}, {110, 110}, {1, 1, 1, 0.8f}, "Circle");
    knob.raycastTarget = false;
    OnScreenStick& stick = moveArea.gameObject().AddComponent<OnScreenStick>();
    stick.controlName = "Joystick";
    stick.floating = true;
    stick.stickBase = base.rectTransform();
    stick.knob = knob.rectTransform();
    Text& stickText = UIFactory::CreateText("StickValue", root, {0, 1}, {40, -170}, {420, 44}, "Move: 0.00, 0.00", 30,
                                      TextAnchor::MiddleLeft, MUTED);
    stick.onValueChanged.Add([&stickText](Vector2 v) { stickText.text = Format("Move: %.2f, %.2f", v.x, v.y); });

    // Right: a look area that reports its drags.
    Image& lookArea = UIFactory::CreateImage("LookArea", root, {1, 0}, {}, {}, Color::clear);
    lookArea.rectTransform()->SetAnchors({0.7f, 0}, {1, 0.6f});
    lookArea.rectTransform()->sizeDelta = {};
    Text& lookText = UIFactory::CreateText("LookValue", root, {1, 1}, {-40, -170}, {420, 44}, "Look: 0, 0", 30,
                                     TextAnchor::MiddleRight, MUTED);
    // Sums the drag deltas over separate drags: 10 across and then -4 shows 6. It is shared for
    // the same reason as the click count.
    auto look = std::make_shared<Vector2>();
    EventTrigger::Get(lookArea.gameObject()).onDrag.Add([&lookText, look](const PointerEventData& e) {
        *look += e.delta;
        lookText.text = Format("Look: %.0f, %.0f", look->x, look->y);
    });
}

void RegisterUIDemoScene() {
    // Registers the name once; a second call finds its index and does nothing.
    if (SceneManager::GetBuildIndex("UIDemo") < 0) SceneManager::AddScene("UIDemo", BuildUIDemo);
}
