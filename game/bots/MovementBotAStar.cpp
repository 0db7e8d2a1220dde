#include "game/bots/MovementBotAStar.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSystem.h"
#include "engine/nav/PathSeeker.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"
#include "game/bots/BotController.h"
#include "game/bots/PathPenalties.h"
#include "game/characters/Entity.h"
#include "game/world/PortalTransition.h"

namespace Orvan::Kel::FPS {

void MovementBotAStar::Awake() {
    if (!ai) ai = GetComponent<eng::NavAgent>();
    if (!seeker) seeker = GetComponent<eng::PathSeeker>();
    body_ = GetComponent<eng::Rigidbody>();
    eng::NavAgent* agent = ai.get();
    if (agent)
        if (const auto* capsule = GetComponent<eng::CapsuleCollider>()) agent->height = capsule->height();
    movementState_ = MovementState::Idle;
    poseState_ = PoseState::Standing;
    // Without an entity or its data the agent keeps the speed it already has.
    if (agent)
        if (const Entity* entity = GetComponent<Entity>(); entity && entity->data) agent->maxSpeed = entity->data->speed;
}

// A bot back from its pool starts with no search running and refreshes at once.
void MovementBotAStar::OnEnable() {
    // A search cut short by deactivation would otherwise leave isFinding set and hold off the
    // first MoveTarget.
    isFinding = false;
    pathsLeft_ = 0;
    timerRefresh = 0;
    if (eng::NavAgent* agent = ai.get()) {
        if (const Entity* entity = GetComponent<Entity>(); entity && entity->data) agent->maxSpeed = entity->data->speed;
        agent->ResetPath();
    }
}

bool MovementBotAStar::CanRefresh() {
    const float now = eng::Time::time();
    if (now < timerRefresh) return false;
    // The first wait after a spawn is cut short at random, so a crowd spawned together does not
    // search together: from then on each bot keeps a phase of its own.
    timerRefresh = now + (timerRefresh == 0 ? eng::Random::Range(0.0f, timeRefresh) : timeRefresh);
    return true;
}

void MovementBotAStar::MoveTarget(eng::Vector3 target) {
    if (!CanRefresh() || isFinding) return;
    eng::NavAgent* agent = ai.get();
    if (!agent) return;
    // A way through a portal is neither spread nor penalised for the next bots, and the crowd's
    // penalties are lifted from it: off its opening it is no way at all.
    eng::Vector3 before, after;
    if (Portal::PortalTransition::Route(transform().position(), target, before, after)) {
        ClearPenalties(before, after);
        agent->SetDestination(after);
        return;
    }
    // Spread round the target, so a crowd does not queue for one point.
    const eng::Vector3 offset = eng::Random::onUnitSphere();
    agent->SetDestination({target.x + offset.x, target.y, target.z + offset.z});
    if (agent->hasPath()) FindAlternativePaths(transform().position(), agent->destination(), ALTERNATIVE_PATHS);
}

void MovementBotAStar::FindAlternativePaths(eng::Vector3 start, eng::Vector3 end, int numberOfPaths) {
    isFinding = true;
    findStart_ = start;
    findEnd_ = end;
    pathsLeft_ = numberOfPaths;
    // Due at once, so the first path is requested within this call and the others wait for
    // UpdateMovement.
    nextPathAt_ = eng::Time::time();
    StepAlternativePaths();
}

// One search of the bot's waits at a time: with the navigation system's budget spent, a crowd's
// searches queue up, and asking on would grow the queue without end.
void MovementBotAStar::StepAlternativePaths() {
    if (!isFinding || eng::Time::time() < nextPathAt_) return;
    eng::PathSeeker* search = seeker.get();
    if (search && !search->IsDone()) return;
    if (pathsLeft_ == 0) {
        isFinding = false;
        return;
    }
    --pathsLeft_;
    nextPathAt_ = eng::Time::time() + PATH_INTERVAL;
    if (search)
        search->StartPath(findStart_, findEnd_, [this](const eng::NavPath& path) { AdjustPenaltyForPath(path); });
}

void MovementBotAStar::AdjustPenaltyForPath(const eng::NavPath& path) {
    if (path.error) return;
    const eng::NavSystem* nav = eng::NavSystem::Find();
    eng::NavMesh* mesh = nav ? nav->mesh() : nullptr;
    if (!mesh) return;
    // Penalties add up: a node on all three paths of one search gains 30000, less what fades in
    // between.
    for (eng::NavNode node : path.nodes) mesh->AddPenalty(node, PathPenalties::PER_PATH);
}

void MovementBotAStar::ClearPenalties(eng::Vector3 from, eng::Vector3 to) {
    const eng::NavSystem* nav = eng::NavSystem::Find();
    eng::NavMesh* mesh = nav ? nav->mesh() : nullptr;
    if (!mesh) return;
    constexpr int SAMPLES = 8;
    for (int i = 0; i <= SAMPLES; ++i) {
        eng::Vector3 nearest;
        eng::NavNode node;
        if (mesh->SamplePosition(eng::Vector3::Lerp(from, to, static_cast<float>(i) / SAMPLES), 1, nearest, &node))
            mesh->SetPenalty(node, 0);
    }
}

void MovementBotAStar::UpdateGrounded() {
    if (const eng::NavAgent* agent = ai.get()) velocity = agent->desiredVelocity();
}

// The agent moves the body; the frame's turn steps the path routine and fades the penalties.
void MovementBotAStar::UpdateMovement() {
    StepAlternativePaths();
    if (const eng::NavSystem* nav = eng::NavSystem::Find())
        if (eng::NavMesh* mesh = nav->mesh()) PathPenalties::Fade(*mesh, eng::Time::time());
}

float MovementBotAStar::AgentSpeed() const {
    const eng::NavAgent* agent = ai.get();
    return agent ? agent->velocity().magnitude() : 0;
}

bool MovementBotAStar::Sprint(bool) {
    // The button is ignored and the agent's real speed decides. At 0.03 the state is Idle, though
    // IsMoving still returns true because its limit is 0.
    const bool moving = AgentSpeed() > 0.05f;
    movementState_ = moving ? MovementState::Sprinting : MovementState::Idle;
    return moving;
}

bool MovementBotAStar::IsMoving() const { return AgentSpeed() > 0; }

void MovementBotAStar::StopImmediately() {
    MovementComponent::StopImmediately();
    if (eng::NavAgent* agent = ai.get()) agent->isStopped = true;
    // The body takes whatever `velocity` holds after the base class's stop, so that call has to
    // come first.
    if (eng::Rigidbody* body = body_.get()) body->SetVelocity(velocity);
}

void MovementBotAStar::ContinueMoving() {
    if (eng::NavAgent* agent = ai.get()) agent->isStopped = false;
}

void MovementBotAStar::Freeze() {
    velocity = eng::Vector3::zero;
    if (eng::NavAgent* agent = ai.get()) {
        agent->isStopped = true;
        agent->canMove = false;
    }
    if (eng::Rigidbody* body = body_.get()) {
        body->SetUseGravity(false);
        // Clears just the rotation bits, leaving other constraints alone, so physics can turn the
        // body while it is frozen.
        body->SetConstraints(body->constraints() & ~eng::FREEZE_ROTATION);
    }
}

void MovementBotAStar::UnFreeze() {
    if (eng::NavAgent* agent = ai.get()) {
        // Also lifts a stop made earlier by StopImmediately, as both use the same flag.
        agent->isStopped = false;
        agent->canMove = true;
    }
    if (eng::Rigidbody* body = body_.get()) {
        body->SetUseGravity(true);
        // Locks rotation again whether or not it was locked before Freeze.
        body->SetConstraints(body->constraints() | eng::FREEZE_ROTATION);
    }
}

// The path and the agent's pace belong to where it was: the agent keeps its speed along the new
// way, the facing the bot eases toward turns too, and the next chase step plans afresh from here.
void MovementBotAStar::Teleported(eng::Quaternion turn) {
    BotMovementBase::Teleported(turn);
    if (BotController* bot = GetComponent<BotController>()) bot->targetQuaternion = turn * bot->targetQuaternion;
    if (eng::NavAgent* agent = ai.get()) {
        agent->SetVelocity(turn * agent->velocity());
        agent->ResetPath();
    }
    timerRefresh = 0;
}

// A trap's push goes into the agent's speed as the player's movement takes it, a speed change of
// dir × force over the frame: as a force on the body the agent would undo it the next step.
void MovementBotAStar::AddForce(eng::Vector3 dir, float force) {
    if (eng::NavAgent* agent = ai.get())
        agent->Push(dir * force * eng::Time::deltaTime());
    else if (eng::Rigidbody* body = body_.get())
        body->AddForce(dir * force);
}

}  // namespace Orvan::Kel::FPS
