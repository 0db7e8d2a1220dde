#include "game/player/PlayerInput.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "game/core/InputSetting.h"
#include "game/core/PrefInfo.h"
#include "game/player/PlayerController.h"
#include "game/player/UIInputManager.h"
#include "game/sandbox/GameController.h"
#include "game/weapons/Weapon.h"

namespace Orvan::Kel::FPS {

namespace {
eng::InputAction* FindAction(std::string_view name) {
    eng::InputSystem* input = eng::InputSystem::current();
    return input ? input->actions().Find(name) : nullptr;
}
}  // namespace

void PlayerInput::Awake() {
    instance = this;
    if (rememberMode) isUsingUI = PrefInfo::IsOn(PrefInfo::TOUCH_CONTROLS);
    UpdateCursorState();
    FeedMouseToActions();
    Bind(MOVE, &PlayerInput::OnTryMove);
    Bind(JUMP, &PlayerInput::OnTryJump);
    Bind(FIRE, &PlayerInput::OnTryFire);
    Bind(AIM, &PlayerInput::OnTryAim);
    Bind(INTERACT, &PlayerInput::OnTryInteract);
    Bind(RELOAD, &PlayerInput::OnTryReload);
    Bind(INSPECT, &PlayerInput::OnTryInspect);
    Bind(THROW_GRENADE, &PlayerInput::OnTryThrowGrenade);
    Bind(ROTATE, &PlayerInput::OnTryRotate);
    Bind(SPECIAL, &PlayerInput::OnTrySpecial);
    Bind(SWITCH_MECH, &PlayerInput::OnTrySwitchMech);
    Bind(WHEELIE, &PlayerInput::OnTryWheelie);
    Bind(REAR_BRAKE, &PlayerInput::OnTryRearBrake);
    Bind(EQUIP_WEAPON, &PlayerInput::OnTryEquipWeapon);
    Bind(LOCK_CURSOR, &PlayerInput::OnLockCursor);
    Bind(INCREASE_SPAWN_INDEX, &PlayerInput::OnIncreaseSpawnIndex);
    Bind(SWITCH_SPAWN_TYPE, &PlayerInput::OnSwitchSpawnType);
    Bind(UNDO, &PlayerInput::OnUndo);
    Bind(SWITCH_INPUT_MODE, &PlayerInput::OnSwitchInputMode);
}

// Every phase goes to the handler, which picks the phases it acts on.
void PlayerInput::Bind(std::string_view name, Handler handler) {
    eng::InputAction* action = FindAction(name);
    if (!action) {
        // Warns only when there is a layout to blame; with no input system each Bind in Awake
        // would log the same thing.
        if (eng::InputSystem::current()) eng::Log::Warning("PlayerInput: the input layout has no action ", name);
        return;
    }
    // The lambda holds a bare this, so it must not stay bound after the component is destroyed.
    // The this given to Add is the key by which OnDestroy removes it.
    auto call = [this, handler](const eng::InputActionContext& context) { (this->*handler)(context); };
    action->started.Add(this, call);
    action->performed.Add(this, call);
    action->canceled.Add(this, call);
}

void PlayerInput::OnDestroy() {
    eng::InputSystem* input = eng::InputSystem::current();
    if (!input) return;
    for (const auto& action : input->actions().actions()) {
        action->started.Remove(this);
        action->performed.Remove(this);
        action->canceled.Remove(this);
    }
    // Unless the next scene's player already set the mouse up for its mode.
    if (instance.get() == this) input->state().mouseFeedsActions = true;
}

// In touch play the mouse is a finger on the controls, and its button is not also FIRE nor its
// motion also a look.
void PlayerInput::FeedMouseToActions() const {
    if (eng::InputSystem* input = eng::InputSystem::current()) input->state().mouseFeedsActions = !isUsingUI;
}

// Waits for Start because UIInputManager::instance may still be empty during Awake.
void PlayerInput::Start() { ShowControls(); }

void PlayerInput::ShowControls() const {
    UIInputManager* controls = UIInputManager::instance.get();
    if (!controls) return;
    if (isUsingUI)
        controls->Show();
    else
        controls->Hide();
}

eng::Vector2 PlayerInput::ActionValue(std::string_view name) const {
    const eng::InputAction* action = FindAction(name);
    return action ? action->ReadValue() : eng::Vector2::zero;
}

bool PlayerInput::ActionHeld(std::string_view name) const {
    const eng::InputAction* action = FindAction(name);
    return action && action->IsPressed();
}

bool PlayerInput::ActionPressed(std::string_view name) const {
    const eng::InputAction* action = FindAction(name);
    return action && action->WasPressedThisFrame();
}

void PlayerInput::Update() {
    if (isUsingUI) {
        // A touch player always asks to sprint; the movement decides whether it can.
        inputData.sprint = true;
    } else {
        const bool keys = inputSetting != nullptr;
        inputData.sprint = (keys && eng::Input::GetKey(inputSetting->sprintKey)) || ActionHeld(SPRINT);
        inputData.crouch = (keys && eng::Input::GetKeyDown(inputSetting->crouchKey)) || ActionPressed(CROUCH);
    }
    UpdateLook();
    if (PlayerController* player = PlayerController::instance.get()) player->SetInputData(&inputData);
}

// Touch deltas are used up by the camera each frame, so a held stick adds this frame's share of
// its turn to them. With the mouse the look is this frame's motion, and nothing with the cursor
// free.
void PlayerInput::UpdateLook() {
    const eng::Vector2 turn = ActionValue(LOOK_STICK) * (STICK_TURN_SPEED * eng::Time::deltaTime());
    if (isUsingUI)
        inputData.axisLook += turn;
    else
        inputData.axisLook = cursorLocked ? ActionValue(LOOK) + turn : eng::Vector2::zero;
}

void PlayerInput::UpdateCursorState() {
    if (isUsingUI) return;
    eng::Cursor::SetVisible(!cursorLocked);
    eng::Cursor::SetLockState(cursorLocked ? eng::CursorLockMode::Locked : eng::CursorLockMode::None);
}

void PlayerInput::SetUsingUI(bool usingUI) {
    isUsingUI = usingUI;
    if (rememberMode) PrefInfo::SetOn(PrefInfo::TOUCH_CONTROLS, usingUI);
    // Touch play needs the gate open; the mouse then acts as a finger and must be free.
    cursorLocked = true;
    inputData.Input({}, {}, false, false, false);
    FeedMouseToActions();
    if (usingUI) {
        eng::Cursor::SetLockState(eng::CursorLockMode::None);
        eng::Cursor::SetVisible(true);
    }
    UpdateCursorState();
    ShowControls();
}

// No phase test: the release's value is stored as well, and must be zero for the walk to stop.
// PedalButton writes the y half of the same axis, so the later writer wins.
void PlayerInput::OnTryMove(const eng::InputActionContext& context) { inputData.axisMove = context.value; }

void PlayerInput::OnTryJump(const eng::InputActionContext& context) {
    // True for the whole hold and not just the press, because the jet pack flies for as long as
    // jump is held in the air.
    inputData.jump = context.phase != eng::InputActionPhase::Canceled;
}

// Touch play needs the gate open, and a phone's back key (Escape) would otherwise close it and
// stop the view turning and the weapon firing for good.
void PlayerInput::OnLockCursor(const eng::InputActionContext& context) {
    if (context.phase != eng::InputActionPhase::Performed || isUsingUI) return;
    cursorLocked = !cursorLocked;
    UpdateCursorState();
}

// The record's flag is what vehicles read; the player fires only with the cursor taken.
void PlayerInput::OnTryFire(const eng::InputActionContext& context) {
    inputData.fire = context.phase != eng::InputActionPhase::Canceled;
    if (!cursorLocked) return;
    // Inside a vehicle the fire input is the vehicle's (the tank's cannon), not the hidden gun's.
    if (PlayerController* player = PlayerController::instance.get(); player && !player->interacting) player->Fire(context.phase);
}

void PlayerInput::OnTryAim(const eng::InputActionContext& context) {
    if (!cursorLocked) return;
    if (PlayerController* player = PlayerController::instance.get()) player->TryAim(context.phase);
}

void PlayerInput::OnTryInteract(const eng::InputActionContext& context) {
    // One call per press: letting Performed through as well could enter a vehicle and leave it
    // again on the same press.
    if (context.phase != eng::InputActionPhase::Started) return;
    if (PlayerController* player = PlayerController::instance.get()) player->TryInteract();
}

void PlayerInput::OnTryReload(const eng::InputActionContext& context) {
    // The phase goes on unfiltered, as TryReload itself acts on Started alone.
    if (PlayerController* player = PlayerController::instance.get()) player->TryReload(context.phase);
}

void PlayerInput::OnTryRotate(const eng::InputActionContext& context) {
    // The release has to get through too, since it is what ends the turn.
    if (PlayerController* player = PlayerController::instance.get()) player->OnTryRotate(context.phase, context.value);
}

// The weapon actions below act on the press alone.
void PlayerInput::OnTryInspect(const eng::InputActionContext& context) {
    PlayerController* player = PlayerController::instance.get();
    if (player && context.phase == eng::InputActionPhase::Started) player->Inspect();
}

void PlayerInput::OnTryThrowGrenade(const eng::InputActionContext& context) {
    PlayerController* player = PlayerController::instance.get();
    if (player && context.phase == eng::InputActionPhase::Started) player->TryThrowGrenade();
}

void PlayerInput::OnTrySpecial(const eng::InputActionContext& context) {
    PlayerController* player = PlayerController::instance.get();
    if (!player) return;
    // Special needs both ends of the press: the release calls CancelSpecial to end what the press
    // began.
    if (context.phase == eng::InputActionPhase::Started) player->Special();
    if (context.phase == eng::InputActionPhase::Canceled) player->CancelSpecial();
}

void PlayerInput::OnTrySwitchMech(const eng::InputActionContext& context) {
    PlayerController* player = PlayerController::instance.get();
    // Folds a missing player and an empty hand into one null test.
    Weapon* weapon = player ? player->equippedWeapon.get() : nullptr;
    if (weapon && context.phase == eng::InputActionPhase::Started) weapon->SwitchMech();
}

// The motorbike reads these two from the record while it is ridden.
void PlayerInput::OnTryWheelie(const eng::InputActionContext& context) {
    inputData.wheelie = context.phase != eng::InputActionPhase::Canceled;
}

void PlayerInput::OnTryRearBrake(const eng::InputActionContext& context) {
    inputData.rearBrake = context.phase != eng::InputActionPhase::Canceled;
}

void PlayerInput::OnTryEquipWeapon(const eng::InputActionContext& context) {
    // The control's name goes along because the player parses it to pick the weapon: "2" becomes
    // index 1.
    if (PlayerController* player = PlayerController::instance.get()) player->OnTryEquipWeapon(context.phase, context.control);
}

void PlayerInput::OnIncreaseSpawnIndex(const eng::InputActionContext& context) {
    if (context.phase != eng::InputActionPhase::Started) return;
    // Goes to the game and not the player, so it works with no player present.
    if (GameController* game = GameController::instance.get()) game->OnIncreaseSpawnIndex();
}

void PlayerInput::OnSwitchSpawnType(const eng::InputActionContext& context) {
    if (context.phase != eng::InputActionPhase::Started) return;
    if (GameController* game = GameController::instance.get()) game->OnSwitchSpawnType();
}

void PlayerInput::OnUndo(const eng::InputActionContext& context) {
    if (context.phase != eng::InputActionPhase::Started) return;
    if (GameController* game = GameController::instance.get()) game->Undo();
}

void PlayerInput::OnSwitchInputMode(const eng::InputActionContext& context) {
    // Limited to Started because this is a flip: acting on a second phase of the same press would
    // switch the mode straight back.
    if (context.phase == eng::InputActionPhase::Started) SetUsingUI(!isUsingUI);
}

}  // namespace Orvan::Kel::FPS
