/*
 * Checks 4x4 transforms: storage order, composing and decomposing position, rotation and scale,
 * inversion, projections and look-at poses. One fixed pose is shared by several tests, and matrix
 * results are compared with the same work done through vectors and quaternions. Vectors stand to
 * the right of the matrix, so in a product the rightmost factor acts first.
 */
#include <gtest/gtest.h>

#include "engine/math/Matrix4x4.h"
#include "tests/engine/math/Near.h"

using namespace eng;

namespace {

::testing::AssertionResult NearIdentity(const Matrix4x4& m) {
    // Stops at the first element more than 1e-4 off and names its row and column, so a failure
    // shows which part of the matrix is wrong.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            if (Mathf::Abs(m(row, col) - (row == col ? 1.0f : 0.0f)) > 1e-4f)
                return ::testing::AssertionFailure() << "element (" << row << ", " << col << ") is " << m(row, col);
    return ::testing::AssertionSuccess();
}

const Vector3 POSITION{1, -2, 3};
const Quaternion ROTATION = Quaternion::Euler(20, -35, 60);
// The scale differs per axis on purpose. A uniform scale commutes with rotation and would hide the
// two being applied in the wrong order.
const Vector3 SCALE{2, 0.5f, 3};

} // namespace

TEST(Matrix4x4, LayoutIsColumnMajor) {
    const Matrix4x4 t = Matrix4x4::Translate({7, 8, 9});
    // Element (row, col) is stored at m[col * 4 + row], so the translation in column 3 starts at
    // index 12.
    EXPECT_EQ(t.m[12], 7.0f);
    EXPECT_EQ(t.m[13], 8.0f);
    EXPECT_EQ(t.m[14], 9.0f);
    EXPECT_EQ(t(0, 3), 7.0f);
    EXPECT_TRUE(Near(t.GetPosition(), {7, 8, 9}));
    Matrix4x4 m;
    m.SetColumn(1, {1, 2, 3, 4});
    // Column 1 occupies m[4] to m[7], which puts its second component at m[5].
    EXPECT_EQ(m.m[5], 2.0f);
    EXPECT_EQ(m.GetRow(3).y, 4.0f);
    EXPECT_EQ(Matrix4x4::Transpose(m).GetColumn(3).y, 4.0f);
}

TEST(Matrix4x4, TRSMatchesScaleThenRotateThenTranslate) {
    const Matrix4x4 trs = Matrix4x4::TRS(POSITION, ROTATION, SCALE);
    for (Vector3 p : {Vector3::zero, Vector3::one, Vector3{-3, 0.25f, 8}}) {
        const Vector3 expected = POSITION + ROTATION * Vector3::Scale(SCALE, p);
        EXPECT_TRUE(Near(trs.MultiplyPoint3x4(p), expected));
        EXPECT_TRUE(Near(trs.MultiplyPoint(p), expected));
        // Directions are not moved by translation, so POSITION is absent from the expected value.
        EXPECT_TRUE(Near(trs.MultiplyVector(p), ROTATION * Vector3::Scale(SCALE, p)));
    }
    const Matrix4x4 composed = Matrix4x4::Translate(POSITION) * Matrix4x4::Rotate(ROTATION) * Matrix4x4::Scale(SCALE);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(composed.m[i], trs.m[i], 1e-5f) << i;
}

TEST(Matrix4x4, InverseTimesMatrixIsIdentity) {
    const Matrix4x4 trs = Matrix4x4::TRS(POSITION, ROTATION, SCALE);
    EXPECT_TRUE(NearIdentity(Matrix4x4::Inverse(trs) * trs));
    EXPECT_TRUE(NearIdentity(trs * trs.inverse()));
    const Matrix4x4 projection = Matrix4x4::Perspective(60, 1.5f, 0.3f, 100);
    // A projection's bottom row is not (0, 0, 0, 1), so a shortcut inverse meant for affine
    // matrices would fail here.
    EXPECT_TRUE(NearIdentity(projection.inverse() * projection));
    EXPECT_NEAR(Matrix4x4::Scale({2, 3, 4}).determinant(), 24.0f, 1e-5f);
    // Flattening y makes the determinant 0. No inverse exists, and the zero matrix is returned in
    // place of infinities.
    EXPECT_EQ(Matrix4x4::Inverse(Matrix4x4::Scale({1, 0, 1})), Matrix4x4::zero);
}

TEST(Matrix4x4, RotationAndScaleComeBackOut) {
    const Matrix4x4 trs = Matrix4x4::TRS(POSITION, ROTATION, SCALE);
    EXPECT_TRUE(Near(trs.lossyScale(), SCALE));
    EXPECT_TRUE(SameRotation(trs.rotation(), ROTATION));
    // Column lengths are positive and would give 2 for x. The mirroring shows only in the negative
    // determinant, and its sign has to be taken out of the x column before the rotation can be
    // read.
    const Matrix4x4 mirrored = Matrix4x4::TRS(POSITION, ROTATION, {-2, 1, 1});
    EXPECT_TRUE(Near(mirrored.lossyScale(), {-2, 1, 1}));
    EXPECT_TRUE(SameRotation(mirrored.rotation(), ROTATION));
}

TEST(Matrix4x4, PerspectiveLooksAlongPlusZIntoOpenGLClipSpace) {
    const float fov = 60, aspect = 2, zNear = 0.5f, zFar = 50;
    const Matrix4x4 p = Matrix4x4::Perspective(fov, aspect, zNear, zFar);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, zNear}).z, -1.0f, 1e-5f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, zFar}).z, 1.0f, 1e-4f);
    // At depth 10 the view reaches 10 * tan(30), about 5.77, upward and twice that sideways, so
    // this point is the top right corner and must map to (1, 1).
    const float halfHeight = 10 * Mathf::Tan(fov * 0.5f * Mathf::Deg2Rad);
    const Vector3 corner = p.MultiplyPoint({halfHeight * aspect, halfHeight, 10});
    EXPECT_NEAR(corner.x, 1.0f, 1e-4f);
    EXPECT_NEAR(corner.y, 1.0f, 1e-4f);
    // w has to be positive for points ahead on +z, or clipping would discard what is in front of
    // the camera.
    EXPECT_GT((p * Vector4{0, 0, 10, 1}).w, 0.0f);

    const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 2, 0.1f, 10);
    // Right edge, bottom edge and near plane map to 1, -1 and -1.
    EXPECT_TRUE(Near(o.MultiplyPoint({4, -2, 0.1f}), {1, -1, -1}));
    EXPECT_TRUE(Near(o.MultiplyPoint({0, 0, 10}), {0, 0, 1}));
}

TEST(Matrix4x4, LookAtPlacesAnObjectFacingTheTarget) {
    // The offset from eye to target is (3, 0, -4), of length 5, so five units forward in the
    // pose's own space reach the target.
    const Vector3 eye{1, 2, 3}, target{4, 2, -1};
    const Matrix4x4 pose = Matrix4x4::LookAt(eye, target, Vector3::up);
    EXPECT_TRUE(Near(pose.MultiplyPoint3x4(Vector3::forward * 5), target));
    // Its inverse is the view matrix: the target lands on +z in front of the camera.
    EXPECT_TRUE(Near(pose.inverse().MultiplyPoint3x4(target), {0, 0, 5}));
}
