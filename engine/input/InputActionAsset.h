#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"

namespace eng {

class InputState;

// A layout of named actions and their bindings, built in code or loaded from JSON so the keys
// can be remapped:
//   {"actions": [
//     {"name": "Fire", "type": "Button", "bindings": ["Keyboard/space", "Mouse/leftButton"]},
//     {"name": "Move", "type": "Vector2", "bindings": [
//        {"composite": "2DVector", "up": "Keyboard/w", "down": "Keyboard/s",
//         "left": "Keyboard/a", "right": "Keyboard/d"},
//        "Gamepad/leftStick", "OnScreen/Joystick"]}]}
// Loading again replaces the bindings of actions that exist (their callbacks stay) and adds new
// actions.
class InputActionAsset {
public:
    InputAction& Add(std::string name, InputActionType type);
    InputAction* Find(std::string_view name) const;
    const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }

    // False with a message naming the file, the JSON path and what was wrong; nothing changes then.
    bool LoadFromFile(const std::string& path, std::string& error);
    bool LoadFromJson(std::string_view text, std::string& error, std::string_view source = "input layout");

    void Update(const InputState& state);

private:
    std::vector<std::unique_ptr<InputAction>> actions_;
};

}  // namespace eng
