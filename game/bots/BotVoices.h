#pragma once

class SoundHandler;

namespace eng {
class AudioClip;
}

namespace Orvan::Kel::FPS {

// The bots' share of the mixer. A crowd's shouts, blows and steps would take every voice and
// drown the player's own sounds, so at most CAP bots sound at once, one voice each: a bot's new
// clip cuts its last, and with the cap reached a clip plays only in place of the voice heard
// faintest, when it would be heard louder (the nearest and loudest win).
class BotVoices {
public:
    static constexpr int CAP = 12;

    // Plays `clip` once through `handler`'s source at `vol`, as SoundHandler::PlaySFX does, when
    // it wins a voice.
    static void Play(SoundHandler* handler, eng::AudioClip* clip, float vol = 1);
    // The bots' voices playing now.
    static int Sounding();
};

}  // namespace Orvan::Kel::FPS
