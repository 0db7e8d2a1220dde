/*
 * Looks sounds up by name in one constant table and runs the matching generator, whose float
 * samples become a 16-bit mono clip. Create synthesizes on every call, while Get first tries a
 * file of ready samples and falls back to Create whenever that fails. WriteAll makes those files,
 * so it has to run before Get can profit from them. The files hold bare samples with no header, so
 * writer and reader must agree on sample type, channel count and rate.
 */
#include "engine/audio/Synth.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/SynthRecipes.h"

namespace eng {

namespace {

// A plain function pointer keeps the table constexpr; a generator that needs an argument fits
// through a lambda without captures, as the footsteps do.
struct Recipe {
    std::string_view name;
    synth::Buffer (*make)();
};

// Names and WriteAll follow this order, and a new row is enough for all the functions below to
// know a sound. Names must be unique: lookup stops at the first match.
constexpr std::array RECIPES = {
    Recipe{"sfx_shot_rifle", synth::ShotRifle},
    Recipe{"sfx_shot_pistol", synth::ShotPistol},
    Recipe{"sfx_shot_shotgun", synth::ShotShotgun},
    Recipe{"sfx_shot_sniper", synth::ShotSniper},
    Recipe{"sfx_shot_smg", synth::ShotSmg},
    Recipe{"sfx_rocket_launch", synth::RocketLaunch},
    Recipe{"sfx_cannon", synth::Cannon},
    Recipe{"sfx_click", synth::WeaponClick},
    Recipe{"sfx_reload", synth::Reload},
    Recipe{"sfx_laser", synth::Laser},
    Recipe{"sfx_punch", synth::Punch},
    Recipe{"sfx_mag_out", synth::MagazineOut},
    Recipe{"sfx_mag_in", synth::MagazineIn},
    Recipe{"sfx_shell_insert", synth::ShellInsert},
    Recipe{"sfx_draw", synth::Draw},
    Recipe{"sfx_holster", synth::Holster},
    Recipe{"sfx_casing", synth::Casing},
    Recipe{"sfx_melee_swing", synth::MeleeSwing},
    Recipe{"sfx_melee_hit", synth::MeleeHit},
    Recipe{"sfx_saber_swing", synth::SaberSwing},
    Recipe{"sfx_electric_zap", synth::ElectricZap},
    Recipe{"sfx_fuse", synth::Fuse},
    Recipe{"sfx_portal_open", synth::PortalOpen},
    Recipe{"sfx_portal_close", synth::PortalClose},
    Recipe{"sfx_portal_pass", synth::PortalPass},
    Recipe{"sfx_footstep", [] { return synth::Footstep(0); }},
    Recipe{"sfx_footstep_1", [] { return synth::Footstep(1); }},
    Recipe{"sfx_footstep_2", [] { return synth::Footstep(2); }},
    Recipe{"sfx_footstep_3", [] { return synth::Footstep(3); }},
    Recipe{"sfx_footstep_4", [] { return synth::Footstep(4); }},
    Recipe{"sfx_jump", synth::Jump},
    Recipe{"sfx_land", synth::Land},
    Recipe{"sfx_hurt", synth::Hurt},
    Recipe{"sfx_impact", synth::Impact},
    Recipe{"sfx_explosion", synth::Explosion},
    Recipe{"sfx_syringe", synth::Syringe},
    Recipe{"sfx_mechanic", synth::Mechanic},
    Recipe{"sfx_ui_click", synth::UiClick},
    Recipe{"sfx_spawn", synth::Spawn},
    Recipe{"sfx_select", synth::Select},
    Recipe{"sfx_popup", synth::Popup},
    Recipe{"sfx_coin", synth::Coin},
    Recipe{"sfx_win", synth::Win},
    Recipe{"sfx_lose", synth::Lose},
    Recipe{"sfx_engine_start", synth::EngineStart},
    Recipe{"sfx_engine_start_tank", synth::EngineStartTank},
    Recipe{"sfx_engine_car", synth::EngineCar},
    Recipe{"sfx_engine_bike", synth::EngineBike},
    Recipe{"sfx_engine_bike_high", synth::EngineBikeHigh},
    Recipe{"sfx_bike_start", synth::BikeStart},
    Recipe{"sfx_tyre_skid", synth::TyreSkid},
    Recipe{"sfx_engine_tank", synth::EngineTank},
    Recipe{"sfx_engine_tank_idle", synth::EngineTankIdle},
    Recipe{"sfx_engine_helicopter", synth::EngineHelicopter},
    Recipe{"sfx_engine_jet", synth::EngineJet},
    Recipe{"sfx_electric_hum", synth::ElectricHum},
    Recipe{"sfx_saber_hum", synth::SaberHum},
    Recipe{"sfx_gravity_beam", synth::GravityBeam},
    Recipe{"ambient_loop", synth::AmbientWind},
    Recipe{"music_menu", synth::MenuTheme},
    Recipe{"music_battle", synth::BattleTheme},
    Recipe{"music_boss", synth::BossTheme},
};

// Built at compile time into static storage, so the span handed out by Names stays valid for the
// whole run.
constexpr auto NAMES = [] {
    std::array<std::string_view, RECIPES.size()> names{};
    for (size_t i = 0; i < RECIPES.size(); ++i) names[i] = RECIPES[i].name;
    return names;
}();

const Recipe* FindRecipe(std::string_view name) {
    for (const Recipe& recipe : RECIPES)
        if (recipe.name == name) return &recipe;
    return nullptr;
}

}  // namespace

std::span<const std::string_view> Synth::Names() { return NAMES; }

std::shared_ptr<AudioClip> Synth::Create(std::string_view name) {
    const Recipe* recipe = FindRecipe(name);
    return recipe ? AudioClip::FromFloat(std::string(name), recipe->make(), 1, SAMPLE_RATE) : nullptr;
}

std::shared_ptr<AudioClip> Synth::Get(std::string_view name) {
    const char* directory = std::getenv("KEL_SYNTH_CLIPS");
    // Checking the name before building a path means only names from the table reach the file
    // system; an unknown one gets null from Create.
    if (!directory || !*directory || !FindRecipe(name)) return Create(name);
    // Opened at its end so that tellg gives the size in bytes.
    std::ifstream in(std::filesystem::path(directory) / (std::string(name) + ".pcm"), std::ios::binary | std::ios::ate);
    const std::streamoff bytes = in ? static_cast<std::streamoff>(in.tellg()) : 0;
    // Samples take two bytes each: 88200 bytes make 44100 samples, one second, while 88201 cannot
    // be whole samples and is synthesized instead. A missing or empty file counts as 0 and goes
    // the same way.
    if (bytes <= 0 || bytes % 2 != 0) return Create(name);
    std::vector<int16_t> samples(static_cast<size_t>(bytes / 2));
    // Back from the end, or the read would find nothing and every clip would be synthesized.
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(samples.data()), bytes)) return Create(name);
    return std::make_shared<AudioClip>(std::string(name), std::move(samples), 1, SAMPLE_RATE);
}

bool Synth::WriteAll(const std::filesystem::path& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    for (const Recipe& recipe : RECIPES) {
        // Create rather than Get, so the files come from the generators even when KEL_SYNTH_CLIPS
        // is set. It cannot return null for a name taken from the table.
        const std::shared_ptr<AudioClip> clip = Create(recipe.name);
        const std::filesystem::path file = directory / (std::string(recipe.name) + ".pcm");
        std::filesystem::path partial = file;
        partial += ".partial";
        // Renamed into place whole, so a reader never sees half a clip.
        {
            std::ofstream out(partial, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(clip->data().data()),
                      static_cast<std::streamsize>(clip->data().size() * sizeof(int16_t)));
            // Writes are buffered, so a failure may show only at the flush. A failed open, for
            // instance in a directory that could not be created, is caught here too.
            if (!out.flush()) return false;
        }
        // The stream's scope has ended, so the file is closed before it is renamed. Clips renamed
        // earlier stay in place if a later one fails.
        std::filesystem::rename(partial, file, error);
        if (error) return false;
    }
    return true;
}

}  // namespace eng
