#pragma once
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace eng {

// Makes the game's sounds procedurally, so no audio files ship:
//   shots        sfx_shot_rifle, sfx_shot_pistol, sfx_shot_shotgun, sfx_shot_sniper, sfx_cannon
//   weapon       sfx_click (dry fire), sfx_reload, sfx_laser, sfx_punch, sfx_mag_out, sfx_mag_in,
//                sfx_shell_insert, sfx_draw, sfx_holster, sfx_casing, sfx_electric_zap
//   melee        sfx_melee_swing, sfx_melee_hit, sfx_saber_swing
//   body         sfx_footstep, sfx_footstep_1..4, sfx_jump, sfx_land, sfx_hurt
//   world        sfx_impact, sfx_explosion, sfx_syringe, sfx_mechanic, sfx_engine_start,
//                sfx_engine_start_tank, sfx_bike_start
//   interface    sfx_ui_click, sfx_spawn, sfx_select, sfx_popup, sfx_coin, sfx_win, sfx_lose
//   loops        sfx_engine_car, sfx_engine_bike, sfx_engine_bike_high, sfx_tyre_skid, sfx_engine_tank,
//                sfx_engine_tank_idle, sfx_engine_helicopter,
//                sfx_engine_jet, sfx_electric_hum, sfx_saber_hum, sfx_gravity_beam, ambient_loop
//   music        music_menu, music_battle, music_boss (loops)
// Mono, 44.1 kHz. Loops repeat seamlessly at any pitch.
class Synth {
public:
    static constexpr int SAMPLE_RATE = 44100;

    static std::span<const std::string_view> Names();
    // A new clip of that name, or null for a name the synthesizer does not know.
    static std::shared_ptr<AudioClip> Create(std::string_view name);
    // The same clip read from the directory KEL_SYNTH_CLIPS names, where the build wrote every
    // clip ahead (WriteAll), so test runs do not synthesize them again; synthesized when it is not
    // there or unreadable.
    static std::shared_ptr<AudioClip> Get(std::string_view name);
    // Writes every clip to `directory` as NAME.pcm (16-bit samples); false when one could not be written.
    static bool WriteAll(const std::filesystem::path& directory);
};

}  // namespace eng
