/*
 * Reads and writes settings and flags straight through to the key-value store, with each getter
 * supplying the value for a key never written: switches start on, one-time flags start unset.
 */
#include "game/core/PrefInfo.h"

#include "engine/services/KeyValueStore.h"

using eng::PlayerPrefs;

bool PrefInfo::IsRated() { return PlayerPrefs::GetInt(RATE, 0) == 1; }
void PrefInfo::SetRated() { PlayerPrefs::SetInt(RATE, 1); }

bool PrefInfo::IsOn(std::string_view key) { return PlayerPrefs::GetInt(key, 1) == 1; }
void PrefInfo::SetOn(std::string_view key, bool on) { PlayerPrefs::SetInt(key, on ? 1 : 0); }

float PrefInfo::Sensitivity() { return PlayerPrefs::GetFloat(SENSITIVITY, DEFAULT_SENSITIVITY); }
void PrefInfo::SetSensitivity(float value) { PlayerPrefs::SetFloat(SENSITIVITY, value); }

// Any stored value but 0 counts as opened, whereas IsRated accepts only 1.
bool PrefInfo::IsFirstTimeOpen() { return PlayerPrefs::GetInt(FIRST_TIME_OPEN, 0) == 0; }
void PrefInfo::SetOpened() { PlayerPrefs::SetInt(FIRST_TIME_OPEN, 1); }
