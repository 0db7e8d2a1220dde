#include "content/sandbox/StandInController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/characters/Entity.h"

void StandInController::Awake() {
    entity = GetComponent<Orvan::Kel::FPS::Entity>();
    trans = &transform();
}

void StandInController::SetUp() {
    topple_.Kill();
    if (eng::Transform* body = rig.get()) body->SetLocalRotation(eng::Quaternion::identity);
}

void StandInController::Dead() {
    eng::Transform* body = rig.get();
    if (!body) {
        OnDead();
        return;
    }
    topple_ = eng::Tweens::Float(0, 1, TOPPLE_SECONDS, [body](float t) {
                  body->SetLocalRotation(eng::Quaternion::Euler(-85 * t, 0, 0));
              })
                  .SetEase(eng::Ease::InQuad)
                  .SetLink(*this)
                  .OnComplete([this] { OnDead(); });
}

void StandInController::OnDead() {
    if (Orvan::Kel::FPS::Entity* own = entity.get()) own->OnDead();
}
