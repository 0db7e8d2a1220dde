/*
 * Supplies the built-in script commands for touches, keys, input actions, waiting, quitting and
 * queries. The registry calls RegisterInputCommands on first use; later each handler turns its
 * checked arguments into events pushed to the current input system's state, or into a value
 * injected into a named action. The query and try commands call back into AutomationCommands and
 * print their answers there.
 */
#include "engine/core/Application.h"
#include <nlohmann/json.hpp>

#include "engine/automation/AutomationCommands.h"
#include "engine/automation/EventNames.h"
#include "engine/input/InputSystem.h"

namespace eng {
namespace {

// Script coordinates are window pixels from the top-left, as in a screenshot.
Vector2 FromWindow(float x, float y) { return {x, static_cast<float>(Screen::height()) - y}; }

// Looks the input system up on each call, so a command run while none exists reports an error. The
// action itself has no way to report failure.
std::string WithInput(const std::function<void(InputSystem&)>& action) {
    InputSystem* input = InputSystem::current();
    if (!input) return "no input system is running";
    action(*input);
    return {};
}

std::string TouchCommand(InputEvent::Type type, const AutomationArgs& a) {
    return WithInput([&](InputSystem& input) {
        // A touch-up passes only the finger id, so it starts at zero and takes the finger's last
        // known position below; it stays at zero if that finger is not down.
        const Vector2 at = a.size() >= 3 ? FromWindow(a.Float(1), a.Float(2)) : Vector2::zero;
        InputEvent e = InputEvent::TouchAt(type, a.Int(0), at);
        if (type == InputEvent::Type::TouchUp)
            if (const Touch* touch = input.state().FindTouch(a.Int(0))) e.position = touch->position;
        input.state().Push(e);
    });
}

// Counts up from 1000 past ids in use: with 1000 and 1001 touching, the result is 1002. A tap
// therefore does not disturb a finger already held down.
int FreeFingerId(const InputState& state) {
    int id = 1000;  // clear of the ids scripts pick by hand
    while (state.FindTouch(id)) ++id;
    return id;
}

// The signature lets through two to four arguments but cannot check the action name or the phase,
// so both are checked here.
std::string ActionCommand(const AutomationArgs& a) {
    InputSystem* input = InputSystem::current();
    if (!input) return "no input system is running";
    InputAction* action = input->actions().Find(a[0]);
    if (!action) return "no input action named '" + a[0] + "'";
    const std::string& phase = a[1];
    if (phase == "canceled") {
        action->SetInjectedValue(Vector2::zero);
        return {};
    }
    // "started" and "performed" are treated alike: both inject the value below.
    if (phase != "started" && phase != "performed") return "phase '" + phase + "' is not started, performed or canceled";
    // With no numbers the value is (1, 0), as for a pressed button; a lone 0.5 gives (0.5, 0), and
    // 0.5 -1 gives (0.5, -1).
    Vector2 value{1, 0};
    if (a.size() == 4) value = {a.Float(2), a.Float(3)};
    else if (a.size() == 3) value = {a.Float(2), 0};
    action->SetInjectedValue(value);
    return {};
}

}  // namespace

void RegisterInputCommands() {
    using Type = InputEvent::Type;
    AutomationCommands::Register("touch-down", "iff", [](const AutomationArgs& a) { return TouchCommand(Type::TouchDown, a); });
    AutomationCommands::Register("touch-move", "iff", [](const AutomationArgs& a) { return TouchCommand(Type::TouchMove, a); });
    AutomationCommands::Register("touch-up", "i", [](const AutomationArgs& a) { return TouchCommand(Type::TouchUp, a); });
    AutomationCommands::Register("tap", "ff", [](const AutomationArgs& a) {
        return WithInput([&](InputSystem& input) {
            const int finger = FreeFingerId(input.state());
            const Vector2 at = FromWindow(a.Float(0), a.Float(1));
            // Down and up share one finger id and one position, and go in this order within a
            // single call, so no finger is left held.
            input.state().Push(InputEvent::TouchAt(Type::TouchDown, finger, at));
            input.state().Push(InputEvent::TouchAt(Type::TouchUp, finger, at));
        });
    });
    AutomationCommands::Register("key-down", "k", [](const AutomationArgs& a) {
        return WithInput([&](InputSystem& input) { input.state().Push(InputEvent::Key(KeyCodeFromName(a[0]), true)); });
    });
    AutomationCommands::Register("key-up", "k", [](const AutomationArgs& a) {
        return WithInput([&](InputSystem& input) { input.state().Push(InputEvent::Key(KeyCodeFromName(a[0]), false)); });
    });
    AutomationCommands::Register("action", "ss|ff", ActionCommand);
    // A raw platform event, as a recording writes it: TYPE CODE X Y DX DY VALUE, positions in
    // engine pixels (origin bottom-left).
    AutomationCommands::Register("event", "sifffff", [](const AutomationArgs& a) {
        InputEvent e{};
        // The signature sees this argument only as a plain word, so a wrong event name surfaces
        // when the command runs, not in Check.
        if (!EventTypeFromName(a[0], e.type)) return "no input event named '" + a[0] + "'";
        e.code = a.Int(1);
        // Taken as given, without the vertical flip that FromWindow applies to the touch commands.
        e.position = {a.Float(2), a.Float(3)};
        e.delta = {a.Float(4), a.Float(5)};
        e.value = a.Float(6);
        return WithInput([&](InputSystem& input) { input.state().Push(e); });
    });
    AutomationCommands::Register("quit", "", [](const AutomationArgs&) {
        Application::Quit();
        return std::string();
    });
    // The script runner holds its lines itself; registered so scripts that use it check out.
    AutomationCommands::Register("wait-frames", "i", [](const AutomationArgs&) { return std::string(); });
    AutomationCommands::Register("wait", "f", [](const AutomationArgs&) { return std::string(); });
    AutomationCommands::Register("query", "s|*", [](const AutomationArgs& a) {
        AutomationJson out;
        // Drops the query's name; the signature guarantees at least that one argument, so begin()
        // + 1 is valid.
        const std::vector<std::string> rest(a.values.begin() + 1, a.values.end());
        std::string error = AutomationCommands::Query(a[0], rest, out);
        // A failed query prints nothing and returns its error instead.
        if (error.empty()) AutomationCommands::Print(out);
        return error;
    });
    // For drivers that decide on an answer while the game runs on: a command that no longer fits
    // (its entity died, its scene was left) answers {"query":"try",...} instead of ending the script.
    AutomationCommands::Register("try", "s|*", [](const AutomationArgs& a) {
        const std::vector<std::string> rest(a.values.begin() + 1, a.values.end());
        // Run finishes before Print starts, so a query tried this way prints its own answer first.
        // "error" is empty on success; an unknown name foo gives "unknown command 'foo'" there,
        // while try itself still returns success.
        AutomationCommands::Print({{"query", "try"}, {"command", a[0]}, {"error", AutomationCommands::Run(a[0], rest)}});
        return std::string();
    });
}

}  // namespace eng
