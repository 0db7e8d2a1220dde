#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "game/characters/Controller.h"
#include "game/player/InputData.h"

class SoundHandler;

namespace eng {
class AudioClip;
class Collider;
}

namespace Orvan::Kel::Monet {
class CharacterData;
}

namespace Orvan::Kel::FPS {

class Entity;
class MovementComponent;
class BotAnimControl;

// What `query entities` reports a bot doing.
enum class BotState { Idle, Chasing, Attacking, Frozen, Dead };
BotState StateOf(const Controller& bot, bool hasTarget);
// A chasing bot's choice: within its holder's reach it stops and starts an action (true), else it
// moves on (false) and the caller says where to.
bool StopToAttack(ActionHolderSO* holder, MovementComponent* movement, float distance);
// Freezes or frees a bot with the movement that drives it, so a carried body does not walk off.
void SetFrozen(Controller& bot, MovementComponent* movement, bool frozen);

// Every spawned character's brain: once the player is ready it picks the nearest living entity
// of another team, walks to it and lets its action holder attack once in reach. The attack
// plays through the animator, whose events land here to deal the damage.
class BotController : public Controller {
public:
    static constexpr float SEARCH_RADIUS = 1000000;
    static constexpr float OUT_OF_REACH = 10000;
    static constexpr float EYE_HEIGHT = 1;
    static constexpr float ATTACK_FADE = 0.05f;
    static constexpr float REACH_SLACK = 0.01f;
    static constexpr size_t PROBE_CAPACITY = 64;  // a dense crowd's colliders in reach, so probing allocates nothing

    eng::Ref<MovementComponent> movement;
    eng::Ref<BotAnimControl> animationController;
    eng::Quaternion targetQuaternion;
    eng::Ref<Entity> target;
    InputData inputData;
    float timeUpdateTarget = 2;
    float updateTargetTimer = 0;
    eng::Ref<eng::Collider> bounding;
    std::vector<eng::Collider*> cols;  // the distance probe's, reused
    eng::Ref<SoundHandler> soundHandler;

    bool IsAttacking() const { return isAttacking_; }
    BotState State() const;

    void Awake() override;
    void SetUp() override;
    void OnDead() override;
    void Dead() override;
    void Freeze() override;
    void UnFreeze() override;
    void BatchUpdate(float deltaTime) override;

    virtual void ActionToTarget();
    virtual void LookTarget();
    virtual void OnAttack();
    virtual void OnAttack(std::string_view animName);
    virtual void Special();
    virtual void AnimationSpecial();
    virtual void AnimationSpecialStart();
    virtual void AnimationSpecialEnded();
    virtual void AnimationAttack();
    virtual void AnimationAttackStart();
    virtual void EndAttack();
    virtual void AnimationEndedAttack();
    virtual void AnimationMechanic();
    virtual void AnimationMove();

    // Plays one of the bot's clips from where it stands, if it wins one of the bots' voices.
    void PlayVoice(eng::AudioClip* clip);
    const Monet::CharacterData* Data() const;

    float GetDistanceTarget();
    bool IsTargetInRange();
    bool CanSearch();

    // Whether the bots may look for targets: the player has fired a loud shot since its set-up.
    static bool PlayerReady();
    // The nearest living entity of another team than `own` around `from` (None never); null when
    // there is none.
    static Entity* FindNearestEnemy(const Entity& own, eng::Vector3 from);

protected:
    float MinRange() const;
    void CrossFadeOverlay(std::string_view state);

    bool isAttacking_ = false;

private:
    void ClearTarget();
};

}  // namespace Orvan::Kel::FPS
