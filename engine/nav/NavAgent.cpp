/*
 * Plans a path to a destination and moves the object along it with limited acceleration.
 * SetDestination and the timer in Update call SearchPath, which fills path_ and restarts at corner
 * 0. Move then asks Steer for a wanted velocity, eases velocity_ towards it and applies it to the
 * body or the transform. Update and FixedUpdate test DrivesBody in opposite senses, so one of them
 * does the moving.
 */
#include "engine/nav/NavAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

namespace {

constexpr float CORNER_RADIUS = 0.1f;

// Drops height, so distances to corners are measured along the ground.
Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

}  // namespace

void NavAgent::Awake() { body_ = GetComponent<Rigidbody>(); }

void NavAgent::Start() {
    if (!body_) body_ = GetComponent<Rigidbody>();  // a body added after the agent
}

bool NavAgent::DrivesBody() const {
    const Rigidbody* body = body_.get();
    return body && !body->isKinematic();
}

Vector3 NavAgent::Feet() const { return transform().position() - Vector3::up * baseOffset; }

void NavAgent::SetDestination(Vector3 destination) {
    // Setting a target again within 1 mm keeps the current path, so callers may do it each frame
    // without replanning.
    if (hasDestination_ && (destination - destination_).sqrMagnitude() < 1e-6f) return;
    destination_ = destination;
    hasDestination_ = true;
    SearchPath();
}

void NavAgent::ResetPath() {
    hasDestination_ = false;
    hasPath_ = false;
    reached_ = false;
    planWaiting_ = false;
    path_.Fail("no destination");
    remaining_ = 0;
}

void NavAgent::SearchPath() {
    if (!hasDestination_) return;
    sinceRepath_ = 0;
    NavSystem* system = NavSystem::Find();
    NavMesh* mesh = system ? system->mesh() : nullptr;
    // While there is no mesh, Update retries every frame instead of waiting for repathInterval.
    planWaiting_ = !mesh;
    if (!mesh) {
        hasPath_ = false;
        path_.Fail("no navigation mesh");
        return;
    }
    mesh->FindPath(Feet(), destination_, path_, std::max(snapDistance, height), true);
    hasPath_ = !path_.error;
    reached_ = false;
    corner_ = 0;
    remaining_ = hasPath_ ? path_.Length() : 0;
}

void NavAgent::Update() {
    sinceRepath_ += Time::deltaTime();
    if (hasDestination_ && (planWaiting_ || sinceRepath_ >= repathInterval)) SearchPath();
    if (!DrivesBody()) Move(Time::deltaTime());
}

void NavAgent::FixedUpdate() {
    if (DrivesBody()) Move(Time::fixedDeltaTime());
}

// The horizontal velocity that heads for the next corner, braking so as to stop at the end.
Vector3 NavAgent::Steer(Vector3 feet, float deltaTime) {
    if (!hasPath_ || reached_) return Vector3::zero;
    const std::vector<Vector3>& corners = path_.corners;
    // At least one full step wide, or a fast agent would jump over a corner and turn back: 3.5 m/s
    // over 0.1 s gives 0.35 m.
    const float cornerRadius = std::max(CORNER_RADIUS, maxSpeed * deltaTime);
    while (corner_ + 1 < corners.size() && Flat(corners[corner_] - feet).magnitude() <= cornerRadius) ++corner_;

    const Vector3 toCorner = Flat(corners[corner_] - feet);
    remaining_ = toCorner.magnitude();
    for (size_t i = corner_ + 1; i < corners.size(); ++i) remaining_ += Flat(corners[i] - corners[i - 1]).magnitude();
    if (corner_ + 1 == corners.size() && remaining_ <= stoppingDistance) {
        reached_ = true;
        return Vector3::zero;
    }
    // Speed from which the agent can still brake, v = sqrt(2ad). With the defaults and 0.5 m left
    // that is sqrt(16 * 0.45), about 2.7 m/s. Subtracting half the stopping distance keeps it
    // moving until it is inside the arrival range.
    const float brakingSpeed = std::sqrt(2 * acceleration * std::max(0.0f, remaining_ - stoppingDistance * 0.5f));
    return toCorner.normalized() * std::min(maxSpeed, brakingSpeed);
}

void NavAgent::Move(float deltaTime) {
    const Vector3 feet = Feet();
    desiredVelocity_ = Steer(feet, deltaTime);
    if (!canMove) {
        velocity_ = Vector3::zero;
        return;
    }
    const Vector3 target = isStopped ? Vector3::zero : desiredVelocity_;
    // Limits the change of velocity, so stopping and turning are gradual too.
    velocity_ = Vector3::MoveTowards(velocity_, target, acceleration * deltaTime);

    if (DrivesBody()) {
        Rigidbody& body = *body_;
        body.SetVelocity({velocity_.x, body.velocity().y, velocity_.z});
        return;
    }
    if (velocity_.sqrMagnitude() == 0) return;
    Vector3 next = feet + velocity_ * deltaTime;
    if (hasPath_) {  // follow the surface's height towards the corner ahead
        const Vector3 corner = path_.corners[corner_];
        const float ahead = Flat(corner - feet).magnitude();
        const float step = (velocity_ * deltaTime).magnitude();
        // Climbs in proportion to the ground covered: 0.5 m of 2 m towards a corner 1 m higher
        // rises 0.25 m. The comparison also rules out a zero divisor.
        next.y = ahead > step ? feet.y + (corner.y - feet.y) * (step / ahead) : corner.y;
    }
    transform().SetPosition(next + Vector3::up * baseOffset);
}

}  // namespace eng
