#include "game/world/SpikeTrap.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/Entity.h"
#include "game/core/GameUtility.h"
#include "game/player/MovementComponent.h"

namespace Orvan::Kel::FPS {

std::string SpikeTrap::Problem(const std::vector<eng::Vector3>& points, const std::vector<float>& speeds) {
    if (points.empty()) return "a spike block needs at least one point";
    if (speeds.size() < points.size())
        return "a spike block needs a speed for each of its " + std::to_string(points.size()) + " points, not " +
               std::to_string(speeds.size());
    return {};
}

void SpikeTrap::Apply(eng::GameObject& target) {
    if (Throwing(target)) return;
    MovementComponent* movement = target.GetComponent<MovementComponent>();
    if (movement) {
        if (Entity* entity = target.GetComponent<Entity>()) entity->GetDmg(dmg, nullptr);
        thrown_.push_back({&target, eng::Time::time() + THROW_TIME});
    }
    Push(target);
}

bool SpikeTrap::Throwing(const eng::GameObject& target) const {
    for (const Thrown& thrown : thrown_)
        if (thrown.target.get() == &target) return true;
    return false;
}

void SpikeTrap::Push(eng::GameObject& target) const {
    const eng::Vector3 away = target.transform().position() - transform().position();
    if (MovementComponent* movement = target.GetComponent<MovementComponent>())
        movement->AddForce(away, force);
    else if (eng::Rigidbody* body = target.GetComponent<eng::Rigidbody>())
        body->AddForce(away * force * 100);
}

// A character's movement takes a push as a speed change over one frame, which its own steering
// wins back at once; pushed on every frame of the throw, it is thrown clear.
void SpikeTrap::PushThrown() {
    const float now = eng::Time::time();
    for (size_t i = thrown_.size(); i-- > 0;) {
        eng::GameObject* target = thrown_[i].target.get();
        if (!target || !target->activeInHierarchy() || now >= thrown_[i].until ||
            eng::Vector3::Distance(target->transform().position(), transform().position()) >= CLEAR_DISTANCE) {
            thrown_.erase(thrown_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        Push(*target);
    }
}

void SpikeTrap::Update() {
    PushThrown();
    eng::Transform* block = spikeTrans.get();
    // Refused at load; a block built in code with bad data stands still rather than read past the end.
    if (!block || !Problem(points, speeds).empty()) return;
    const eng::Vector3 target = points[static_cast<size_t>(pointIndex)];
    const eng::Vector3 offset = target - block->localPosition();
    if (offset.magnitude() >= 0.1f) {
        block->SetLocalPosition(block->localPosition() + offset * eng::Mathf::Clamp01(speeds[static_cast<size_t>(pointIndex)]));
        return;
    }
    if (timer > 0) {
        timer -= eng::Time::deltaTime();
        return;
    }
    timer = timeInterval;
    pointIndex = (pointIndex + 1) % static_cast<int>(points.size());
}

// The player's capsule has no body, so it is found by its tag; a body is hit through its object,
// and a tagged collider on a body is hit twice.
void SpikeTrap::OnTriggerEnter(eng::Collider& other) {
    if (other.gameObject().CompareTag(GameUtility::PLAYER)) Apply(other.gameObject());
    if (eng::Rigidbody* body = other.attachedRigidbody()) Apply(body->gameObject());
}

}  // namespace Orvan::Kel::FPS
