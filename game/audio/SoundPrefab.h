#pragma once
#include <vector>

#include "engine/services/Asset.h"
#include "engine/services/AssetSchemaFwd.h"
#include "engine/services/NamedRef.h"
#include "game/audio/SoundKeys.h"

namespace eng {
class AudioClip;
}

using ClipRef = eng::NamedRef<eng::AudioClip>;

// A catalogue line: a clip under its key.
template <class Key>
struct NamedClip {
    ClipRef clip;
    Key name{};

    static void Describe(eng::AssetSchema<NamedClip>& s);
};
using Sound = NamedClip<SFX>;
using UISound = NamedClip<UISfx>;

// The sound catalogue: every clip the game plays by name, plus the lists it picks from at random.
// A look-up that finds nothing (or an empty list) gives no clip, which every player skips.
class SoundPrefab : public eng::Asset {
public:
    std::vector<Sound> clips;
    std::vector<UISound> uiClips;
    std::vector<ClipRef> ambientClips;
    std::vector<ClipRef> menuThemes, battleThemes, bossBattleThemes;
    std::vector<ClipRef> menuEventThemes;
    std::vector<ClipRef> coinClips, winClips, loseClips, manHitVoiceClips, normalAttackClips;

    // The last entry of that name wins, so a later line of the catalogue overrides an earlier one.
    eng::AudioClip* GetClip(SFX name) const;
    eng::AudioClip* GetUIClip(UISfx name) const;
    eng::AudioClip* GetMusicClip(Music m) const;
    eng::AudioClip* GetCoinClip() const { return Pick(coinClips); }
    eng::AudioClip* GetWinClip() const { return Pick(winClips); }
    eng::AudioClip* GetLoseClip() const { return Pick(loseClips); }
    eng::AudioClip* GetManHitClip() const { return Pick(manHitVoiceClips); }
    eng::AudioClip* GetNormalAttackClip() const { return Pick(normalAttackClips); }

    static void Describe(eng::AssetSchema<SoundPrefab>& s);

private:
    // Uniform over the list; none from an empty list.
    static eng::AudioClip* Pick(const std::vector<ClipRef>& list);
};

// The catalogue's record kind, and clip names in every data asset resolving to the synthesizer's
// (and any registered) clips, checked while the assets load.
void RegisterSoundKinds();
