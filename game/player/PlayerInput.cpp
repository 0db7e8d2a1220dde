/*
 * Turns input actions into values in inputData, which are read as state, and into direct calls on
 * the player or the game for single commands. Awake binds the actions to their handlers and
 * OnDestroy unhooks them. Update polls sprint and crouch, which have no handler, and passes the
 * player the record's address. Two flags steer the rest: isUsingUI marks touch play, and
 * cursorLocked has to be true for a fire or aim phase to reach the player.
 */
#include "game/player/PlayerInput.h"

#include "engine/core/Log.h"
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
    // The stored mode has to be known before UpdateCursorState, which leaves the cursor alone in
    // touch play.
    if (rememberMode) isUsingUI = PrefInfo::IsOn(PrefInfo::TOUCH_CONTROLS);
    UpdateCursorState();
    Bind(MOVE, &PlayerInput::OnTryMove);
    Bind(LOOK, &PlayerInput::OnLook);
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
    Bind(EQUIP_WEAPON, &PlayerInput::OnTryEquipWeapon);
    Bind(LOCK_CURSOR, &PlayerInput::OnLockCursor);
    Bind(INCREASE_SPAWN_INDEX, &PlayerInput::OnIncreaseSpawnIndex);
    Bind(SWITCH_SPAWN_TYPE, &PlayerInput::OnSwitchSpawnType);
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
    // Sweeps the whole layout and not just the bound names, so a new Bind needs no matching line
    // here.
    if (eng::InputSystem* input = eng::InputSystem::current())
        for (const auto& action : input->actions().actions()) {
            action->started.Remove(this);
            action->performed.Remove(this);
            action->canceled.Remove(this);
        }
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
        // The key settings are optional: without them only the input actions count, and this test
        // keeps the null from being read.
        const bool keys = inputSetting != nullptr;
        inputData.sprint = (keys && eng::Input::GetKey(inputSetting->sprintKey)) || ActionHeld(SPRINT);
        // True only in the frame of the press, whereas sprint above lasts as long as its key is
        // held.
        inputData.crouch = (keys && eng::Input::GetKeyDown(inputSetting->crouchKey)) || ActionPressed(CROUCH);
    }
    // Repeated every frame, so a player that appears later still gets the record. The address is
    // of a member, so this component has to outlive its use.
    if (PlayerController* player = PlayerController::instance.get()) player->SetInputData(&inputData);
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
    // Clears what was held in the old mode, whose release may not arrive in the new one; a move or
    // fire left over would otherwise stick.
    inputData.Input({}, {}, false, false, false);
    if (usingUI) {
        eng::Cursor::SetLockState(eng::CursorLockMode::None);
        eng::Cursor::SetVisible(true);
    }
    // For touch play this returns at once, the cursor having been freed above. For keys and mouse
    // it locks and hides the cursor, as cursorLocked was just set to true.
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

void PlayerInput::OnLook(const eng::InputActionContext& context) {
    if (isUsingUI) return;
    // With the cursor free this stores zero instead of returning, or the last value would stay in
    // the record and keep the view turning.
    inputData.axisLook = cursorLocked ? context.value : eng::Vector2::zero;
}

// In touch mode a finger also reads as the mouse, so a tap on any button (a weapon slot, the
// item bar) would fire or aim: there a press counts only while the action's own on-screen
// control is held. A release always counts.
bool PlayerInput::PressedOffScreen(const eng::InputActionContext& context) const {
    if (!isUsingUI || context.phase == eng::InputActionPhase::Canceled) return false;
    eng::InputSystem* input = eng::InputSystem::current();
    if (!input) return false;
    // Reads the current state of the action's own on-screen controls, not the source of this
    // event. A mouse event raised by a finger on the fire button therefore still counts, while one
    // raised by a finger elsewhere finds no control held and is turned away.
    for (const eng::InputBinding& binding : context.action.bindings())
        if (binding.source == eng::InputBinding::Source::OnScreen &&
            binding.Read(input->state()).magnitude() >= eng::InputAction::PRESS_POINT)
            return false;
    return true;
}

// The record's flag is what vehicles read; the player fires only with the cursor taken.
void PlayerInput::OnTryFire(const eng::InputActionContext& context) {
    if (PressedOffScreen(context)) return;
    // Set ahead of the cursor test, so a vehicle can read the fire input even while the cursor is
    // free.
    inputData.fire = context.phase != eng::InputActionPhase::Canceled;
    if (!cursorLocked) return;
    // Inside a vehicle the fire input is the vehicle's (the tank's cannon), not the hidden gun's.
    if (PlayerController* player = PlayerController::instance.get(); player && !player->interacting) player->Fire(context.phase);
}

void PlayerInput::OnTryAim(const eng::InputActionContext& context) {
    // Unlike fire, aim leaves nothing in the record, so both tests can come before any work.
    if (!cursorLocked || PressedOffScreen(context)) return;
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

void PlayerInput::OnSwitchInputMode(const eng::InputActionContext& context) {
    // Limited to Started because this is a flip: acting on a second phase of the same press would
    // switch the mode straight back.
    if (context.phase == eng::InputActionPhase::Started) SetUsingUI(!isUsingUI);
}

}  // namespace Orvan::Kel::FPS
