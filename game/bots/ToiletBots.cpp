/*
 * Turns the animation events of three kinds of bot into shots: lasers for two of them, a thrown
 * bomb for the third. The handlers look up their target and emitter at the moment of the event and
 * fire nothing when one they need is gone. The bomb comes from the shared pool and is set up at
 * the throwing point before it is launched at the velocity LaunchVelocity works out.
 */
#include "game/bots/ToiletBots.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "game/bots/BotShots.h"
#include "game/bots/ToiletAxitBomb.h"
#include "game/characters/Entity.h"
#include "game/core/GameUtility.h"
#include "game/player/PlayerController.h"
#include "game/sandbox/ProjectilePooling.h"

namespace Orvan::Kel::FPS {

void ToiletLaserController::AnimationAttackStart() {
    if (eng::ParticleSystem* flash = muzzle.get()) flash->Play();
}

void ToiletLaserController::AnimationAttack() {
    const Entity* victim = target.get();
    const eng::Transform* from = laserTrans.get();
    if (!victim || !from) return;
    if (const Monet::CharacterData* data = Data()) PlayVoice(data->GetAttackClip());
    // The direction runs from the bot's own position, not the emitter's, so the beam stays
    // parallel to the line between bot and target wherever the emitter sits.
    FireLaser(from->position(), victim->transform().position() - transform().position(), entity.get());
}

void ToiletCrabController::AnimationSpecialStart() { BotController::AnimationSpecialStart(); }

void ToiletCrabController::AnimationSpecial() {
    BotController::AnimationSpecial();
    const Entity* victim = target.get();
    if (!victim) return;
    const eng::Vector3 aim = victim->transform().position() + eng::Vector3::up;
    const Monet::CharacterData* data = Data();
    // Each beam gets its own direction to the one aim point, so the volley converges there; an
    // empty emitter is skipped along with its sound.
    for (const eng::Ref<eng::Transform>& emitter : laserTrans) {
        const eng::Transform* from = emitter.get();
        if (!from) continue;
        if (data) PlayVoice(data->GetSpecialClip());
        FireLaser(from->position(), aim - from->position(), entity.get());
    }
}

void ToiletAxitController::AnimationSpecial() {
    const eng::Transform* from = throwTrans.get();
    ProjectilePooling* pool = ProjectilePooling::instance.get();
    if (!from || !pool) return;
    ToiletAxitBomb* bomb = pool->Get<ToiletAxitBomb>(bot_projectiles::BOMB);
    if (!bomb) return;
    // The player, whoever the bot chases; its target when there is no player.
    const PlayerController* player = PlayerController::instance.get();
    const Entity* victim = target.get();
    if (!player && !victim) return;
    const eng::Vector3 aim = (player ? player->transform().position() : victim->transform().position()) + eng::Vector3::up;
    bomb->SetUp(entity.get(), from->position(), from->rotation());
    const eng::Vector3 velocity = LaunchVelocity(from->position(), aim, eng::Physics::gravity().magnitude());
    const float speed = velocity.magnitude();
    bomb->Launch(speed > 0 ? velocity / speed : eng::Vector3::zero, speed);
}

eng::Vector3 ToiletAxitController::LaunchVelocity(eng::Vector3 from, eng::Vector3 aim, float gravity) {
    const eng::Vector3 toward = aim - from;
    eng::Vector3 flat{toward.x, 0, toward.z};
    const float across = flat.magnitude();
    const auto direct = [&] {
        return toward.sqrMagnitude() > 0 ? toward.normalized() * DIRECT_THROW_SPEED : eng::Vector3::zero;
    };
    // Too short a flat distance would spoil the division below, and the negated test also sends a
    // NaN gravity to the straight throw.
    if (!(gravity > 0) || across < 0.01f) return direct();
    flat = flat / across;
    // Halfway between the line of sight and straight up keeps a lob possible at any height.
    const float sight = std::atan2(toward.y, across) * eng::Mathf::Rad2Deg;
    // A level aim gives (0 + 90) / 2 = 45°, one 60° up gives 75°, and one 30° down gives 30°,
    // which is raised to 45°.
    const float angle = std::max(45.0f, (sight + 90) / 2);
    float speed = GameUtility::GetSpeedWithAngle(aim, angle, from, gravity);
    if (!std::isfinite(speed)) return direct();
    // The cap lowers the speed but keeps the angle, so an aim that needs more lands short.
    speed = std::min(speed, MAX_THROW_SPEED);
    const float radians = angle * eng::Mathf::Deg2Rad;
    return (flat * std::cos(radians) + eng::Vector3::up * std::sin(radians)) * speed;
}

}  // namespace Orvan::Kel::FPS
