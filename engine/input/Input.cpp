/*
 * Answers the game's input queries by forwarding them to the state of the current InputSystem.
 * State() looks the system up anew on each call and gives null when there is none, which the
 * queries turn into false, zero or an empty Touch. Mouse buttons go through the key queries, and
 * named axes are computed here from keys or pointer motion.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace eng {
namespace {

const InputState* State() {
    InputSystem* system = InputSystem::current();
    return system ? &system->state() : nullptr;
}

KeyCode MouseKey(int button) {
    // Relies on Mouse0 to Mouse2 being consecutive key codes. A button such as -1 or 3 becomes
    // None instead of some neighbouring key.
    return button >= 0 && button <= 2 ? static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button) : KeyCode::None;
}

float KeyAxis(const InputState& s, KeyCode negative, KeyCode negativeAlt, KeyCode positive, KeyCode positiveAlt) {
    const float plus = s.GetKey(positive) || s.GetKey(positiveAlt) ? 1.0f : 0.0f;
    const float minus = s.GetKey(negative) || s.GetKey(negativeAlt) ? 1.0f : 0.0f;
    // Opposite keys cancel: A with D gives 0, while A with LeftArrow is still -1, not -2.
    return plus - minus;
}

constexpr float POINTER_AXIS_SCALE = 0.1f;

}  // namespace

bool Input::GetKey(KeyCode key) { return State() && State()->GetKey(key); }
bool Input::GetKeyDown(KeyCode key) { return State() && State()->GetKeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return State() && State()->GetKeyUp(key); }
bool Input::anyKey() { return State() && State()->anyKey(); }
bool Input::anyKeyDown() { return State() && State()->anyKeyDown(); }

bool Input::GetMouseButton(int button) { return GetKey(MouseKey(button)); }
bool Input::GetMouseButtonDown(int button) { return GetKeyDown(MouseKey(button)); }
bool Input::GetMouseButtonUp(int button) { return GetKeyUp(MouseKey(button)); }
Vector2 Input::mousePosition() { return State() ? State()->mousePosition() : Vector2::zero; }
Vector2 Input::mouseScrollDelta() { return State() ? State()->mouseScroll() : Vector2::zero; }

float Input::GetAxis(std::string_view name) {
    const InputState* s = State();
    if (!s) return 0;
    // A move of 25 pixels reads as 2.5.
    if (name == "Mouse X") return s->mouseDelta().x * POINTER_AXIS_SCALE;
    if (name == "Mouse Y") return s->mouseDelta().y * POINTER_AXIS_SCALE;
    if (name == "Mouse ScrollWheel") return s->mouseScroll().y * POINTER_AXIS_SCALE;
    if (name == "Horizontal") return KeyAxis(*s, KeyCode::A, KeyCode::LeftArrow, KeyCode::D, KeyCode::RightArrow);
    if (name == "Vertical") return KeyAxis(*s, KeyCode::S, KeyCode::DownArrow, KeyCode::W, KeyCode::UpArrow);
    return 0;
}

int Input::touchCount() { return State() ? static_cast<int>(State()->touches().size()) : 0; }

Touch Input::GetTouch(int index) {
    const InputState* s = State();
    // The sign is checked before the cast to size_t, which would turn -1 into a huge index.
    if (!s || index < 0 || index >= static_cast<int>(s->touches().size())) return {};
    return s->touches()[static_cast<size_t>(index)];
}

bool Input::touchSupported() {
    InputSystem* system = InputSystem::current();
    // A headless system reports touch support even when the mouse acts as touch.
    return system && (system->headless() || !system->state().mouseActsAsTouch);
}

}  // namespace eng
