/*
 * Drains SDL's event queue once per Pump and translates it into engine events. Input goes to
 * InputState::Push and takes effect only at its next BeginFrame, so Pump has to run first. Quit,
 * pause and resize act at once instead. Coordinates are converted on the way, from SDL's top-left
 * origin to the engine's bottom-left pixels. The class also owns the open gamepads and carries the
 * game's cursor settings over to SDL.
 */
#include "engine/input/SdlInput.h"

#include <SDL2/SDL.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/input/Cursor.h"
#include "engine/input/InputState.h"

namespace eng {
namespace {

// Letters, digits and function keys are mapped by offset, which works because both SDL and KeyCode
// number them in unbroken runs: SDLK_c is SDLK_a + 2, giving A + 2 = C. None means the engine has
// no such key, and Pump drops it.
KeyCode FromSdl(SDL_Keycode sym) {
    if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sym - SDLK_0));
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sym - SDLK_F1));
    switch (sym) {
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_ESCAPE: case SDLK_AC_BACK: return KeyCode::Escape;  // Android's back key too
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_INSERT: return KeyCode::Insert;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_MINUS: return KeyCode::Minus;
    case SDLK_EQUALS: return KeyCode::Equals;
    case SDLK_LEFTBRACKET: return KeyCode::LeftBracket;
    case SDLK_RIGHTBRACKET: return KeyCode::RightBracket;
    case SDLK_SEMICOLON: return KeyCode::Semicolon;
    case SDLK_QUOTE: return KeyCode::Quote;
    case SDLK_COMMA: return KeyCode::Comma;
    case SDLK_PERIOD: return KeyCode::Period;
    case SDLK_SLASH: return KeyCode::Slash;
    case SDLK_BACKSLASH: return KeyCode::Backslash;
    case SDLK_BACKQUOTE: return KeyCode::BackQuote;
    case SDLK_CAPSLOCK: return KeyCode::CapsLock;
    default: return KeyCode::None;
    }
}

// SDL reports window points from the top; the engine wants drawable pixels from the bottom.
Vector2 ToScreen(Uint32 windowId, float x, float y) {
    // Starts from the screen size, so an unknown window gives a scale of 1. With an 800x600 window
    // on a 1600x1200 screen, the point (100, 150) becomes (200, 1200 - 300 = 900).
    int windowW = Screen::width(), windowH = Screen::height();
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &windowW, &windowH);
    const float sx = windowW > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(windowW) : 1.0f;
    const float sy = windowH > 0 ? static_cast<float>(Screen::height()) / static_cast<float>(windowH) : 1.0f;
    return {x * sx, static_cast<float>(Screen::height()) - y * sy};
}

float AxisValue(Sint16 raw, bool flip) {
    // A signed 16-bit value runs from -32768 to 32767, so each side has its own divisor and both
    // ends reach exactly 1 in size.
    const float v = raw >= 0 ? raw / 32767.0f : raw / 32768.0f;
    return flip ? -v : v;
}

}  // namespace

SdlInput::SdlInput() {
    // Pads already plugged in are reported by SDL as added events, so Pump opens them like later
    // ones.
    if (!(SDL_WasInit(SDL_INIT_GAMECONTROLLER) & SDL_INIT_GAMECONTROLLER)) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

SdlInput::~SdlInput() {
    for (void* controller : controllers_) SDL_GameControllerClose(static_cast<SDL_GameController*>(controller));
}

void SdlInput::Pump(InputState& state) {
    using Type = InputEvent::Type;
    // Done before polling so that a lock or visibility change made by the game is in force before
    // new motion is read.
    ApplyCursor();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            // A phone sending the game away (or back) pauses it, as OnApplicationPause expects.
            if (Engine::HasCurrent()) Engine::Current().SetApplicationPaused(e.type == SDL_APP_WILLENTERBACKGROUND);
            // Releases made while the game is in the background may never arrive, so everything
            // held is let go now.
            if (e.type == SDL_APP_WILLENTERBACKGROUND) state.Push({Type::FocusLost});
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // The event carries window points, which on a high-density display are fewer than
                // the pixels drawn. They serve only as a fallback. Setting the size here means
                // later events in this same loop are converted with the new one.
                int w = e.window.data1, h = e.window.data2;
                if (SDL_Window* window = SDL_GetWindowFromID(e.window.windowID)) SDL_GL_GetDrawableSize(window, &w, &h);
                Screen::SetSize(w, h);
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                state.Push({Type::FocusLost});
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is no new press. InputState ignores it while the key is held, but after
            // a FocusLost, such as one from an unplugged pad, a repeat would press the key again.
            if (e.key.repeat) break;
            if (const KeyCode key = FromSdl(e.key.keysym.sym); key != KeyCode::None)
                state.Push(InputEvent::Key(key, e.type == SDL_KEYDOWN));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // touches arrive as fingers
            state.Push({Type::MouseMove, 0, ToScreen(e.motion.windowID, static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)),
                        {static_cast<float>(e.motion.xrel), -static_cast<float>(e.motion.yrel)}});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            // SDL numbers the middle button before the right one, the engine the other way round.
            // Other buttons have to be dropped here, because InputState clamps codes to 0..2 and
            // would take -1 for the left button.
            const int button = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
                             : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
            if (button < 0) break;
            // The position first, so a click lands where the pointer is even without a motion.
            state.Push({Type::MouseMove, 0, ToScreen(e.button.windowID, static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
            state.Push({e.type == SDL_MOUSEBUTTONDOWN ? Type::MouseButtonDown : Type::MouseButtonUp, button});
            break;
        }
        case SDL_MOUSEWHEEL:
            state.Push({Type::MouseScroll, 0, {}, {static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)}});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions come as fractions of the window from the top, so ToScreen is not
            // used: y = 0.25 on a screen 1000 pixels high gives 750.
            const Vector2 at{e.tfinger.x * static_cast<float>(Screen::width()),
                             (1.0f - e.tfinger.y) * static_cast<float>(Screen::height())};
            const Type type = e.type == SDL_FINGERDOWN ? Type::TouchDown : e.type == SDL_FINGERUP ? Type::TouchUp : Type::TouchMove;
            // InputState takes no position from a TouchUp, so a move to the lift point goes first.
            // It is ignored if the finger has not moved.
            if (type == Type::TouchUp) state.Push(InputEvent::TouchAt(Type::TouchMove, static_cast<int>(e.tfinger.fingerId), at));
            state.Push(InputEvent::TouchAt(type, static_cast<int>(e.tfinger.fingerId), at));
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // For an added pad, "which" is a device index; for a removed one it is an instance id.
            // That is why removal compares ids instead of indexing. A pad that fails to open is
            // not stored.
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) controllers_.push_back(pad);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            for (size_t i = 0; i < controllers_.size(); ++i) {
                auto* pad = static_cast<SDL_GameController*>(controllers_[i]);
                if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == e.cdevice.which) {
                    SDL_GameControllerClose(pad);
                    controllers_.erase(controllers_.begin() + static_cast<std::ptrdiff_t>(i));
                    // An unplugged pad sends no releases. InputState does not record which pad
                    // holds a button, so everything is let go, keys and touches included.
                    state.Push({Type::FocusLost});
                    break;
                }
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // SDL's button order is the engine's GamepadButton order.
            if (e.cbutton.button < static_cast<Uint8>(GamepadButton::Count))
                state.Push({e.type == SDL_CONTROLLERBUTTONDOWN ? Type::GamepadButtonDown : Type::GamepadButtonUp, e.cbutton.button});
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.axis < static_cast<Uint8>(GamepadAxis::Count)) {
                // SDL's stick y grows downward and is flipped. Triggers run from 0 to 32767 and
                // come out as 0..1 unflipped.
                const bool stickY = e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY || e.caxis.axis == SDL_CONTROLLER_AXIS_RIGHTY;
                state.Push({Type::GamepadAxisMotion, e.caxis.axis, {}, {}, AxisValue(e.caxis.value, stickY)});
            }
            break;
        default:
            break;
        }
    }
}

// The last applied values are remembered, so SDL is called only when a setting changes. Only
// Locked turns on relative mode; any other lock state turns it off.
void SdlInput::ApplyCursor() {
    const int lock = static_cast<int>(Cursor::lockState());
    if (lock != appliedLock_) {
        SDL_SetRelativeMouseMode(lock == static_cast<int>(CursorLockMode::Locked) ? SDL_TRUE : SDL_FALSE);
        appliedLock_ = lock;
    }
    const int visible = Cursor::visible() ? 1 : 0;
    if (visible != appliedVisible_) {
        SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
        appliedVisible_ = visible;
    }
}

}  // namespace eng
