/*
 * Keeps one table, shared by every caller, of audio sources and the volume each was last given.
 * Nothing removes an entry when its clip ends: one whose source is unset or no longer playing
 * counts as silent and may be taken over. Play asks Slot for an entry, weighs loudness if another
 * source is still sounding there, then stops the old source and records the new one before the
 * clip starts.
 */
#include "game/bots/BotVoices.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Ref.h"
#include "game/audio/SoundHandler.h"
#include "game/audio/SoundManager.h"

namespace Orvan::Kel::FPS {

namespace {

struct Voice {
    eng::Ref<eng::AudioSource> source;
    float volume = 0;

    bool Sounding() const { return source && source->isPlaying(); }
};

std::array<Voice, BotVoices::CAP> voices;

// This source's voice, else a silent one, else the one heard faintest.
Voice& Slot(const eng::AudioSource& source, const eng::AudioSystem& audio) {
    Voice* silent = nullptr;
    Voice* faintest = nullptr;
    float faintestGain = 0;
    for (Voice& voice : voices) {
        if (voice.source.get() == &source) return voice;
        if (!voice.Sounding()) {
            // The search goes on past a silent entry, because this source's own may come later and
            // one source must not hold two.
            if (!silent) silent = &voice;
            continue;
        }
        const float gain = audio.Heard(*voice.source, voice.volume);
        if (!faintest || gain < faintestGain) {
            faintest = &voice;
            faintestGain = gain;
        }
    }
    return silent ? *silent : *faintest;
}

}  // namespace

void BotVoices::Play(SoundHandler* handler, eng::AudioClip* clip, float vol) {
    eng::AudioSource* source = handler ? handler->Source() : nullptr;
    const eng::AudioSystem* audio = eng::AudioSystem::Find();
    if (!source || !clip || !audio || !SoundManager::isSFXEnabled) return;
    Voice& voice = Slot(*source, *audio);
    // A tie keeps the voice already playing: heard at 0.4 each, the new clip is dropped; at 0.5
    // against 0.4 it takes over.
    if (voice.Sounding() && voice.source.get() != source && audio->Heard(*voice.source, voice.volume) >= audio->Heard(*source, vol))
        return;
    if (eng::AudioSource* before = voice.source.get()) before->Stop();
    voice.source = source;
    voice.volume = vol;
    handler->PlaySFX(clip, vol);
}

int BotVoices::Sounding() {
    int sounding = 0;
    for (const Voice& voice : voices) sounding += voice.Sounding();
    return sounding;
}

}  // namespace Orvan::Kel::FPS
