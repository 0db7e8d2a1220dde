/*
 * Tests how touches find their widget and what the widget then reports. Touches are queued through
 * the fixture or UIAutomation and delivered by the next Frame, while hit-test queries on the
 * EventSystem answer at once. A pressed widget keeps its finger until the lift, wherever that
 * finger goes, and buttons, sliders and the on-screen stick build on this. Sorting order, sibling
 * order and CanvasGroup settings decide who gets the press. The screen has a canvas scale of 1, so
 * widget positions can be compared directly with touch positions.
 */
#include <string>
#include <vector>

#include "UIFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/OnScreenControls.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIAutomation.h"

using namespace eng;

namespace {

// An image that records its pointer events.
struct Probe {
    std::vector<std::string> log;
    // Whole events are copied, so that deltas and press positions can be checked after the frame
    // that sent them.
    std::vector<PointerEventData> drags;
    Image* image = nullptr;

    // The handlers hold this, so a probe must stay where it was built and outlive any frame that
    // sends it events. Handlers registered for one probe would keep writing to it, not to a copy.
    Probe(Transform& parent, const char* name, Vector2 position, Vector2 size) {
        image = &UIFactory::CreateImage(name, parent, {0, 0}, position, size, Color::white);
        EventTrigger& t = EventTrigger::Get(image->gameObject());
        t.onPress.Add([this](const PointerEventData& e) { log.push_back("press" + std::to_string(e.pointerId)); });
        t.onDrag.Add([this](const PointerEventData& e) {
            log.push_back("drag" + std::to_string(e.pointerId));
            drags.push_back(e);
        });
        t.onRelease.Add([this](const PointerEventData& e) { log.push_back("release" + std::to_string(e.pointerId)); });
        t.onClick.Add([this](const PointerEventData& e) { log.push_back("click" + std::to_string(e.pointerId)); });
    }
    std::string Log() const {
        std::string s;
        // A space follows every entry, the last included, so expected strings end in a space and
        // an empty log gives an empty string.
        for (auto& l : log) s += l + " ";
        return s;
    }
};

}  // namespace

TEST_F(UIFixture, TwoFingersOnTwoWidgetsEachKeepTheirs) {
    Probe stick(root(), "Stick", {0, 0}, {400, 400});
    Probe look(root(), "Look", {1000, 0}, {400, 400});
    Down(1, {100, 100});
    Down(2, {1100, 100});
    Frame();
    Move(1, {600, 100});  // off the stick, over nothing
    Move(2, {1100, 300});
    Frame();
    Up(2);
    Frame();
    Move(1, {1100, 100});  // over the look panel now: still the stick's
    Frame();
    Up(1);
    Frame();
    EXPECT_EQ(stick.Log(), "press1 drag1 drag1 release1 ");  // lifted elsewhere: no click
    // A drag does not rule out a click: finger 2 moved 200 pixels but lifted over the widget it
    // had pressed.
    EXPECT_EQ(look.Log(), "press2 drag2 release2 click2 ");
    EXPECT_EQ(look.drags[0].delta, Vector2(0, 200));  // upward drag: positive y
    EXPECT_EQ(stick.drags[1].pressPosition, Vector2(100, 100));
}

TEST_F(UIFixture, OnePixelMoveIsADragAndMovesInOneFrameGiveOne) {
    Probe probe(root(), "Pad", {0, 0}, {400, 400});
    Down(0, {100, 100});
    Frame();
    Move(0, {101, 100});
    Frame();
    Move(0, {105, 100});
    Move(0, {110, 104});
    // The two queued moves merge into one drag measured from the last delivered position: (101,
    // 100) to (110, 104) gives (9, 4).
    Frame();
    Frame();  // stationary: nothing
    Up(0);
    Frame();
    EXPECT_EQ(probe.Log(), "press0 drag0 drag0 release0 click0 ");
    EXPECT_EQ(probe.drags[0].delta, Vector2(1, 0));
    EXPECT_EQ(probe.drags[1].delta, Vector2(9, 4));
}

TEST_F(UIFixture, TopMostTargetTakesThePressAndBlocks) {
    Probe below(root(), "Below", {0, 0}, {400, 400});
    // A later sibling draws on top; a plain image without handlers still blocks what is under it.
    Image& cover = UIFactory::CreateImage("Cover", root(), {0, 0}, {0, 0}, {200, 200}, Color::clear);
    GameObject& overlay = UIFactory::CreateCanvas("Overlay", 5);
    Probe above(overlay.transform(), "Above", {300, 300}, {200, 200});

    std::vector<RaycastResult> hits;
    // The cover ends at 200, so only the two probes are hit, and the canvas with the higher order
    // comes first.
    EventSystem::current()->RaycastAll({350, 350}, hits);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject->name, "Above");
    EXPECT_EQ(hits[1].gameObject->name, "Below");

    struct Case {
        Vector2 at;
        const char* below;
        const char* above;
    };
    // The first point lies in both probes and goes to the upper canvas alone. The second lies
    // under the cover, so neither probe hears of it. The third is past the cover's edge at 200 and
    // short of the upper probe at 300, so the lower one gets it.
    for (const Case c : {Case{{350, 350}, "", "press0 release0 click0 "}, Case{{100, 100}, "", ""},
                         Case{{250, 250}, "press0 release0 click0 ", ""}}) {
        below.log.clear();
        above.log.clear();
        Down(0, c.at);
        Frame();
        Up(0);
        Frame();
        EXPECT_EQ(below.Log(), c.below) << c.at.x;
        EXPECT_EQ(above.Log(), c.above) << c.at.x;
    }
    cover.raycastTarget = false;
    EXPECT_EQ(EventSystem::current()->PressTargetAt({100, 100}), &below.image->gameObject());
}

TEST_F(UIFixture, CanvasGroupsHideAndBlock) {
    Probe below(root(), "Below", {0, 0}, {400, 400});
    GameObject& loading = UIFactory::CreateCanvas("Loading", 100);
    Image& veil = UIFactory::CreateImage("Veil", loading.transform(), {0, 0}, {}, {}, {0, 0, 0, 0.8f});
    // The veil is created with no size, so it needs stretching over the whole canvas before it can
    // block anything.
    veil.rectTransform()->Stretch();
    CanvasGroup& group = loading.AddComponent<CanvasGroup>();
    EXPECT_EQ(EventSystem::current()->PressTargetAt({100, 100}), nullptr);  // shown overlay swallows touches
    group.SetShown(false);
    EXPECT_EQ(EventSystem::current()->PressTargetAt({100, 100}), &below.image->gameObject());
    // Shown again first, so that the next check depends on blocksRaycasts alone.
    group.SetShown(true);
    group.blocksRaycasts = false;
    EXPECT_EQ(EventSystem::current()->PressTargetAt({100, 100}), &below.image->gameObject());
    group.blocksRaycasts = true;
    group.alpha = 0;  // invisible never blocks
    EXPECT_EQ(EventSystem::current()->PressTargetAt({100, 100}), &below.image->gameObject());
    loading.SetActive(false);
    EXPECT_EQ(EventSystem::current()->PressTargetAt({100, 100}), &below.image->gameObject());
}

TEST_F(UIFixture, ButtonClicksPressesAndHonoursInteractable) {
    Button& button = UIFactory::CreateButton("Ok", root(), {0, 0}, {100, 100}, {200, 80}, "OK", Color::green);
    button.pressedSprite = Sprite::Find("RoundedRectSmall");
    int clicks = 0, presses = 0, releases = 0;
    button.onClick.Add([&] { ++clicks; });
    button.onPress.Add([&](const PointerEventData&) { ++presses; });
    button.onRelease.Add([&](const PointerEventData&) { ++releases; });
    Frame();
    Image& image = *button.GetComponent<Image>();
    const auto normal = image.sprite;

    // The press is made by widget name with pointer id 3, the id used for the queries and the
    // release below. It reaches the button in the next frame.
    ASSERT_TRUE(UIAutomation::Press("Ok", 3));
    Frame();
    EXPECT_TRUE(button.pressed());
    EXPECT_EQ(image.sprite, button.pressedSprite);
    EXPECT_EQ(image.color, Color::green);  // the state tints the widget's colour, never replaces it
    EXPECT_EQ(image.stateTint, button.pressedColor);
    EXPECT_EQ(EventSystem::current()->pressedObject(3), &button.gameObject());
    EXPECT_TRUE(EventSystem::current()->IsPointerOverControl(3));
    UIAutomation::Release(3);
    Frame();
    EXPECT_EQ(image.sprite, normal);
    EXPECT_EQ(clicks, 1);

    // A label on the button does not take the press from it.
    EXPECT_EQ(EventSystem::current()->PressTargetAt(button.GetComponent<RectTransform>()->screenRect().center()), &button.gameObject());

    button.SetInteractable(false);
    UIAutomation::Tap("Ok");
    Frame();
    Frame();
    button.SetInteractable(true);
    // The button's own flag is on again, so only the group on the parent canvas stops this tap.
    canvas->AddComponent<CanvasGroup>().interactable = false;
    UIAutomation::Tap("Ok");
    Frame();
    Frame();
    // The counts run over the whole test: the first press and release gave one of each, and the
    // two disabled taps added nothing, not even a press.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
}

TEST_F(UIFixture, ReleasingAnotherFingerLeavesThePressAlone) {
    Button& button = UIFactory::CreateButton("Fire", root(), {0, 0}, {0, 0}, {300, 300}, "", Color::red);
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    Down(1, {100, 100});
    Frame();
    Down(2, {1500, 900});  // elsewhere
    Frame();
    Up(2);
    Frame();
    EXPECT_TRUE(button.pressed());
    Down(2, {150, 150});  // second finger on the same button, then lifts
    Frame();
    Up(2);
    Frame();
    EXPECT_TRUE(button.pressed());  // the first finger still holds it
    // Every finger that presses and lifts on the button gives its own click, even while another
    // holds it. The second finger has clicked here; the first makes it two when it lifts.
    EXPECT_EQ(clicks, 1);
    Up(1);
    Frame();
    EXPECT_FALSE(button.pressed());
    EXPECT_EQ(clicks, 2);
}

TEST_F(UIFixture, SliderFollowsPressAndDrag) {
    Slider& slider = UIFactory::CreateSlider("Volume", root(), {0, 0}, {100, 100}, {400, 60}, Color::white);
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    std::vector<float> changes;
    slider.onValueChanged.Add([&](float v) { changes.push_back(v); });
    // The track runs from x 100 to 500, so 200 is a quarter along: 0.25 of 10 is 2.5, which whole
    // numbers turn into 3.
    Down(0, {200, 130});  // a quarter along
    Frame();
    Move(0, {900, 130});  // past the end clamps
    Frame();
    Up(0);
    Frame();
    // Exactly two entries: the press sets the value without waiting for a drag, and the lift
    // reports no further change.
    EXPECT_EQ(changes, (std::vector<float>{3, 10}));  // 2.5 rounds up
    // The fill is sized by its anchors, so a full slider has its right anchor at 1.
    EXPECT_EQ(slider.fillRect->anchorMax, Vector2(1, 1));
}

TEST_F(UIFixture, OnScreenStickFeedsAnInputAction) {
    Image& area = UIFactory::CreateImage("MoveArea", root(), {0, 0}, {0, 0}, {600, 600}, Color::clear);
    OnScreenStick& stick = area.gameObject().AddComponent<OnScreenStick>();
    stick.controlName = "Joystick";
    stick.movementRange = 100;
    InputAction& move = input.actions().Add("Move", InputActionType::Vector2);
    // The path has to end in the stick's controlName, or its values do not reach this action.
    move.AddBinding("OnScreen/Joystick");
    std::vector<std::string> phases;
    move.started.Add([&](const InputActionContext& c) { phases.push_back("started:" + std::string(c.control)); });
    move.canceled.Add([&](const InputActionContext&) { phases.push_back("canceled"); });
    Down(0, {300, 300});  // the centre
    Frame();
    // 50 pixels up out of a range of 100 gives 0.5. The next move is 300 pixels out and is limited
    // to a length of 1.
    Move(0, {300, 350});
    Frame();
    EXPECT_EQ(move.ReadValue(), Vector2(0, 0.5f));  // same frame as the drag
    Move(0, {600, 300});
    Frame();
    EXPECT_EQ(move.ReadValue(), Vector2(1, 0));
    Up(0);
    Frame();
    EXPECT_EQ(move.ReadValue(), Vector2::zero);
    // Two moves raise a single start, and lifting the finger brings the value back to zero and
    // cancels the action.
    EXPECT_EQ(phases, (std::vector<std::string>{"started:Joystick", "canceled"}));
}

TEST_F(UIFixture, LoadingOverlaySurvivesSceneLoadsAndBlocksWhileShown) {
    SceneManager::AddScene("Next", [](Scene&) {
        GameObject& screen = UIFactory::CreateCanvas("SceneCanvas");
        UIFactory::CreateButton("Start", screen.transform(), {0, 0}, {0, 0}, {400, 400}, "Start", Color::green);
    });
    GameObject& loading = UIFactory::CreateCanvas("Loading", 1000);
    UIFactory::CreateImage("Veil", loading.transform(), {0, 0}, {}, {}, Color::black).rectTransform()->Stretch();
    CanvasGroup& group = loading.AddComponent<CanvasGroup>();
    // Must come before the load, or the overlay would go with the old scene as the fixture's
    // canvas does.
    SceneManager::DontDestroyOnLoad(loading);
    SceneManager::LoadScene("Next");
    // The scene change happens in this frame. The fixture's canvas is gone afterwards, so root()
    // must not be used below.
    Frame();
    ASSERT_NE(GameObject::Find("Start"), nullptr);
    EXPECT_EQ(GameObject::Find("Canvas"), nullptr);
    EXPECT_EQ(ui.Refresh().back().graphic->gameObject().name, "Veil");  // drawn last, on top
    // The Start button covers this point, but the veil on the canvas with order 1000 takes the
    // press and has no handler, so the target is null.
    EXPECT_EQ(EventSystem::current()->PressTargetAt({100, 100}), nullptr);
    group.SetShown(false);
    EXPECT_EQ(EventSystem::current()->PressTargetAt({100, 100}), GameObject::Find("Start"));
}
