#pragma once
#include <string>

namespace eng {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Facts about the running program and the device that the game reads.
class Application {
public:
    static const std::string& version();
    static void SetVersion(std::string version);
    static int targetFrameRate();          // -1: as fast as the platform presents
    static void SetTargetFrameRate(int fps);
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);  // tests and platform
    static bool isPaused();
    static void SetPausedState(bool paused);  // by the engine; components hear OnApplicationPause
    static void Quit();
    static bool quitRequested();
    static void ResetQuit();
};

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static void SetSize(int width, int height);  // by the window or the headless back end
    static void SetDpi(float dpi);
};

}  // namespace eng
