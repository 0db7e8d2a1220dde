/*
 * Keeps the process-wide facts about the program and its screen in one static struct, and lets
 * Application and Screen read and write its fields. The setters only store; telling components and
 * systems about a pause is the work of Engine::SetApplicationPaused. Because the state belongs to
 * no Engine, values set under one engine are still there under the next.
 */
#include "engine/core/Application.h"

namespace eng {
namespace {

struct ApplicationState {
    std::string version = "0.1.0";
    int targetFrameRate = -1;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool paused = false;
    bool quit = false;
    int width = 1280;
    int height = 720;
    float dpi = 160;
};

// Built on the first call, so it is ready even when another file's static initializer asks for it.
ApplicationState& state() {
    static ApplicationState s;
    return s;
}

}  // namespace

const std::string& Application::version() { return state().version; }
void Application::SetVersion(std::string version) { state().version = std::move(version); }
int Application::targetFrameRate() { return state().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { state().targetFrameRate = fps; }
NetworkReachability Application::internetReachability() { return state().reachability; }
void Application::SetInternetReachability(NetworkReachability reachability) { state().reachability = reachability; }
bool Application::isPaused() { return state().paused; }
void Application::SetPausedState(bool paused) { state().paused = paused; }
// The flag stays set until ResetQuit clears it.
void Application::Quit() { state().quit = true; }
bool Application::quitRequested() { return state().quit; }
void Application::ResetQuit() { state().quit = false; }

int Screen::width() { return state().width; }
int Screen::height() { return state().height; }
float Screen::dpi() { return state().dpi; }
void Screen::SetSize(int width, int height) {
    // Zero and negative sizes become 1, so SetSize(0, 600) stores 1 by 600 and a ratio of the two
    // never divides by zero.
    state().width = width > 0 ? width : 1;
    state().height = height > 0 ? height : 1;
}
void Screen::SetDpi(float dpi) { state().dpi = dpi; }

}  // namespace eng
