#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/InputAction.h"
#include "engine/math/Vector2.h"
#include "game/core/PrefInfo.h"
#include "game/player/InputData.h"

class InputSetting;

namespace Orvan::Kel::FPS {

// Owns the player's input record and fills it from the on-screen controls (touch mode) or from
// keys, mouse and gamepad through the input actions (keyboard-and-mouse mode). One key switches
// between the two modes and the choice is kept.
class PlayerInput : public eng::Component {
public:
    // Before the player's own update, so it reads this frame's input.
    static constexpr int EXECUTION_ORDER = -100;
    static inline eng::Ref<PlayerInput> instance;

    // Input actions of the layout, by name.
    static constexpr std::string_view MOVE = "Move", LOOK = "Look", LOOK_STICK = "LookStick", JUMP = "Jump", SPRINT = "Sprint",
                                      CROUCH = "Crouch", FIRE = "Fire", AIM = "Aim", INTERACT = "Interact",
                                      RELOAD = "Reload", INSPECT = "Inspect", THROW_GRENADE = "ThrowGrenade",
                                      SPECIAL = "Special", SWITCH_MECH = "SwitchMech", EQUIP_WEAPON = "EquipWeapon", ROTATE = "Rotate",
                                      WHEELIE = "Wheelie", REAR_BRAKE = "RearBrake",
                                      LOCK_CURSOR = "LockCursor",
                                      INCREASE_SPAWN_INDEX = "IncreaseSpawnIndex",
                                      SWITCH_SPAWN_TYPE = "SwitchSpawnType", UNDO = "Undo",
                                      SWITCH_INPUT_MODE = "SwitchInputMode";

    // A stick held over turns the view at a speed: a full turn in 1.5 s at full deflection and
    // the default sensitivity, which the camera applies.
    static constexpr float STICK_TURN_SPEED = 360 / 1.5f / PrefInfo::DEFAULT_SENSITIVITY;  // look units per second

    bool isUsingUI = true;
    bool cursorLocked = true;  // gates looking, aiming and firing
    InputData inputData;       // never replaced: readers keep a pointer to it
    const InputSetting* inputSetting = nullptr;
    // Keep the mode between launches under the "TouchControls" setting.
    bool rememberMode = true;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void InputMove(eng::Vector2 move) { inputData.axisMove = move; }
    void InputLook(eng::Vector2 look) { inputData.axisLook = look; }
    void OnJump() { inputData.jump = true; }
    void OnCancelJump() { inputData.jump = false; }
    void UpdateCursorState();

    // Touch mode on or off: shows or hides the on-screen controls and frees or takes the cursor.
    void SetUsingUI(bool usingUI);

    void OnTryMove(const eng::InputActionContext& context);
    void OnTryJump(const eng::InputActionContext& context);
    void OnLockCursor(const eng::InputActionContext& context);
    void OnTryFire(const eng::InputActionContext& context);
    void OnTryAim(const eng::InputActionContext& context);
    void OnTryInteract(const eng::InputActionContext& context);
    void OnTryReload(const eng::InputActionContext& context);
    void OnTryInspect(const eng::InputActionContext& context);
    void OnTryThrowGrenade(const eng::InputActionContext& context);
    void OnTryRotate(const eng::InputActionContext& context);
    void OnTrySpecial(const eng::InputActionContext& context);
    void OnTrySwitchMech(const eng::InputActionContext& context);
    void OnTryWheelie(const eng::InputActionContext& context);
    void OnTryRearBrake(const eng::InputActionContext& context);
    void OnTryEquipWeapon(const eng::InputActionContext& context);
    void OnIncreaseSpawnIndex(const eng::InputActionContext& context);
    void OnSwitchSpawnType(const eng::InputActionContext& context);
    void OnUndo(const eng::InputActionContext& context);
    void OnSwitchInputMode(const eng::InputActionContext& context);

private:
    using Handler = void (PlayerInput::*)(const eng::InputActionContext&);
    void Bind(std::string_view action, Handler handler);
    void ShowControls() const;
    void FeedMouseToActions() const;
    void UpdateLook();
    eng::Vector2 ActionValue(std::string_view action) const;
    bool ActionHeld(std::string_view action) const;
    bool ActionPressed(std::string_view action) const;
};

}  // namespace Orvan::Kel::FPS
