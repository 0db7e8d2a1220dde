#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace eng {
class Animator;
}

namespace Orvan::Kel::FPS {

// Puts each hand of the first-person arms on its grip of the held weapon, as much as the arms'
// animation asks through "Alpha IK Hand Left" and "Alpha IK Hand Right" (a reload lets the left
// hand go to fetch the magazine).
class CharacterKinematics : public eng::Component {
public:
    // After the animator has posed the arms and the held-weapon motions have moved the weapon.
    static constexpr int EXECUTION_ORDER = 1100;
    static constexpr float kSqrEpsilon = 1e-8f;

    eng::Ref<eng::Animator> characterAnimator;
    eng::Ref<eng::Transform> armLeftTarget;
    float armLeftWeightPosition = 1;
    float armLeftWeightRotation = 1;
    eng::Ref<eng::Transform> armLeftHierarchy[3];  // shoulder, elbow, hand
    eng::Ref<eng::Transform> armRightTarget;
    float armRightWeightPosition = 1;
    float armRightWeightRotation = 1;
    eng::Ref<eng::Transform> armRightHierarchy[3];
    eng::Ref<eng::Transform> hint;  // where the elbows bend towards when the arm is straight
    float weightHint = 0;
    bool maintainTargetPositionOffset = false;
    bool maintainTargetRotationOffset = false;
    float alphaLeft = 0;
    float alphaRight = 0;

    void Update() override;
    void LateUpdate() override;

    // Angle opposite side `a` of a triangle with sides a, b, c, in radians.
    static float TriangleAngle(float a, float b, float c);
    // Bends the middle joint and turns the root so the end reaches the target, blended by the
    // position weight, and turns the end toward the target rotation by the rotation weight.
    static void Solve(eng::Transform& root, eng::Transform& middle, eng::Transform& end, eng::Vector3 targetPosition,
                      eng::Quaternion targetRotation, float weightPosition, float weightRotation, eng::Vector3 bendHint);

private:
    void SolveArm(eng::Ref<eng::Transform> (&chain)[3], const eng::Transform* target, float wp, float wr) const;
};

}  // namespace Orvan::Kel::FPS
