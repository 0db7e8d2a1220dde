/*
 * Reads and writes the player's settings and one-time flags through PlayerPrefs, flags as 0 or 1
 * and the recent titles as one newline-separated string.
 */
#include "game/core/PrefInfo.h"

#include <algorithm>

#include "engine/services/KeyValueStore.h"

using eng::PlayerPrefs;

bool PrefInfo::IsRated() { return PlayerPrefs::GetInt(RATE, 0) == 1; }
void PrefInfo::SetRated() { PlayerPrefs::SetInt(RATE, 1); }

bool PrefInfo::IsOn(std::string_view key) { return PlayerPrefs::GetInt(key, 1) == 1; }
void PrefInfo::SetOn(std::string_view key, bool on) { PlayerPrefs::SetInt(key, on ? 1 : 0); }

float PrefInfo::Sensitivity() { return PlayerPrefs::GetFloat(SENSITIVITY, DEFAULT_SENSITIVITY); }
void PrefInfo::SetSensitivity(float value) { PlayerPrefs::SetFloat(SENSITIVITY, value); }

std::vector<std::string> PrefInfo::RecentItems() {
    std::vector<std::string> titles;
    const std::string stored = PlayerPrefs::GetString(RECENT_ITEMS);
    for (size_t start = 0; start < stored.size();) {
        // The last title has no newline after it, so the end is capped at the length: in
        // "Car\nBox" the ends are 3 and 7, and start then becomes 8, which stops the loop.
        const size_t end = std::min(stored.find('\n', start), stored.size());
        if (end > start) titles.push_back(stored.substr(start, end - start));
        start = end + 1;
    }
    return titles;
}

void PrefInfo::SetRecentItems(const std::vector<std::string>& titles) {
    std::string stored;
    // A title must not contain a newline, or it reads back as two.
    for (const std::string& title : titles) stored += (stored.empty() ? "" : "\n") + title;
    PlayerPrefs::SetString(RECENT_ITEMS, stored);
}

bool PrefInfo::IsFirstTimeOpen() { return PlayerPrefs::GetInt(FIRST_TIME_OPEN, 0) == 0; }
void PrefInfo::SetOpened() { PlayerPrefs::SetInt(FIRST_TIME_OPEN, 1); }
