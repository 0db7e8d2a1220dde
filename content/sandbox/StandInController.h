#pragma once
#include "engine/services/Tween.h"
#include "game/characters/Controller.h"

// What a spawned character does until its bot controller exists: it stands facing the camera,
// takes hits and, when it dies, topples over and is hidden, which hands it back to its pool.
class StandInController : public Orvan::Kel::FPS::Controller {
public:
    static constexpr float TOPPLE_SECONDS = 0.45f;

    eng::Ref<eng::Transform> rig;  // the visible part that topples; the body stays upright

    void Awake() override;
    void SetUp() override;
    void Dead() override;
    void OnDead() override;

private:
    eng::Tween topple_;
};
