/*
 * Loads character records and picks the random voice clips that bots play from them.
 */
#include "game/catalogue/CharacterData.h"

#include "engine/core/Random.h"
#include "engine/services/AssetSchema.h"

namespace Orvan::Kel::Monet {

// Range must leave out its upper bound: three clips give an index from 0 to 2. The empty check
// comes first because an empty list has no valid index to draw.
eng::AudioClip* CharacterData::PickClip(const std::vector<eng::NamedRef<eng::AudioClip>>& clips) {
    if (clips.empty()) return nullptr;
    return clips[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(clips.size())))].get();
}

void CharacterStat::Describe(eng::AssetSchema<CharacterStat>& s) {
    s.field("hp", &CharacterStat::hp);
    s.field("dmg", &CharacterStat::dmg, 20);
}

// The inherited product fields come in through the ItemData schema, so a field added there reaches
// characters too.
void CharacterData::Describe(eng::AssetSchema<CharacterData>& s) {
    s.base<ItemData>();
    s.optional("preAttackClips", &CharacterData::preAttackClips);
    s.optional("attackClips", &CharacterData::attackClips);
    s.optional("specialClips", &CharacterData::specialClips);
    s.optional("movingClip", &CharacterData::movingClip);
    s.field("stat", &CharacterData::stat);
    s.field("speed", &CharacterData::speed, 4.0f);
}

}  // namespace Orvan::Kel::Monet
