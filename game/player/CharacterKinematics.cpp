/*
 * Bends two-bone arm chains so that the hands reach their targets after the animation has posed
 * them. Update copies the two hand alphas from the animator, and LateUpdate multiplies them into
 * the arm weights and runs SolveArm for each side. SolveArm blends the wanted hand pose by those
 * weights and passes it to Solve, which works on world positions and turns elbow, shoulder and
 * hand in that order.
 */
#include "game/player/CharacterKinematics.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/characters/AnimHash.h"

namespace Orvan::Kel::FPS {

using eng::Quaternion;
using eng::Vector3;

void CharacterKinematics::Update() {
    const eng::Animator* animator = characterAnimator.get();
    if (!animator) return;
    alphaLeft = animator->GetFloat(AnimHash::AlphaIKHandLeft);
    alphaRight = animator->GetFloat(AnimHash::AlphaIKHandRight);
}

void CharacterKinematics::LateUpdate() {
    if (!characterAnimator) return;
    SolveArm(armLeftHierarchy, armLeftTarget.get(), armLeftWeightPosition * alphaLeft, armLeftWeightRotation * alphaLeft);
    SolveArm(armRightHierarchy, armRightTarget.get(), armRightWeightPosition * alphaRight, armRightWeightRotation * alphaRight);
}

// Law of cosines: sides 5, 3, 4 give acos(0), a right angle. The clamp keeps acos defined when
// rounding or impossible lengths push the cosine past 1; b and c must not be zero.
float CharacterKinematics::TriangleAngle(float a, float b, float c) {
    return std::acos(eng::Mathf::Clamp((b * b + c * c - a * a) / (2 * b * c), -1.0f, 1.0f));
}

void CharacterKinematics::SolveArm(eng::Ref<eng::Transform> (&chain)[3], const eng::Transform* target, float wp, float wr) const {
    eng::Transform* root = chain[0].get();
    eng::Transform* middle = chain[1].get();
    eng::Transform* end = chain[2].get();
    if (!root || !middle || !end || !target) return;
    wp = eng::Mathf::Clamp01(wp);
    wr = eng::Mathf::Clamp01(wr);
    if (wp <= 0 && wr <= 0) return;
    const Vector3 positionOffset = maintainTargetPositionOffset ? end->position() - target->position() : Vector3::zero;
    const Quaternion rotationOffset =
        maintainTargetRotationOffset ? Quaternion::Inverse(target->rotation()) * end->rotation() : Quaternion::identity;
    const Vector3 wanted = end->position() + (target->position() + positionOffset - end->position()) * wp;
    const Quaternion wantedRotation = Quaternion::Slerp(end->rotation(), target->rotation() * rotationOffset, wr);
    const Vector3 bend = hint ? (hint->position() - middle->position()) * weightHint : Vector3::zero;
    // The weights are already in the wanted pose, so Solve gets 1 for both; passing wp and wr
    // again would apply them twice.
    Solve(*root, *middle, *end, wanted, wantedRotation, 1, 1, bend);
}

// The usual analytic solve: first the elbow angle that makes the root-to-hand distance right,
// then one turn of the root that points the hand at the target.
void CharacterKinematics::Solve(eng::Transform& root, eng::Transform& middle, eng::Transform& end, Vector3 targetPosition,
                                Quaternion targetRotation, float weightPosition, float weightRotation, Vector3 bendHint) {
    const Vector3 a = root.position();
    const Vector3 b = middle.position();
    const Vector3 c = end.position();
    const Vector3 t = Vector3::Lerp(c, targetPosition, eng::Mathf::Clamp01(weightPosition));
    const float upper = (b - a).magnitude();
    const float lower = (c - b).magnitude();
    // A bone of almost no length has no direction and would put a zero in TriangleAngle's divisor,
    // so the arm keeps its animated pose.
    if (upper * upper < kSqrEpsilon || lower * lower < kSqrEpsilon) return;
    // Two bones of 0.3 reach at most 0.59994, so a target farther off leaves the arm just short of
    // straight.
    const float reach = eng::Mathf::Clamp((t - a).magnitude(), 1e-4f, (upper + lower) * 0.9999f);

    // The current bend sets the plane, so the elbow keeps its side. A straight arm has no such
    // plane and falls back to the hint, then to world up, then to a fixed axis if the target lies
    // straight above or below.
    Vector3 axis = Vector3::Cross(c - a, b - a);
    if (axis.sqrMagnitude() < kSqrEpsilon) axis = Vector3::Cross(t - a, bendHint);
    if (axis.sqrMagnitude() < kSqrEpsilon) axis = Vector3::Cross(t - a, Vector3::up);
    if (axis.sqrMagnitude() < kSqrEpsilon) axis = Vector3::right;
    axis = axis.normalized();

    const auto angleBetween = [](Vector3 u, Vector3 v) {
        return std::acos(eng::Mathf::Clamp(Vector3::Dot(u.normalized(), v.normalized()), -1.0f, 1.0f));
    };
    // Both present angles are measured before any joint turns, since turning the elbow moves the
    // hand.
    const float rootNow = angleBetween(c - a, b - a);
    const float middleNow = angleBetween(a - b, c - b);
    const float rootWanted = TriangleAngle(lower, upper, reach);
    const float middleWanted = TriangleAngle(reach, upper, lower);
    constexpr float DEG = eng::Mathf::Rad2Deg;
    middle.SetRotation(Quaternion::AngleAxis((middleWanted - middleNow) * DEG, axis) * middle.rotation());
    root.SetRotation(Quaternion::AngleAxis((rootWanted - rootNow) * DEG, axis) * root.rotation());

    // The hand is read again because the two turns above have moved it.
    const Vector3 toHand = end.position() - a;
    const Vector3 toTarget = t - a;
    Vector3 swing = Vector3::Cross(toHand, toTarget);
    if (swing.sqrMagnitude() > kSqrEpsilon)
        root.SetRotation(Quaternion::AngleAxis(angleBetween(toHand, toTarget) * DEG, swing.normalized()) * root.rotation());
    end.SetRotation(Quaternion::Slerp(end.rotation(), targetRotation, weightRotation));
}

}  // namespace Orvan::Kel::FPS
