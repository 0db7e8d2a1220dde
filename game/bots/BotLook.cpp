/*
 * Each late update turns the body part of the way towards the controller's wanted rotation, with
 * pitch and roll taken out. Start has to run first, as it fills the two references LateUpdate
 * reads; while either is empty, nothing turns.
 */
#include "game/bots/BotLook.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/bots/BotController.h"

namespace Orvan::Kel::FPS {

void BotLook::Start() {
    controller = GetComponent<BotController>();
    targetTrans = &transform();
    rotationCharacter = transform().localRotation();
}

void BotLook::LateUpdate() {
    const BotController* bot = controller.get();
    eng::Transform* body = targetTrans.get();
    if (!bot || !body) return;
    rotationCharacter = bot->targetQuaternion;
    rotationCharacter.x = 0;
    rotationCharacter.z = 0;
    rotationCharacter = rotationCharacter.normalized();
    // The step is a share of what is left, so the turn slows as it closes in: at speed 25 a 0.02 s
    // frame covers half the remaining angle.
    body->SetLocalRotation(eng::Quaternion::Slerp(body->localRotation(), rotationCharacter,
                                                  eng::Time::deltaTime() * interpolationSpeed));
}

// Limits the pitch by the half-angle tangent.
eng::Quaternion BotLook::Clamp(eng::Quaternion q) const {
    // With w divided out, x is the tangent of half the pitch: x = 1 means 90 degrees, which a
    // limit of 60 brings back to tan(30), about 0.577.
    q.x /= q.w;
    q.y /= q.w;
    q.z /= q.w;
    q.w = 1;
    float angleX = 2 * eng::Mathf::Rad2Deg * std::atan(q.x);
    angleX = eng::Mathf::Clamp(angleX, yClamp.x, yClamp.y);
    q.x = std::tan(0.5f * eng::Mathf::Deg2Rad * angleX);
    return q.normalized();
}

}  // namespace Orvan::Kel::FPS
