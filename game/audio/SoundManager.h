#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/audio/SoundKeys.h"

namespace eng {
class AudioClip;
class AudioSource;
}  // namespace eng

class SoundPrefab;

// The game-wide sound: one source for 2D effects and one for music or ambience, clips looked up
// by name in the catalogue, and the player's two switches. Kept across scene loads; a later copy
// removes itself. Every play request without a clip, or with its kind switched off, does nothing.
class SoundManager : public eng::Component {
public:
    static inline eng::Ref<SoundManager> Instance;

    eng::Ref<eng::AudioSource> sfxPlayer;    // the first child's source
    eng::Ref<eng::AudioSource> musicPlayer;  // the second child's
    const SoundPrefab* soundPrefab = nullptr;

    static inline bool isSFXEnabled = true;
    static inline bool isMusicEnabled = true;
    bool isChanging = false;  // a music cross-fade is running

    void Awake() override;

    void PlayClickSFX();
    void ClickBtnSound();
    void PlaySFX(SFX name, float vol, float time);
    void PlayUISFX(UISfx name, float vol, float time);
    // With a delay the clip plays 0.15 louder; the switch counts when the request is made.
    void PlaySFX(eng::AudioClip* clip, float vol, float time);
    void PlayWinSfx();
    void PlayLoseSfx();
    void StopSFX();

    // Starts the clip unless music already plays; with music switched off it waits paused.
    void PlayMusic(eng::AudioClip* clip, float vol);
    void PlayMusic(Music m, float vol);
    void PlayMusic(SFX name, float vol);
    void ChangeMusic(eng::AudioClip* newClip, float vol, bool noFade, bool useTime);
    void ChangeMusic(SFX name, float vol, bool noFade, bool useTime);
    void PlayAmbient(int index);
    bool IsMusicPlaying() const;
    void StopMusic();
    void PauseMusic();
    void ContinueMusic();
    float ChangeVolumn(float vol);

    // What the settings' two toggles do: switch the kind, store it, and silence or resume it.
    static void SetSoundOn(bool on);
    // Sets the effects switch without storing it; with it off every effect source is silent
    // (engines, skids, traps included), only the music source is heard.
    static void SetSFXEnabled(bool on);
    static void SetMusicOn(bool on);

private:
    eng::Routine DelayedSFX(std::shared_ptr<eng::AudioClip> clip, float vol, float time);
    eng::Routine FadeChangeMusic(std::shared_ptr<eng::AudioClip> clip, float vol);
    void SwitchMusic(const std::shared_ptr<eng::AudioClip>& clip, float vol, bool noFade, bool useTime);
    void SetMusicVolume(float vol);
};
