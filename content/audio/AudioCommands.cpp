/*
 * Lets scripts read the state of sound and effects and trigger them by command. The queries fill a
 * JSON object from the sound manager, the audio system and the effect pool, while the commands
 * parse their words and act on the same objects. Handlers answer with an empty string on success
 * and a one-line message on failure. They look up the manager or pool at each call and keep no
 * pointer, so registering needs no scene to be running.
 */
#include "content/audio/AudioCommands.h"

#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/automation/AutomationCommands.h"
#include "engine/services/EnumNames.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/audio/Effecter.h"
#include "game/audio/SoundManager.h"
#include "game/sandbox/EffectPooling.h"

namespace {

// "on" or "off" into `on`; an error message otherwise.
std::string ParseSwitch(const std::string& word, bool& on) {
    // On an error `on` keeps its old value, so callers must look at the message before they use
    // it.
    if (word != "on" && word != "off") return "expected on or off, found '" + word + "'";
    on = word == "on";
    return {};
}

// Writes the same keys in every run, so a script needn't test for them: without a manager or music
// source the clip is empty, the two flags are false and the volume is 0. The voices array is made
// before the audio system is looked up, and stays empty when there is none.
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
    // Muted voices are dropped from the list below. A voice counts as looping only if it is its
    // source's main one, so another voice on a looping source reads false.
    audio->GetPlaying(playing);
    for (const eng::AudioSystem::Playing& voice : playing)
        if (!voice.muted) out["voices"].push_back({{"source", voice.source->gameObject().name},
                                 {"clip", voice.clip->name()},
                                 {"gain", voice.gain},
                                 {"loop", voice.main && voice.source->loop},
                                 {"paused", voice.paused},
                                 {"waiting", voice.waiting}});
}

// Every effect the pool made, by number: where it is and whether it still plays.
void QueryEffects(eng::AutomationJson& out) {
    // Set before the pool is looked up, so that a scene without one gives an empty list and not a
    // missing key.
    out["effects"] = eng::AutomationJson::array();
    const EffectPooling* pool = EffectPooling::instance.get();
    if (!pool) return;
    for (const auto& [number, list] : pool->pools)
        for (const eng::Ref<eng::GameObject>& object : list) {
            // A pool entry may be an empty reference or an object without an Effecter; both are
            // passed over.
            const Effecter* effect = object ? object->GetComponent<Effecter>() : nullptr;
            if (!effect) continue;
            const eng::Vector3 at = effect->transform().position();
            out["effects"].push_back({{"number", number},
                                      {"name", object->name},
                                      {"active", object->activeInHierarchy()},
                                      {"using", effect->IsUsing()},
                                      {"particles", effect->par ? effect->par->particleCount() : 0},
                                      {"position", {at.x, at.y, at.z}}});
        }
}

}  // namespace

void RegisterAudioCommands() {
    eng::AutomationCommands::RegisterQuery("effects", "", [](const eng::AutomationArgs&, eng::AutomationJson& out) {
        QueryEffects(out);
        return std::string();
    });
    // The letters give the argument types in order, matching the reads below: a whole number for
    // the effect, then three floats for x, y and z.
    eng::AutomationCommands::Register("play-effect", "ifff", [](const eng::AutomationArgs& a) -> std::string {
        EffectPooling* pool = EffectPooling::instance.get();
        if (!pool) return "no effect pool in this scene";
        Effecter* effect = pool->Get(a.Int(0));
        if (!effect) return "no effect numbered " + a[0];
        effect->Active({a.Float(1), a.Float(2), a.Float(3)});
        return {};
    });
    eng::AutomationCommands::RegisterQuery("audio", "", [](const eng::AutomationArgs&, eng::AutomationJson& out) {
        QueryAudio(out);
        return std::string();
    });
    // The error is empty exactly when the word was understood, so a mistyped word leaves the
    // setting as it was and comes back as the message.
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
        // An unknown name gives no key, and the answer then lists the names that are accepted. The
        // manager is tested first, so a run without one says so even if the name is wrong too.
        const auto key = eng::EnumFromName<SFX>(a[0]);
        if (!key) return "no sound named '" + a[0] + "'; expected " + eng::EnumNameList<SFX>();
        manager->PlaySFX(*key, 1, 0);
        return {};
    });
}
