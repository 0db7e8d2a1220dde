#pragma once
#include <string>
#include <string_view>
#include <vector>

// The settings and one-time flags kept between launches in the key-value store. On/off keys
// store 1 for on; any other stored value reads as off.
class PrefInfo {
public:
    static constexpr std::string_view FIRST_TIME_OPEN = "FirstTimeOpen";
    static constexpr std::string_view SOUND_ON = "SoundOn";
    static constexpr std::string_view MUSIC_ON = "MusicOn";
    static constexpr std::string_view VIBRATION = "Vibration";
    static constexpr std::string_view HD = "HD";
    static constexpr std::string_view SENSITIVITY = "Sensitivity";
    static constexpr std::string_view RATE = "Rate";
    // On: the on-screen touch controls; off: keyboard, mouse and gamepad.
    static constexpr std::string_view TOUCH_CONTROLS = "TouchControls";
    // The item bar's last chosen tab (a category name) and item (a catalogue title), and the
    // titles last placed, newest first, one a line.
    static constexpr std::string_view ITEM_BAR_TAB = "ItemBarTab";
    static constexpr std::string_view ITEM_BAR_ITEM = "ItemBarItem";
    static constexpr std::string_view RECENT_ITEMS = "RecentItems";

    static constexpr float DEFAULT_SENSITIVITY = 0.5f;

    static bool IsRated();
    static void SetRated();

    // "SoundOn", "MusicOn", "Vibration", "HD" and "TouchControls": on unless stored as something other than 1.
    static bool IsOn(std::string_view key);
    static void SetOn(std::string_view key, bool on);

    static float Sensitivity();
    static void SetSensitivity(float value);

    static std::vector<std::string> RecentItems();
    static void SetRecentItems(const std::vector<std::string>& titles);

    // True until the loading screen has marked the game as launched once.
    static bool IsFirstTimeOpen();
    static void SetOpened();
};
