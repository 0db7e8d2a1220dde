// Counts heap allocations in steady frames: routing, layout and drawing must not allocate.
#include <gtest/gtest.h>

#include "tests/support/AllocationCounter.h"

#include "engine/core/Core.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenControls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "engine/ui/UISystem.h"

using namespace eng;

// Two fingers stay down for the whole test while every step moves both, changes the radial fill,
// runs a frame and rebuilds the draw list. The warm-up and the measured loop share the same step,
// so whatever the second allocates is a steady cost and not a first use.
TEST(UIAllocations, TwoFingersDraggingWhileTheScreenRedrawsDoNotAllocate) {
    Engine engine;
    InputSystem& input = engine.AddSystem<InputSystem>(InputOptions{true});
    UISystem& ui = engine.AddSystem<UISystem>();
    Screen::SetSize(1280, 720);

    GameObject& canvas = UIFactory::CreateCanvas("Canvas");
    Transform& root = canvas.transform();
    UIFactory::CreateImage("Panel", root, {0.5f, 0.5f}, {}, {600, 400}, Color::gray, "RoundedRect");
    UIFactory::CreateButton("Play", root, {0.5f, 0.5f}, {0, 100}, {300, 100}, "Play", Color::green);
    UIFactory::CreateSlider("Volume", root, {0.5f, 0.5f}, {0, -100}, {500, 60}, Color::blue);
    UIFactory::CreateText("Hint", root, {0.5f, 0}, {0, 40}, {700, 100}, "Drag on the left to move and on the right to look", 30);
    Image& timer = UIFactory::CreateImage("Timer", root, {1, 1}, {-100, -100}, {100, 100}, Color::white, "Circle");
    timer.type = ImageType::Filled;
    timer.fillMethod = FillMethod::Radial360;
    // A fully clear image still takes touches, which makes it an unseen touch area.
    Image& stickArea = UIFactory::CreateImage("MoveArea", root, {0, 0}, {}, {600, 700}, Color::clear);
    OnScreenStick& stick = stickArea.gameObject().AddComponent<OnScreenStick>();
    stick.controlName = "Joystick";
    Image& lookArea = UIFactory::CreateImage("LookArea", root, {1, 0}, {}, {600, 700}, Color::clear);
    float looked = 0;
    EventTrigger::Get(lookArea.gameObject()).onDrag.Add([&](const PointerEventData& e) { looked += e.delta.y; });
    InputAction& move = input.actions().Add("Move", InputActionType::Vector2);
    move.AddBinding("OnScreen/Joystick");
    // Plain counters, because a growing log would allocate inside the measured loop.
    int performed = 0;
    move.performed.Add([&](const InputActionContext&) { ++performed; });

    auto finger = [&](InputEvent::Type type, int id, Vector2 at) { input.state().Push(InputEvent::TouchAt(type, id, at)); };
    // The 1280x720 screen scales the canvas by 2/3, so the 600x700 areas are 400 pixels wide: x 0
    // to 400 for the stick and 880 to 1280 for the look area. The fingers at 200 and 1100 land
    // inside them.
    finger(InputEvent::Type::TouchDown, 1, {200, 200});
    finger(InputEvent::Type::TouchDown, 2, {1100, 200});
    auto step = [&](int i) {
        const float wobble = static_cast<float>(i % 20);
        finger(InputEvent::Type::TouchMove, 1, {200 + wobble, 200});
        finger(InputEvent::Type::TouchMove, 2, {1100, 200 + wobble});
        timer.fillAmount = wobble / 20;
        engine.Frame(0.02f);
        ui.BuildDrawList();
    };
    // Forty steps are two full rounds of the 20 wobble values, so each fill amount has been drawn
    // before counting starts.
    for (int i = 0; i < 40; ++i) step(i);  // warm up: capacities, glyphs

    const long before = allocationCount.load();
    ASSERT_GT(before, 0) << "the counter sees the set-up allocating";
    const int performedBefore = performed;
    for (int i = 0; i < 100; ++i) step(i);
    EXPECT_EQ(allocationCount.load() - before, 0);
    // Zero allocations would also result if no touch arrived, so these two checks prove that the
    // input was routed. The last step has wobble 19, which leaves a net upward drag instead of one
    // that cancels out.
    EXPECT_GT(performed, performedBefore);
    EXPECT_NE(looked, 0);
}
