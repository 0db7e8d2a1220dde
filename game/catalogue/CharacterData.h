#pragma once
#include <vector>

#include "game/catalogue/ItemData.h"

namespace eng {
class AudioClip;
}

namespace Orvan::Kel::Monet {

// Hit points and contact damage, copied into each entity at set-up.
struct CharacterStat {
    int hp = 0;
    int dmg = 20;

    CharacterStat() = default;
    CharacterStat(int hitPoints, int damage) : hp(hitPoints), dmg(damage) {}

    static void Describe(eng::AssetSchema<CharacterStat>& s) {
        s.field("hp", &CharacterStat::hp);
        s.field("dmg", &CharacterStat::dmg, 20);
    }
};

// A spawnable character: stats, speed and the sounds its bot plays.
class CharacterData : public ItemData {
public:
    std::vector<eng::NamedRef<eng::AudioClip>> preAttackClips;
    std::vector<eng::NamedRef<eng::AudioClip>> attackClips;
    std::vector<eng::NamedRef<eng::AudioClip>> specialClips;
    eng::NamedRef<eng::AudioClip> movingClip;
    CharacterStat stat;
    float speed = 4;

    // One clip of the list at random; null when the list is empty.
    eng::AudioClip* GetAttackClip() const { return PickClip(attackClips); }
    eng::AudioClip* GetPreAttackClip() const { return PickClip(preAttackClips); }
    eng::AudioClip* GetSpecialClip() const { return PickClip(specialClips); }

    static void Describe(eng::AssetSchema<CharacterData>& s) {
        s.base<ItemData>();
        s.optional("preAttackClips", &CharacterData::preAttackClips);
        s.optional("attackClips", &CharacterData::attackClips);
        s.optional("specialClips", &CharacterData::specialClips);
        s.optional("movingClip", &CharacterData::movingClip);
        s.field("stat", &CharacterData::stat);
        s.field("speed", &CharacterData::speed, 4.0f);
    }

private:
    static eng::AudioClip* PickClip(const std::vector<eng::NamedRef<eng::AudioClip>>& clips);
};

}  // namespace Orvan::Kel::Monet
