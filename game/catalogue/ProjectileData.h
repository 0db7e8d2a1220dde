#pragma once
#include "engine/services/AssetSchema.h"

namespace eng {
class AudioClip;
}

namespace Orvan::Kel::Monet {

// Tuning of one kind of projectile.
class ProjectileData : public eng::Asset {
public:
    float speed = 0;
    int dmg = 0;
    float deactiveTime = 0;   // seconds of flight before it deactivates
    float castDistance = 10;  // length of the hit ray cast each physics step
    int impactFxId = 0;       // effect number in the effect pool
    eng::NamedRef<eng::AudioClip> impactClip;

    static void Describe(eng::AssetSchema<ProjectileData>& s) {
        s.field("speed", &ProjectileData::speed);
        s.field("dmg", &ProjectileData::dmg);
        s.field("deactiveTime", &ProjectileData::deactiveTime);
        s.field("castDistance", &ProjectileData::castDistance, 10.0f);
        s.field("impactFxId", &ProjectileData::impactFxId);
        s.optional("impactClip", &ProjectileData::impactClip);
    }
};

}  // namespace Orvan::Kel::Monet
