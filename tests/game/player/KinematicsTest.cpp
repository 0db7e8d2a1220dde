// The arms' two-bone solve on a bare chain: the hand reaches what is in reach, points at what is
// not, takes the target's rotation, and each weight blends from the animated pose.
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "game/player/CharacterKinematics.h"

using namespace eng;
using Orvan::Kel::FPS::CharacterKinematics;

namespace {

// Shoulder at (0, 1, 0), upper arm 0.3 and forearm 0.25 along +z, slightly bent as animated.
struct Arm {
    // Each joint is the parent of the next, so the order of these three members matters: a later
    // one uses the one before it.
    Transform& root = GameObject::Create("Shoulder").transform();
    Transform& middle = GameObject::Create("Elbow", &root).transform();
    Transform& end = GameObject::Create("Hand", &middle).transform();

    Arm() {
        root.SetPosition({0, 1, 0});
        middle.SetLocalPosition({0, 0, 0.3f});
        end.SetLocalPosition({0, 0, 0.25f});
        middle.SetLocalRotation(Quaternion::Euler(-15, 0, 0));
    }
    // wp weighs the hand's position and wr its rotation; left out, both are 1 and the target is
    // taken in full.
    void Solve(Vector3 target, Quaternion rotation, float wp = 1, float wr = 1) {
        CharacterKinematics::Solve(root, middle, end, target, rotation, wp, wr, Vector3::up);
    }
};

struct WithEngine {
    Engine engine;
};

// The order of the bases matters: the engine must exist before Arm creates its objects.
struct KinematicsTest : ::testing::Test, WithEngine, Arm {};

TEST_F(KinematicsTest, TheHandReachesEveryTargetInReachWithTheTargetsRotation) {
    const Quaternion grip = Quaternion::Euler(10, 40, -20);
    // The bones reach from 0.05 (0.3 - 0.25) to 0.55 (0.3 + 0.25) from the shoulder. These targets
    // lie about 0.42, 0.41, 0.37 and 0.15 away, and each solve starts from the pose the last one
    // left.
    for (Vector3 target : {Vector3{0.1f, 1.1f, 0.4f}, Vector3{-0.2f, 0.8f, 0.3f}, Vector3{0.3f, 1.2f, -0.1f},
                           Vector3{0, 1, 0.15f}}) {
        Solve(target, grip);
        EXPECT_LT((end.position() - target).magnitude(), 1e-3f) << target.x << " " << target.y << " " << target.z;
        EXPECT_LT(Quaternion::Angle(end.rotation(), grip), 0.1f);
        EXPECT_NEAR((middle.position() - root.position()).magnitude(), 0.3f, 1e-4f) << "bones keep their length";
        EXPECT_NEAR((end.position() - middle.position()).magnitude(), 0.25f, 1e-4f);
    }
}

TEST_F(KinematicsTest, AnOutOfReachTargetStraightensTheArmTowardItAndWeightsBlend) {
    const Vector3 far{0, 1, 2};
    Solve(far, Quaternion::identity);
    // The target is 2 away along z, so the arm ends at its full length, 0.3 + 0.25 = 0.55.
    EXPECT_NEAR(end.position().z, 1 + 0.55f - 1, 2e-3f) << "straight, as far as the arm goes";
    EXPECT_NEAR(end.position().y, 1, 2e-3f);

    // A second arm, still in its animated bend, since the solve above has straightened the first.
    Arm fresh;
    const Vector3 before = fresh.end.position();
    const Quaternion rotationBefore = fresh.end.rotation();
    fresh.Solve({0.2f, 1.1f, 0.3f}, Quaternion::Euler(0, 90, 0), 0, 0);
    EXPECT_LT((fresh.end.position() - before).magnitude(), 1e-4f) << "weight 0 leaves the animated pose";
    EXPECT_LT(Quaternion::Angle(fresh.end.rotation(), rotationBefore), 0.1f);
}

TEST(TriangleAngleTest, TheLawOfCosinesClampedForImpossibleSides) {
    // The angle lies opposite the first side. For 5, 3, 4 the cosine is (9 + 16 - 25) / 24 = 0, a
    // right angle; for 10, 1, 1 it would be -49, which is clamped to -1 and gives pi instead of
    // NaN.
    EXPECT_NEAR(CharacterKinematics::TriangleAngle(1, 1, 1), 3.14159265f / 3, 1e-5f);
    EXPECT_NEAR(CharacterKinematics::TriangleAngle(5, 3, 4), 3.14159265f / 2, 1e-5f);
    EXPECT_NEAR(CharacterKinematics::TriangleAngle(10, 1, 1), 3.14159265f, 1e-5f) << "longer than both: flat";
}

}  // namespace
