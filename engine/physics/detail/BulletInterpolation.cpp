// Bodies drawn between their last two steps: physics runs at 50 Hz under any frame rate.
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletWorld.h"

namespace eng::detail {

void BulletWorld::KeepStepPoses() {
    for (BodyState* body : bodies_) {
        body->previousStep = body->lastStep;
        body->lastStep = body->transformPose;
    }
}

void BulletWorld::PlaceForDrawing(float fraction) {
    drawn_.clear();
    // Every pose is read before any is moved: a body under another would read its parent's move.
    for (BodyState* body : bodies_) {
        Transform& t = *body->transform;
        body->drawn = {t.position(), t.rotation()};
        if (body->body->isStaticOrKinematicObject() || body->previousStep == body->lastStep) continue;
        if (!(body->drawn == body->transformPose)) {  // moved by the game since: drawn where it is
            body->previousStep = body->lastStep = body->drawn;
            continue;
        }
        const Pose pose{Vector3::Lerp(body->previousStep.position, body->lastStep.position, fraction),
                        Quaternion::Slerp(body->previousStep.rotation, body->lastStep.rotation, fraction)};
        drawn_.push_back({body, pose, t.localPosition(), t.localRotation(), t.hasChanged});
    }
    for (const Drawn& d : drawn_) {
        d.body->transform->SetPositionAndRotation(d.pose.position, d.pose.rotation);
        d.body->drawn = d.pose;
    }
}

// In reverse, so a body under another gets its own local pose back under its parent's.
void BulletWorld::RestoreDrawn() {
    for (auto it = drawn_.rbegin(); it != drawn_.rend(); ++it) {
        Transform& t = *it->body->transform;
        t.SetLocalPositionAndRotation(it->localPosition, it->localRotation);
        t.hasChanged = it->hasChanged;
    }
    drawn_.clear();
}

}  // namespace eng::detail
