/*
 * Answers requests for clips in two ways: a scan by key through the named lists, or a random draw
 * from a theme list. Both hand back a plain pointer, null when there is nothing to give, so
 * callers must test it. Describe fills the lists from asset data, and RegisterSoundKinds ties clip
 * names to clips.
 */
#include "game/audio/SoundPrefab.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/services/AssetSchema.h"

namespace {

template <class Entry, class Key>
eng::AudioClip* LastNamed(const std::vector<Entry>& entries, Key name) {
    eng::AudioClip* found = nullptr;
    // Runs to the end without stopping at a match: with keys A, B, A the third entry's clip is
    // returned.
    for (const Entry& entry : entries)
        if (entry.name == name) found = entry.clip.get();
    return found;
}

}  // namespace

eng::AudioClip* SoundPrefab::GetClip(SFX name) const { return LastNamed(clips, name); }
eng::AudioClip* SoundPrefab::GetUIClip(UISfx name) const { return LastNamed(uiClips, name); }

eng::AudioClip* SoundPrefab::GetMusicClip(Music m) const {
    switch (m) {
        case Music::battle: return Pick(battleThemes);
        case Music::boss: return Pick(bossBattleThemes);
        case Music::theme: break;
    }
    return Pick(menuThemes);
}

eng::AudioClip* SoundPrefab::Pick(const std::vector<ClipRef>& list) {
    // Must come before the draw, as an empty list has no valid index; three clips give Range(0,
    // 3), whose upper bound has to be exclusive.
    if (list.empty()) return nullptr;
    return list[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(list.size())))].get();
}

template <class Key>
void NamedClip<Key>::Describe(eng::AssetSchema<NamedClip>& s) {
    s.field("clip", &NamedClip::clip);
    s.field("name", &NamedClip::name);
}

void RegisterSoundKinds() {
    eng::NamedResolver<eng::AudioClip>::find = [](std::string_view name) { return eng::AudioClip::Find(name).get(); };
    eng::NamedResolver<eng::AudioClip>::kind = "audio clip";
    eng::AssetKinds::Register<SoundPrefab>("SoundPrefab");
}

void SoundPrefab::Describe(eng::AssetSchema<SoundPrefab>& s) {
    // A list the data leaves out stays empty, which the look-ups answer with null.
    s.optional("clips", &SoundPrefab::clips);
    s.optional("uiClips", &SoundPrefab::uiClips);
    s.optional("ambientClips", &SoundPrefab::ambientClips);
    s.optional("menuThemes", &SoundPrefab::menuThemes);
    s.optional("battleThemes", &SoundPrefab::battleThemes);
    s.optional("bossBattleThemes", &SoundPrefab::bossBattleThemes);
    s.optional("menuEventThemes", &SoundPrefab::menuEventThemes);
    s.optional("coinClips", &SoundPrefab::coinClips);
    s.optional("winClips", &SoundPrefab::winClips);
    s.optional("loseClips", &SoundPrefab::loseClips);
    s.optional("manHitVoiceClips", &SoundPrefab::manHitVoiceClips);
    s.optional("normalAttackClips", &SoundPrefab::normalAttackClips);
}
