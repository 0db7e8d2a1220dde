/*
 * Plays one object's effects and loops through a single source, which is looked up on first need.
 * Starting any sound requires the shared effect switch to be on, while stopping works regardless
 * of it. One stored fade handle ties the loop methods together: each cancels a running fade before
 * it acts.
 */
#include "game/audio/SoundHandler.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "game/audio/SoundManager.h"

eng::AudioSource* SoundHandler::Source() {
    // Found once and then kept; a source wired beforehand is used as it is.
    if (!source) source = GetComponent<eng::AudioSource>();
    return source.get();
}

void SoundHandler::Start() {
    if (!autoPlay || !SoundManager::isSFXEnabled) return;
    if (eng::AudioSource* s = Source()) {
        s->volume = defaultVol;
        s->Play();
    }
}

void SoundHandler::PlaySFX(eng::AudioClip* clip, float vol) {
    eng::AudioSource* s = Source();
    if (!SoundManager::isSFXEnabled || !clip || !s) return;
    s->PlayOneShot(clip->Shared(), vol);
}

void SoundHandler::PlaySFX(float vol) {
    eng::AudioSource* s = Source();
    if (!SoundManager::isSFXEnabled || !s) return;
    s->PlayOneShot(s->clip, vol);
}

// A loop started while an earlier one fades out must not be faded and stopped with it.
void SoundHandler::PlayLoop(eng::AudioClip* clip, float vol) {
    eng::AudioSource* s = Source();
    if (!SoundManager::isSFXEnabled || !clip || !s) return;
    StopCoroutine(fade_);
    s->clip = clip->Shared();
    s->loop = true;
    s->volume = vol;
    s->Play();
}

void SoundHandler::StopLoop() {
    StopCoroutine(fade_);
    if (eng::AudioSource* s = Source()) s->Stop();
}

void SoundHandler::StopLoopFade(float rate) {
    if (!Source()) return;
    StopCoroutine(fade_);
    // Without a positive rate the volume would never fall: stop at once instead.
    if (rate <= 0) {
        StopLoop();
        // Full volume is restored because the same source also plays the one-shots.
        source->volume = 1;
        return;
    }
    fade_ = StartCoroutine(FadeOut(rate));
}

eng::Routine SoundHandler::FadeOut(float rate) {
    // The source is tested again after each wait, since it may be destroyed in between. From
    // volume 1 at rate 2, frames of 0.02 s take off 0.04 each, so the fade lasts 25 frames or half
    // a second.
    while (source && source->volume > 0) {
        source->volume -= eng::Time::deltaTime() * rate;
        co_await eng::WaitForNextFrame{};
    }
    if (!source) co_return;
    source->Stop();
    source->volume = 1;
}
