#pragma once
#include "engine/services/Asset.h"
#include "engine/services/AssetSchemaFwd.h"
#include "engine/services/NamedRef.h"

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

    static void Describe(eng::AssetSchema<ProjectileData>& s);
};

}  // namespace Orvan::Kel::Monet
