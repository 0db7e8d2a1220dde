/*
 * Moves an upright capsule by sweeping it through the Bullet world. Move brings the world up to
 * date, pushes the capsule out of overlaps, then has Slide sweep up, sideways and down, gathering
 * position, flags and hits in a Pass. A grounded walk that met a side is tried again in a second
 * Pass from a raised start, and one of the two is chosen. Its result is written to the transform,
 * velocity and flags before Deliver calls the handlers.
 */
#include "engine/physics/CharacterController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletWorld.h"

namespace eng {

using detail::BulletWorld;

namespace {

constexpr int SLIDE_ITERATIONS = 4;
constexpr float EPSILON = 1e-5f;

Vector3 Horizontal(Vector3 v) { return {v.x, 0, v.z}; }

}  // namespace

// Sorts a touch by its height on the capsule: at or below the lower cap's centre it may be ground,
// at or above the upper one a ceiling, otherwise a side. With the centre at y 1 and a halfSegment
// of 0.5, ground must touch at y 0.5 or lower. The default 45 degree limit needs normal.y of about
// 0.707, less EPSILON so that a slope exactly at the limit still passes.
uint32_t CharacterController::Classify(Vector3 centre, Vector3 point, Vector3 normal, bool landing) const {
    const detail::ColliderState& state = *BulletWorld::StateOf(*this);
    const float halfSegment = state.world.halfSegment;
    const float walkable = std::cos(slopeLimit_ * 3.14159265f / 180.0f) - EPSILON;
    if (point.y <= centre.y - halfSegment + EPSILON) {
        if (normal.y >= walkable) return COLLISION_FLAGS_BELOW;
        // Landing on an edge gives a slanted normal: probe the surface just past the contact.
        // Walking into an edge never counts as ground, or the slide would ramp up any ledge.
        const Vector3 into = Vector3(-normal.x, 0, -normal.z).normalized() * 0.01f;
        RaycastHit probe;
        // The ray starts 0.05 above the contact and is 0.1 long, so it finds a surface at most
        // 0.05 below the contact height.
        if (landing && normal.y > 0 &&
            state.owner->Raycast(point + into + Vector3(0, 0.05f, 0), Vector3::down, 0.1f,
                                           LayerMask::Everything(), false, probe, nullptr, &state) &&
            probe.normal.y >= walkable)
            return COLLISION_FLAGS_BELOW;
    }
    if (point.y >= centre.y + halfSegment - EPSILON && normal.y < 0) return COLLISION_FLAGS_ABOVE;
    return COLLISION_FLAGS_SIDES;
}

void CharacterController::Record(Pass& pass, Collider* collider, Vector3 point, Vector3 normal, Vector3 direction,
                                 float length) const {
    // The first touch of a collider in a pass wins; later ones leave its point, normal and length
    // as they were.
    for (const PendingHit& hit : pass.hits)
        if (hit.collider.get() == collider) return;
    pass.hits.push_back({collider, point, normal, direction, length});
}

// Collide and slide: sweep, stop a skin width short, then carry on along the surface.
void CharacterController::Slide(Pass& pass, Vector3 motion, bool vertical) {
    // Dereferenced unchecked, so Slide and Classify may run only while the collider has a state;
    // Move returns early without one.
    detail::ColliderState& state = *BulletWorld::StateOf(*this);
    BulletWorld& world = *state.owner;
    const Vector3 intended = motion.normalized();
    Vector3 remaining = motion;
    for (int iteration = 0; iteration < SLIDE_ITERATIONS && remaining.sqrMagnitude() > EPSILON * EPSILON; ++iteration) {
        const float length = remaining.magnitude();
        const Vector3 direction = remaining / length;
        BulletWorld::SweepHit hit;
        if (!world.SweepCapsule(state, pass.position, remaining, skinWidth_, hit)) {
            pass.position += remaining;
            if (vertical) pass.landed = false;
            break;
        }
        // Vertically the skin is restored too: a landing closer than the skin backs off to it.
        const float travel = std::fmax(vertical ? -skinWidth_ : 0.0f, std::fmin(length, hit.distance - skinWidth_));
        // With length 1, a hit at 0.5 and a skin of 0.08, travel is 0.42. A hit at 0.03 gives
        // -0.05, which backs a vertical sweep off but is held at 0 for a horizontal one.
        pass.position += direction * travel;
        const uint32_t flag = Classify(pass.position, hit.point, hit.normal, vertical && direction.y < 0);
        pass.flags |= flag;
        Record(pass, hit.collider->collider, hit.point, hit.normal, direction, travel);
        if (vertical && direction.y < 0) {
            pass.landed = flag == COLLISION_FLAGS_BELOW;
            pass.groundHeight = hit.point.y;
        }
        Vector3 normal = hit.normal;
        if (!vertical && flag != COLLISION_FLAGS_BELOW) {
            // Too steep to walk (or a ceiling): block like a wall, never lift the character.
            normal = Horizontal(normal).normalized();
            // A purely vertical normal has no horizontal part left, so there is no wall direction
            // to slide along.
            if (normal == Vector3::zero) break;
        }
        if (vertical && flag == COLLISION_FLAGS_BELOW) break;  // standing: no sliding down gentle slopes
        remaining = direction * (length - travel);
        // Removes the part of the motion that runs into the surface. On a walkable ramp with
        // normal (-0.6, 0.8, 0), a remaining (1, 0, 0) becomes (0.64, 0.48, 0), which is how
        // walking climbs slopes.
        remaining -= normal * Vector3::Dot(remaining, normal);
        // In a corner the deflected motion can turn against the requested one; stopping here keeps
        // the capsule from being sent backwards.
        if (Vector3::Dot(remaining, intended) <= 0) break;
    }
}

uint32_t CharacterController::Move(Vector3 motion) {
    if (!std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z)) {
        Log::Warning("CharacterController '", name(), "': Move(", motion.x, ", ", motion.y, ", ", motion.z,
                     ") is not a finite motion; ignored.");
        // Carries on with no motion instead of returning, so overlaps are still resolved and the
        // flags are still replaced.
        motion = Vector3::zero;
    }
    detail::ColliderState* state = BulletWorld::StateOf(*this);
    Transform& t = transform();
    if (!state) {
        t.SetPosition(t.position() + motion);
        return collisionFlags_ = COLLISION_FLAGS_NONE;
    }
    BulletWorld& world = *state->owner;
    world.SyncTransforms(false);  // the sweeps see what moved this frame
    const detail::Pose current{t.position(), t.rotation()};
    if (!(current == state->transformPose)) world.MoveStandalone(*state, current);  // picks up a teleport
    const Vector3 startPosition = t.position();
    // Taken after the teleport check, so it matches the current pose, and before Depenetrate, so
    // any push-out stays in the final position and in velocity_.
    const Vector3 offset = state->world.pose.position - startPosition;  // transform to capsule centre
    // Reads the previous Move's flags, so it must come before they are overwritten. Flags come
    // only from sweeps that hit, so a Move without downward motion can end ungrounded even while
    // standing.
    const bool wasGrounded = isGrounded();

    Vector3 start = world.Depenetrate(*state, state->world.pose.position);
    const Vector3 horizontal = Horizontal(motion);
    const float up = std::fmax(motion.y, 0.0f), down = std::fmax(-motion.y, 0.0f);

    flat_.hits.clear();
    flat_.flags = 0;
    flat_.landed = false;
    flat_.position = start;
    if (up > 0) Slide(flat_, {0, up, 0}, true);
    const Vector3 afterRise = flat_.position;
    Slide(flat_, horizontal, false);
    if (down > 0) Slide(flat_, {0, -down, 0}, true);

    Pass* chosen = &flat_;
    if ((flat_.flags & COLLISION_FLAGS_SIDES) && wasGrounded && stepOffset_ > 0 && horizontal.sqrMagnitude() > 0) {
        // Blocked while walking: try again lifted by the step offset, then settle back down.
        stepped_.hits.clear();
        stepped_.flags = 0;
        stepped_.landed = false;
        stepped_.position = afterRise;
        Slide(stepped_, {0, stepOffset_, 0}, true);
        const float lift = stepped_.position.y - afterRise.y;
        stepped_.flags &= ~COLLISION_FLAGS_ABOVE;
        Slide(stepped_, horizontal, false);
        // Undoes only the lift actually gained, which a low ceiling may have cut short, plus the
        // requested fall: a lift of 0.3 and a down of 0.1 sweep 0.4.
        Slide(stepped_, {0, -(lift + down), 0}, true);
        const float progressFlat = Horizontal(flat_.position - start).magnitude();
        const float progressStep = Horizontal(stepped_.position - start).magnitude();
        // Height of the surface the capsule would rest on at the start. A centre at 1.08 with
        // halfSegment 0.5, radius 0.5 and skin 0.08 gives 0, so landing at 0.25 is a climb of 0.25
        // and fits a stepOffset of 0.3.
        const float floor = start.y - state->world.halfSegment - state->world.radius - skinWidth_;
        const float climbed = stepped_.groundHeight - floor;
        // The step counts only if it ends on walkable ground, is low enough and gains over a
        // millimetre of horizontal progress; otherwise the flat result stands.
        if (stepped_.landed && climbed <= stepOffset_ + EPSILON && progressStep > progressFlat + 1e-3f) chosen = &stepped_;
    }

    const Vector3 finalPosition = chosen->position - offset;
    t.SetPosition(finalPosition);
    world.MoveStandalone(*state, {t.position(), t.rotation()});
    t.hasChanged = false;
    const float dt = Time::deltaTime();
    velocity_ = dt > 0 ? (t.position() - startPosition) / dt : Vector3::zero;
    collisionFlags_ = chosen->flags;
    // Runs last so that handlers see the finished position, velocity and flags. A handler that
    // calls Move replaces collisionFlags_, and the outer call then returns the newer value.
    Deliver(chosen->hits);
    return collisionFlags_;
}

void CharacterController::Deliver(const std::vector<PendingHit>& hits) {
    // By index: a handler may Move again and refill the list.
    for (size_t index = 0; index < hits.size(); ++index) {
        // Copied because a nested Move clears the list this element lives in.
        const PendingHit pending = hits[index];
        Collider* other = pending.collider.get();
        // Checked for each hit, since an earlier handler may have disabled this controller.
        if (!other || !isActiveAndEnabled()) continue;
        ControllerColliderHit hit;
        hit.controller = this;
        hit.collider = other;
        hit.rigidbody = other->attachedRigidbody();
        hit.gameObject = &other->gameObject();
        hit.transform = hit.rigidbody ? &hit.rigidbody->transform() : &other->transform();
        hit.point = pending.point;
        hit.normal = pending.normal;
        hit.moveDirection = pending.direction;
        hit.moveLength = pending.length;
        const auto& components = gameObject().components();
        for (size_t i = 0; i < components.size(); ++i) {
            Component* component = components[i].get();
            if (auto* handler = dynamic_cast<ControllerHitHandler*>(component); handler && component->isActiveAndEnabled())
                handler->OnControllerColliderHit(hit);
        }
    }
}

}  // namespace eng
