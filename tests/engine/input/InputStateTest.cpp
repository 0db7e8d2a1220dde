/*
 * Feeds raw events into the input state and reads them back through the static Input calls, one
 * frame at a time. Events wait in a queue until the next Frame; a press and release of the same
 * control are spread over two frames so that polling code sees both. Mouse and touch also stand in
 * for each other, and lost focus releases what is held.
 */
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

using namespace eng;
using Type = InputEvent::Type;

namespace {

struct InputFixture : ::testing::Test {
    Engine engine;
    InputSystem& input = engine.AddSystem<InputSystem>(InputOptions{true});
    void SetUp() override { Screen::SetSize(1280, 720); }
    void Push(InputEvent e) { input.state().Push(e); }
    void Frame() { engine.Frame(0.02f); }
};

}  // namespace

TEST_F(InputFixture, TouchGoesThroughEveryPhaseAndEndedStaysOneFrame) {
    Push(InputEvent::TouchAt(Type::TouchDown, 3, {100, 200}));
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    // GetTouch takes a place in the list, not a finger id: finger 3 is at index 0.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    Frame();
    // A finger without events stays listed and turns from Began to Stationary.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Push(InputEvent::TouchAt(Type::TouchMove, 3, {101, 200}));
    Push(InputEvent::TouchAt(Type::TouchMove, 3, {104, 198}));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // From (100, 200) to (104, 198), so the step in between is not lost.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(4, -2));  // moves in one frame add up
    Push(InputEvent::TouchAt(Type::TouchUp, 3, {}));
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The release was pushed with an empty position; the touch keeps the last one it had.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(104, 198));
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputFixture, TouchesAreListedByStartNewestLast) {
    Push(InputEvent::TouchAt(Type::TouchDown, 7, {10, 10}));
    Frame();
    Push(InputEvent::TouchAt(Type::TouchDown, 2, {20, 20}));
    Push(InputEvent::TouchAt(Type::TouchCancel, 7, {}));
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    // Finger 7 stays first because it came down first, even though its id is higher and it was
    // canceled in this frame. Like an ended touch, a canceled one is still listed for that frame.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
}

// Events keep their order when one is put off. Frame 1 takes the key press and stops at its
// release; frame 2 takes the release and the touch down; frame 3 takes the touch up.
TEST_F(InputFixture, PressAndReleaseInOneFrameAreSeenOnTwoFrames) {
    Push(InputEvent::Key(KeyCode::Space, true));
    Push(InputEvent::Key(KeyCode::Space, false));
    Push(InputEvent::TouchAt(Type::TouchDown, 0, {5, 5}));
    Push(InputEvent::TouchAt(Type::TouchUp, 0, {}));
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    // The key reads as held in the first frame, although its release is already queued.
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);  // queued behind the key's release
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputFixture, LeftMouseActsAsOneTouchAndDrivesMouseAxes) {
    // Sent before the button so that the touch begins at (300, 400).
    Push({Type::MouseMove, 0, {300, 400}});
    Push({Type::MouseButtonDown, 0});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, MOUSE_FINGER_ID);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(300, 400));
    Push({Type::MouseMove, 0, {310, 395}, {10, -5}});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // Mouse axes are a tenth of the movement: 10 gives 1.0 and -5 gives -0.5.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -0.5f);
    Frame();
    // The axis shows one frame's movement and falls back to zero when the mouse rests.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    Push({Type::MouseButtonUp, 0});
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputFixture, FirstRealTouchDrivesTheMouse) {
    Push(InputEvent::TouchAt(Type::TouchDown, 4, {50, 60}));
    Frame();
    Push(InputEvent::TouchAt(Type::TouchDown, 5, {500, 60}));
    Push(InputEvent::TouchAt(Type::TouchMove, 4, {70, 50}));
    Frame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    // The mouse follows finger 4, the first one down; finger 5 at (500, 60) has no effect on it.
    EXPECT_EQ(Input::mousePosition(), Vector2(70, 50));
    // Finger 4 moved from 50 to 70 on x, and 20 * 0.1 = 2.
    EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 2.0f);
    EXPECT_EQ(Input::touchCount(), 2);  // no stand-in finger from the mouse
}

TEST_F(InputFixture, KeyAxesAndFocusLossReleaseEverything) {
    Push(InputEvent::Key(KeyCode::D, true));
    Push(InputEvent::Key(KeyCode::UpArrow, true));
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), 1.0f);
    Push({Type::FocusLost});
    Frame();
    // No key event was pushed for D; losing the focus alone must produce its release, so that code
    // waiting for GetKeyUp is not left hanging.
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::D));
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0.0f);

    // A key pressed in the frame the focus goes shows its press, then is let go too.
    Push(InputEvent::Key(KeyCode::Space, true));
    Push({Type::FocusLost});
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    Frame();
    // The release caused by the lost focus is put off by a frame, just as one from the keyboard
    // would be.
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    Frame();
    EXPECT_FALSE(Input::GetKey(KeyCode::Space)) << "no key stays held after the focus went";
}

TEST(KeyCodeNames, DigitRowAndSpellings) {
    // Digits are accepted as plain characters and by their enum spelling. The way back gives the
    // short form, so Alpha5 becomes "5".
    EXPECT_EQ(KeyCodeFromName("1"), KeyCode::Alpha1);
    EXPECT_EQ(KeyCodeFromName("9"), KeyCode::Alpha9);
    EXPECT_EQ(KeyCodeFromName("Alpha3"), KeyCode::Alpha3);
    EXPECT_EQ(KeyCodeFromName("LeftShift"), KeyCode::LeftShift);
    EXPECT_EQ(KeyCodeFromName("space"), KeyCode::Space);
    // An unknown name gives None, which callers can test for.
    EXPECT_EQ(KeyCodeFromName("nope"), KeyCode::None);
    EXPECT_EQ(KeyCodeName(KeyCode::Alpha5), "5");
}
