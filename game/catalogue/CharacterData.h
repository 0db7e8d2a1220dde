#pragma once
#include <vector>

#include "engine/services/NamedRef.h"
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

    static void Describe(eng::AssetSchema<CharacterStat>& s);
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

    static void Describe(eng::AssetSchema<CharacterData>& s);

private:
    static eng::AudioClip* PickClip(const std::vector<eng::NamedRef<eng::AudioClip>>& clips);
};

}  // namespace Orvan::Kel::Monet
