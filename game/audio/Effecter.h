#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/audio/EffectAbstract.h"
#include "game/audio/SoundPrefab.h"

namespace eng {
class ParticleSystem;
}

// The pooled effect the game uses: a particle system played once, with an optional sound through
// a SoundHandler among its children. Free again as soon as its particles have ended.
class Effecter : public EffectAbstract {
public:
    bool isUsingImmediately = false;  // free on every request, even while it plays
    eng::Ref<eng::ParticleSystem> par;
    ClipRef clip;

    eng::AudioClip* Clip() const { return clip.get(); }

    bool IsUsing() const override;
    // Rides along with the followed object while the particles play; keeps its own rotation.
    void Update() override;
    Effecter& Active() override;
    Effecter& Active(eng::Vector3 pos) override;
    // Faces `direction` with the world x axis as up.
    Effecter& Active(eng::Vector3 pos, eng::Vector3 direction) override;
    Effecter& Active(eng::Vector3 pos, float size) override;
    Effecter& ActiveLocalPos(eng::Vector3 pos, eng::Vector3 direction, eng::Vector3 rot) override;
    Effecter& ActiveLocalPos(eng::Vector3 pos, eng::Vector3 direction);
    Effecter& Active(eng::Vector3 pos, eng::Vector3 direction, eng::Vector3 rot);

    void Scale(float multi);
    void SetColor(eng::Color color);
    void ChangePosition(eng::Vector3 pos);
    void Clear();
    void Stop();
    void ImediatelyStop();
    void ResetLocalRotation();
    void SetParentNew(eng::Transform* p);
};
