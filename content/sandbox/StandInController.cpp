/*
 * Stands a spawned character up facing the camera and tips its visible rig over when it dies. Dead
 * starts the fall, and its end calls OnDead, which passes the death on to the Entity.
 */
#include "content/sandbox/StandInController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/characters/Entity.h"

void StandInController::Awake() {
    entity = GetComponent<Orvan::Kel::FPS::Entity>();
    trans = &transform();
}

// Up again, turned to whoever placed it.
void StandInController::SetUp() {
    // Stopped first, or a fall still running would go on tilting the rig and then report a death
    // for the character just set up.
    topple_.Kill();
    if (eng::Transform* body = rig.get()) body->SetLocalRotation(eng::Quaternion::identity);
    const eng::Camera* camera = eng::Camera::main();
    if (!camera) return;
    eng::Vector3 toCamera = camera->transform().position() - transform().position();
    // Dropping the height keeps the turn level. The length check covers a camera straight
    // overhead, where no direction is left to face.
    toCamera.y = 0;
    if (toCamera.sqrMagnitude() > 1e-4f) transform().SetRotation(eng::Quaternion::LookRotation(toCamera));
}

void StandInController::Dead() {
    eng::Transform* body = rig.get();
    if (!body) {
        OnDead();
        return;
    }
    // With InQuad the fall starts slowly: halfway through the time t is 0.25, a tilt of about 21
    // of the 85 degrees.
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
