/*
 * Plays sound effects through one child source and music through another, on a single object that
 * survives scene changes. Requests by name are looked up in soundPrefab and end in the overloads
 * that take a clip. Music on a silent source starts directly; on a playing one it goes through
 * SwitchMusic, which cuts, fades or only sets the volume. The two on/off switches are static,
 * stored through PrefInfo and read back in Awake, which must run first because it finds both
 * sources.
 */
#include "game/audio/SoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/audio/SoundPrefab.h"
#include "game/core/PrefInfo.h"

namespace {

constexpr float DELAYED_BOOST = 0.15f;
constexpr float AMBIENT_VOLUME = 0.5f;
constexpr float LOWERED_MUSIC_VOLUME = 0.1f;
constexpr float CONTINUED_MUSIC_VOLUME = 0.5f;

// Takes a share in the clip, so it stays alive through a delay or a fade. Null stays null, and
// callers test the result once.
std::shared_ptr<eng::AudioClip> Own(eng::AudioClip* clip) { return clip ? clip->Shared() : nullptr; }

eng::AudioSource* ChildSource(eng::Transform& parent, int index) {
    return index < parent.childCount() ? parent.GetChild(index)->gameObject().GetComponent<eng::AudioSource>() : nullptr;
}

}  // namespace

void SoundManager::Awake() {
    // The first manager stays; a later one destroys its object before touching the sources or
    // switches.
    if (Instance && Instance.get() != this) {
        eng::Destroy(&gameObject());
        return;
    }
    Instance = this;
    // Child order matters: the first child plays effects, the second music.
    sfxPlayer = ChildSource(transform(), 0);
    musicPlayer = ChildSource(transform(), 1);
    if (musicPlayer) musicPlayer->group = eng::AudioGroup::Music;
    SetSFXEnabled(PrefInfo::IsOn(PrefInfo::SOUND_ON));
    isMusicEnabled = PrefInfo::IsOn(PrefInfo::MUSIC_ON);
    eng::SceneManager::DontDestroyOnLoad(gameObject());
}

void SoundManager::PlayClickSFX() { PlaySFX(SFX::clickSFX, 0.5f, 0); }
void SoundManager::ClickBtnSound() { PlaySFX(SFX::clickSFX, 1, 0); }

void SoundManager::PlaySFX(SFX name, float vol, float time) {
    if (soundPrefab) PlaySFX(soundPrefab->GetClip(name), vol, time);
}

void SoundManager::PlayUISFX(UISfx name, float vol, float time) {
    if (soundPrefab) PlaySFX(soundPrefab->GetUIClip(name), vol, time);
}

// A time of 0 plays at once, any other value after a wait. The sound switch is tested when the
// sound is requested.
void SoundManager::PlaySFX(eng::AudioClip* clip, float vol, float time) {
    std::shared_ptr<eng::AudioClip> owned = Own(clip);
    if (!owned || !isSFXEnabled || !sfxPlayer) return;
    if (time == 0) sfxPlayer->PlayOneShot(owned, vol);
    else StartCoroutine(DelayedSFX(std::move(owned), vol, time));
}

eng::Routine SoundManager::DelayedSFX(std::shared_ptr<eng::AudioClip> clip, float vol, float time) {
    co_await eng::WaitForSeconds{time};
    // The source is checked again because it may have gone during the wait. A delayed sound plays
    // louder than asked: 0.5 becomes 0.65.
    if (sfxPlayer) sfxPlayer->PlayOneShot(clip, vol + DELAYED_BOOST);
}

void SoundManager::PlayWinSfx() {
    if (soundPrefab) PlaySFX(soundPrefab->GetWinClip(), 1, 0);
}

void SoundManager::PlayLoseSfx() {
    if (soundPrefab) PlaySFX(soundPrefab->GetLoseClip(), 1, 0);
}

// Delayed sounds still waiting are not cancelled and play when their time comes.
void SoundManager::StopSFX() {
    if (sfxPlayer && sfxPlayer->isPlaying()) sfxPlayer->Stop();
}

void SoundManager::PlayMusic(eng::AudioClip* clip, float vol) {
    std::shared_ptr<eng::AudioClip> owned = Own(clip);
    // Music that is already playing is never interrupted here; changing it is the task of
    // ChangeMusic.
    if (!owned || !musicPlayer || musicPlayer->isPlaying()) return;
    musicPlayer->clip = std::move(owned);
    musicPlayer->volume = vol;
    musicPlayer->Play();
    // Loaded but held, so switching music on later resumes it.
    if (!isMusicEnabled) musicPlayer->Pause();
}

void SoundManager::PlayMusic(Music m, float vol) {
    if (!soundPrefab || !musicPlayer) return;
    if (!musicPlayer->isPlaying()) {
        PlayMusic(soundPrefab->GetMusicClip(m), vol);
        return;
    }
    musicPlayer->UnPause();
    ChangeMusic(soundPrefab->GetMusicClip(m), vol, false, false);
}

void SoundManager::PlayMusic(SFX name, float vol) {
    if (!soundPrefab || !musicPlayer) return;
    if (!musicPlayer->isPlaying()) {
        PlayMusic(soundPrefab->GetClip(name), vol);
        return;
    }
    musicPlayer->UnPause();
    ChangeMusic(name, vol, false, false);
}

// Does nothing while music is switched off. On a silent source it falls back to PlayMusic, so the
// fade options play no part.
void SoundManager::ChangeMusic(eng::AudioClip* newClip, float vol, bool noFade, bool useTime) {
    std::shared_ptr<eng::AudioClip> owned = Own(newClip);
    if (!isMusicEnabled || !owned || !musicPlayer) return;
    if (!musicPlayer->isPlaying()) {
        PlayMusic(newClip, vol);
        return;
    }
    SwitchMusic(owned, vol, noFade, useTime);
}

void SoundManager::ChangeMusic(SFX name, float vol, bool noFade, bool useTime) {
    if (!isMusicEnabled || !soundPrefab || !musicPlayer) return;
    // Unlike the overload above, this one goes to SwitchMusic even when nothing plays; a silent
    // source is started from there.
    std::shared_ptr<eng::AudioClip> owned = Own(soundPrefab->GetClip(name));
    if (owned) SwitchMusic(owned, vol, noFade, useTime);
}

// A different clip fades over (or cuts at once); the same clip only takes the new volume. An empty
// source counts as holding a different clip, so the request is never lost to silence.
void SoundManager::SwitchMusic(const std::shared_ptr<eng::AudioClip>& clip, float vol, bool noFade, bool useTime) {
    eng::AudioSource& music = *musicPlayer;
    // Clips are compared by name, so two objects with the same name count as the same music.
    if (!music.clip || music.clip->name() != clip->name()) {
        if (!noFade) {
            StartCoroutine(FadeChangeMusic(clip, vol));
            return;
        }
        // Read before the old clip is stopped and replaced, so with useTime the new one goes on
        // from the same second. The fading path does not use it.
        const float position = music.time();
        music.Stop();
        music.clip = clip;
        music.volume = vol;
        if (useTime) music.SetTime(position);
        music.Play();
        return;
    }
    music.volume = vol;
    // The same clip may be loaded but silent, and then it has to be started again.
    if (!music.isPlaying()) music.Play();
}

eng::Routine SoundManager::FadeChangeMusic(std::shared_ptr<eng::AudioClip> clip, float vol) {
    while (isChanging) co_await eng::WaitForNextFrame{};
    // Only one fade may move the volume at a time; later requests wait in the loop above until
    // this is cleared at the end.
    isChanging = true;
    // The starting volume sets the speed, so the fade-out takes about one second from any level.
    // From 0.5, a frame of 0.02 seconds takes off 0.01, which makes 50 frames.
    const float start = musicPlayer->volume;
    while (musicPlayer->volume > 0) {
        SetMusicVolume(musicPlayer->volume - start * eng::Time::deltaTime());
        co_await eng::WaitForNextFrame{};
    }
    // The clip is swapped at silence, so the change makes no audible jump.
    musicPlayer->clip = clip;
    musicPlayer->Play();
    while (musicPlayer->volume < vol) {
        SetMusicVolume(musicPlayer->volume + vol * eng::Time::deltaTime());
        co_await eng::WaitForNextFrame{};
    }
    // The last step can overshoot: towards 0.5 with frames of 0.3 seconds the volume goes 0.15,
    // 0.3, 0.45, 0.6 and is then set to 0.5.
    musicPlayer->volume = vol;
    isChanging = false;
}

// Sources take no negative volume, so the fade-out lands on silence.
void SoundManager::SetMusicVolume(float vol) { musicPlayer->volume = std::max(0.0f, vol); }

// An index outside the list is ignored. The clip goes through PlayMusic, so it starts only when no
// music is playing.
void SoundManager::PlayAmbient(int index) {
    if (!soundPrefab || index < 0 || index >= static_cast<int>(soundPrefab->ambientClips.size())) return;
    PlayMusic(soundPrefab->ambientClips[static_cast<size_t>(index)].get(), AMBIENT_VOLUME);
}

bool SoundManager::IsMusicPlaying() const { return musicPlayer && musicPlayer->isPlaying(); }

// Only turns playing music down; ContinueMusic brings it back up.
void SoundManager::StopMusic() {
    if (IsMusicPlaying()) musicPlayer->volume = LOWERED_MUSIC_VOLUME;
}

void SoundManager::PauseMusic() {
    if (IsMusicPlaying()) musicPlayer->Pause();
}

// Playing music returns to its normal level, while paused music resumes at the volume it had.
void SoundManager::ContinueMusic() {
    if (!musicPlayer) return;
    if (musicPlayer->isPlaying()) musicPlayer->volume = CONTINUED_MUSIC_VOLUME;
    else musicPlayer->UnPause();
}

// Sets both sources but returns only the music's earlier volume, or 0 without a music source.
// Passing that back gives the effects source the same value.
float SoundManager::ChangeVolumn(float vol) {
    const float previous = musicPlayer ? musicPlayer->volume : 0.0f;
    if (sfxPlayer) sfxPlayer->volume = vol;
    if (musicPlayer) musicPlayer->volume = vol;
    return previous;
}

void SoundManager::SetSoundOn(bool on) {
    SoundManager* manager = Instance.get();
    if (!on && manager) manager->StopSFX();
    PrefInfo::SetOn(PrefInfo::SOUND_ON, on);
    SetSFXEnabled(on);
    // The click confirms the switch and has to come after SetSFXEnabled, since PlaySFX refuses
    // while the flag is off.
    if (on && manager) manager->ClickBtnSound();
}

void SoundManager::SetSFXEnabled(bool on) {
    isSFXEnabled = on;
    // The flag stops only this manager's requests; muting the group also silences other sources in
    // it. Without an audio system only the flag changes.
    if (eng::AudioSystem* audio = eng::AudioSystem::Find()) audio->SetGroupMuted(eng::AudioGroup::Effects, !on);
}

void SoundManager::SetMusicOn(bool on) {
    SoundManager* manager = Instance.get();
    // Without a manager the choice is only stored, for Awake to read. Switching off pauses rather
    // than stops, so switching on continues from the same place.
    if (manager) {
        if (on) manager->ContinueMusic();
        else manager->PauseMusic();
    }
    PrefInfo::SetOn(PrefInfo::MUSIC_ON, on);
    isMusicEnabled = on;
}
