#include "content/audio/AudioCommands.h"

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/automation/AutomationCommands.h"
#include "engine/services/EnumNames.h"
#include "game/audio/SoundManager.h"

namespace {

// "on" or "off" into `on`; an error message otherwise.
std::string ParseSwitch(const std::string& word, bool& on) {
    if (word != "on" && word != "off") return "expected on or off, found '" + word + "'";
    on = word == "on";
    return {};
}

void QueryAudio(eng::AutomationJson& out) {
    out["sound"] = SoundManager::isSFXEnabled;
    out["music"] = SoundManager::isMusicEnabled;
    const SoundManager* manager = SoundManager::Instance.get();
    const eng::AudioSource* music = manager ? manager->musicPlayer.get() : nullptr;
    out["musicClip"] = music && music->clip ? music->clip->name() : "";
    out["musicPlaying"] = music && music->isPlaying();
    out["musicPaused"] = music && music->isPaused();
    out["musicVolume"] = music ? music->volume : 0.0f;
    out["voices"] = eng::AutomationJson::array();
    const eng::AudioSystem* audio = eng::AudioSystem::Find();
    if (!audio) return;
    std::vector<eng::AudioSystem::Playing> playing;
    audio->GetPlaying(playing);
    for (const eng::AudioSystem::Playing& voice : playing)
        out["voices"].push_back({{"source", voice.source->gameObject().name},
                                 {"clip", voice.clip->name()},
                                 {"gain", voice.gain},
                                 {"loop", voice.main && voice.source->loop},
                                 {"paused", voice.paused},
                                 {"waiting", voice.waiting}});
}

}  // namespace

void RegisterAudioCommands() {
    eng::AutomationCommands::RegisterQuery("audio", "", [](const eng::AutomationArgs&, eng::AutomationJson& out) {
        QueryAudio(out);
        return std::string();
    });
    eng::AutomationCommands::Register("sound", "s", [](const eng::AutomationArgs& a) {
        bool on = false;
        std::string error = ParseSwitch(a[0], on);
        if (error.empty()) SoundManager::SetSoundOn(on);
        return error;
    });
    eng::AutomationCommands::Register("music", "s", [](const eng::AutomationArgs& a) {
        bool on = false;
        std::string error = ParseSwitch(a[0], on);
        if (error.empty()) SoundManager::SetMusicOn(on);
        return error;
    });
    eng::AutomationCommands::Register("play-sfx", "s", [](const eng::AutomationArgs& a) -> std::string {
        SoundManager* manager = SoundManager::Instance.get();
        if (!manager) return "no sound manager in this run";
        const auto key = eng::EnumFromName<SFX>(a[0]);
        if (!key) return "no sound named '" + a[0] + "'; expected " + eng::EnumNameList<SFX>();
        manager->PlaySFX(*key, 1, 0);
        return {};
    });
}
