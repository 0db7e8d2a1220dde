/*
 * Swings a chase camera round a motorbike. LateUpdate reads the touches, picks the direction of
 * travel, eases the stored forward towards it, adds the tilt and the finger orbit, and turns the
 * rig. The camera hangs on a pivot at a set local offset, so turning the rig carries it round.
 * Occlusion comes last because it needs the pivot's final world position. Without a target nothing
 * moves.
 */
#include "game/vehicles/MBCCamera.h"

#include <cmath>

#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/EventSystem.h"
#include "game/vehicles/MotorBikeController.h"

namespace Orvan::Kel::FPS {

using eng::Mathf::Clamp01;
using eng::Quaternion;
using eng::Vector3;

void MBCCamera::Awake() {
    if (!cameraTransform && cameraPivotTransform && cameraPivotTransform->childCount() > 0)
        cameraTransform = cameraPivotTransform->GetChild(0);
    SetCameraPosition(side, height, distance);
}

void MBCCamera::Start() {
    if (!target) SetTarget(eng::FindObjectOfType<MotorBikeController>());
}

void MBCCamera::SetTarget(MotorBikeController* bike) {
    target = bike;
    // Both directions start at the bike's heading, so the view does not swing over from an earlier
    // target's.
    if (bike) targetForward = currentForward = bike->transform().forward();
}

void MBCCamera::SetCameraPosition(float s, float h, float d) {
    side = s;
    height = h;
    distance = d;
    if (eng::Transform* pivot = cameraPivotTransform.get()) {
        // The offset negated points from the pivot back to the rig. A zero offset has no
        // direction, so the pivot then stays unturned.
        const Vector3 back{-s, -h, d};
        pivot->SetLocalPositionAndRotation({s, h, -d}, back.sqrMagnitude() > 0 ? Quaternion::LookRotation(back) : Quaternion::identity);
    }
}

MBCCamera::Finger* MBCCamera::FindFinger(int id) {
    for (Finger& finger : fingers_)
        if (finger.down && finger.id == id) return &finger;
    return nullptr;
}

bool MBCCamera::HasFingers() const {
    for (const Finger& finger : fingers_)
        if (finger.down) return true;
    return false;
}

// A cancelled touch is forgotten like an ended one, so the view still comes back behind the bike.
void MBCCamera::ReadTouches(float dt) {
    const eng::EventSystem* events = eng::EventSystem::current();
    for (int i = 0; i < eng::Input::touchCount(); ++i) {
        const eng::Touch touch = eng::Input::GetTouch(i);
        Finger* finger = FindFinger(touch.fingerId);
        switch (touch.phase) {
        case eng::TouchPhase::Began:
            // A touch that begins on a control gets no slot, so its later moves find no finger and
            // leave the view alone.
            if (events && events->IsPointerOverControl(touch.fingerId)) break;
            // A known finger id restarts in its own slot; with every slot taken the touch is
            // ignored.
            if (!finger)
                for (Finger& free : fingers_)
                    if (!free.down) {
                        finger = &free;
                        break;
                    }
            if (finger) *finger = {touch.fingerId, true, touch.position};
            break;
        case eng::TouchPhase::Moved:
            if (!finger) break;
            // A drag of 20 units in a 0.02 s frame turns the view by 0.02 * 20 * 10 = 4 degrees,
            // within the pitch range.
            addedLookPitch = pitchRange.Clamp(addedLookPitch - dt * (touch.position.y - finger->point.y) * 10);
            addedLookYaw += dt * (touch.position.x - finger->point.x) * 10;
            finger->point = touch.position;
            break;
        case eng::TouchPhase::Ended:
        case eng::TouchPhase::Canceled:
            if (finger) finger->down = false;
            break;
        case eng::TouchPhase::Stationary: break;
        }
    }
}

void MBCCamera::LateUpdate() {
    const MotorBikeController* bike = target.get();
    if (!bike) return;
    const float dt = eng::Time::deltaTime();
    ReadTouches(dt);
    const eng::Transform& bikeTransform = bike->transform();
    const eng::Rigidbody* body = bike->targetRigidbody.get();

    const float v = bike->speed / 3.6f;
    const Vector3 motion = body ? body->velocity() : Vector3::zero;
    // The velocity gives a steady direction only once the bike moves; at 2 m/s or less its own
    // forward is used.
    targetForward = v > 2 && motion.sqrMagnitude() > 0 ? motion.normalized() : bikeTransform.forward();

    const float b = (v - 3) / 92;
    // The exponential makes the easing independent of frame rate. With a damping of 3 and a 0.02 s
    // frame, k is about 0.06 up to 3 m/s and about 0.16 from 95 m/s, where the damping is tripled.
    const float k = 1 - std::exp(-dt * rotationDamping * (b < 0 ? 1 : 1 + 2 * std::min(b, 1.0f)));
    const float kc = Clamp01(k);
    if (!HasFingers()) {
        // Here kc is a step in degrees, so the orbit unwinds by at most one degree a frame, and
        // only with no finger down.
        addedLookPitch = eng::Mathf::MoveTowardsAngle(addedLookPitch, 0, kc);
        addedLookYaw = eng::Mathf::MoveTowardsAngle(addedLookYaw, 0, kc);
        // Read before y is clamped below, which would hide a climb. Both directions add tilt, a
        // climb three times as much: at 40 m/s with y at 0.1 the tilt is 15 * (0.5 + 0.3) = 12
        // degrees.
        const float slope = targetForward.y > 0 ? 3 * targetForward.y : -targetForward.y;
        const float tilt = maxTargetSpeedLookPitch * (0.5f * Clamp01((v - 5) / 35) + slope);
        speedLookPitch = eng::Mathf::Lerp(speedLookPitch, tilt, Clamp01(5 * dt));
        targetSpeedLookPitch = tilt;
    }

    // Heading is turned on the flat, apart from height. A direction with no flat part cannot be
    // turned from or to, so the target's is taken as it is.
    const Vector3 flatFrom{currentForward.x, 0, currentForward.z}, flatTo{targetForward.x, 0, targetForward.z};
    const Vector3 flat = flatFrom.sqrMagnitude() > 1e-10f && flatTo.sqrMagnitude() > 1e-10f
                             ? Vector3::Slerp(flatFrom, flatTo, k)
                             : flatTo;
    targetForward.y = eng::Mathf::Clamp(targetForward.y, -0.75f, -0.0001f);
    const float y = eng::Mathf::Lerp(currentForward.y, targetForward.y, kc);
    const Vector3 joined{flat.x, y, flat.z};
    currentForward = joined.magnitude() > 1e-5f ? joined.normalized() : Vector3::zero;

    const Vector3 pitchAxis = Vector3::Cross(currentForward, Vector3::up);
    const Vector3 pitched = pitchAxis.sqrMagnitude() > 1e-10f
                                ? Quaternion::AngleAxis(speedLookPitch - addedLookPitch, pitchAxis) * currentForward
                                : currentForward;
    const Vector3 view = Quaternion::AngleAxis(addedLookYaw, Vector3::up) * pitched;
    eng::Transform& rig = transform();
    rig.SetPosition(bikeTransform.position());
    if (view.sqrMagnitude() > 1e-10f) rig.SetRotation(Quaternion::LookRotation(view, Vector3::up));
    if (useOcclusion) Occlude(bikeTransform.position());
}

// Back to the set position first, so a view that was blocked opens out again once clear.
void MBCCamera::Occlude(Vector3 from) {
    eng::Transform* pivot = cameraPivotTransform.get();
    if (!pivot) return;
    pivot->SetLocalPosition({side, height, -distance});
    eng::RaycastHit hit;
    if (!eng::Physics::Linecast(from, pivot->position(), hit, occlusionLayerMask, eng::QueryTriggerInteraction::Ignore)) return;
    const eng::Collider* collider = hit.collider;
    // The line starts at the bike, so its own colliders must not count as something in the way.
    if (!collider || collider->isTrigger() || collider->transform().IsChildOf(target->transform())) return;
    pivot->SetPosition(hit.point + hit.normal * 0.2f);
}

}  // namespace Orvan::Kel::FPS
