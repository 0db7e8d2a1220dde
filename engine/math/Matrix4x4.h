/*
 * Builds, combines, inverts and takes apart 4x4 transforms for points, directions and cameras.
 * Translate, Rotate, Scale and LookAt all go through TRS, while Perspective and Ortho fill in
 * their own elements. lossyScale and rotation undo TRS, and rotation calls lossyScale first to
 * strip scale and mirroring. For a camera, projection * Inverse(LookAt(...)) takes world points to
 * clip space, and MultiplyPoint adds the divide.
 */
#pragma once

#include <cassert>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace eng {

// Column-major, as OpenGL takes it: element (row, col) is m[col * 4 + row], so the
// translation sits in m[12], m[13], m[14] and data() can be uploaded untransposed.
// Matrices act on column vectors: (A * B) * p applies B first.
struct Matrix4x4 {
    // The default is the identity, not zeros: code that sets a few elements can rely on the ones
    // on the diagonal, and code that accumulates must start from zero.
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3)
        : m{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w, c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w} {}

    // Only declared here because the struct is still incomplete; the constexpr definitions follow
    // the class.
    static const Matrix4x4 identity, zero;

    // Both indices must be 0..3. Element (0, 3) is m[3 * 4 + 0] = m[12], the x translation.
    constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }
    constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }
    const float* data() const { return m; }

    constexpr Vector4 GetColumn(int i) const {
        assert(i >= 0 && i < 4);
        return {m[i * 4], m[i * 4 + 1], m[i * 4 + 2], m[i * 4 + 3]};
    }
    constexpr void SetColumn(int i, Vector4 c) {
        assert(i >= 0 && i < 4);
        m[i * 4] = c.x; m[i * 4 + 1] = c.y; m[i * 4 + 2] = c.z; m[i * 4 + 3] = c.w;
    }
    constexpr Vector4 GetRow(int i) const {
        assert(i >= 0 && i < 4);
        return {m[i], m[4 + i], m[8 + i], m[12 + i]};
    }
    constexpr void SetRow(int i, Vector4 r) {
        assert(i >= 0 && i < 4);
        m[i] = r.x; m[4 + i] = r.y; m[8 + i] = r.z; m[12 + i] = r.w;
    }
    constexpr Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

    constexpr Matrix4x4 operator*(const Matrix4x4& o) const {
        // The loops add into r, so the default identity would leave an extra 1 in each diagonal
        // sum.
        Matrix4x4 r = zero;
        for (int col = 0; col < 4; ++col)
            for (int row = 0; row < 4; ++row)
                for (int k = 0; k < 4; ++k) r.m[col * 4 + row] += (*this)(row, k) * o(k, col);
        return r;
    }
    constexpr Vector4 operator*(Vector4 v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w,
                m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
                m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w,
                m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
    }
    // Approximate per column, like vector equality.
    constexpr bool operator==(const Matrix4x4& o) const {
        for (int i = 0; i < 4; ++i)
            if (GetColumn(i) != o.GetColumn(i)) return false;
        return true;
    }
    constexpr bool operator!=(const Matrix4x4& o) const { return !(*this == o); }

    // With the projective divide.
    constexpr Vector3 MultiplyPoint(Vector3 p) const {
        // w must come out nonzero. With a Perspective matrix w is view z, so a point in the camera
        // plane (z = 0) has no image.
        const Vector4 r = *this * Vector4{p, 1.0f};
        return Vector3{r.x, r.y, r.z} / r.w;
    }
    // Affine only: the bottom row is assumed to be 0 0 0 1.
    constexpr Vector3 MultiplyPoint3x4(Vector3 p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
                m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    // Skips the translation column, so it suits directions and offsets. Scale still applies and
    // the result is not renormalised; surface normals under uneven scale need the inverse
    // transpose instead.
    constexpr Vector3 MultiplyVector(Vector3 v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z,
                m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }

    // Equals Translate * Rotate * Scale: each column is a rotated axis times its scale, so scale
    // acts first and translation last. The quaternion must be unit length for the axes to keep
    // their lengths. With no rotation, scale (2, 1, 1) and position (5, 0, 0), the point (1, 0, 0)
    // lands at (7, 0, 0).
    static constexpr Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
        return {Vector4{rotation * Vector3::right * scale.x, 0.0f}, Vector4{rotation * Vector3::up * scale.y, 0.0f},
                Vector4{rotation * Vector3::forward * scale.z, 0.0f}, Vector4{position, 1.0f}};
    }
    static constexpr Matrix4x4 Translate(Vector3 v) { return TRS(v, Quaternion::identity, Vector3::one); }
    static constexpr Matrix4x4 Rotate(Quaternion q) { return TRS(Vector3::zero, q, Vector3::one); }
    static constexpr Matrix4x4 Scale(Vector3 s) { return TRS(Vector3::zero, Quaternion::identity, s); }

    static constexpr Matrix4x4 Transpose(const Matrix4x4& a) {
        Matrix4x4 r;
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col) r(row, col) = a(col, row);
        return r;
    }
    constexpr Matrix4x4 transpose() const { return Transpose(*this); }

    constexpr float determinant() const;
    // The zero matrix when a is singular.
    static constexpr Matrix4x4 Inverse(const Matrix4x4& a);
    constexpr Matrix4x4 inverse() const { return Inverse(*this); }

    // Rotation of the upper 3x3 with the scale divided out.
    Quaternion rotation() const;
    // Lengths of the basis columns; x is negative when the basis is mirrored.
    Vector3 lossyScale() const;
    constexpr bool isIdentity() const { return *this == identity; }

    // Projection for a camera looking along +z (left-handed view space, camera at the origin,
    // y up). Output is OpenGL clip space: near maps to NDC z = -1, far to +1, w = view z.
    static Matrix4x4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar) {
        // Cotangent of half the vertical angle: 90 degrees gives tan(45) = 1, so f = 1 and points
        // with y = z sit on the top edge of the view.
        const float f = 1.0f / Mathf::Tan(fovYDegrees * Mathf::Deg2Rad * 0.5f);
        // Element (3, 3) has to be 0; the identity's 1 there would make w = z + 1.
        Matrix4x4 r = zero;
        r(0, 0) = f / aspect;
        r(1, 1) = f;
        // This term and the next set the depth after the divide, and need zNear and zFar to
        // differ. Near 1 and far 3 give 2 and -3: z = 1 maps to (2 - 3) / 1 = -1, z = 3 to (6 - 3)
        // / 3 = 1.
        r(2, 2) = (zFar + zNear) / (zFar - zNear);
        r(2, 3) = -2.0f * zFar * zNear / (zFar - zNear);
        r(3, 2) = 1.0f;
        return r;
    }
    // Same view space and clip conventions as Perspective.
    static constexpr Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
        // Keeps the identity's bottom row, so w stays 1. Each axis is scaled to a span of 2, then
        // shifted: left 0 and right 800 give 0.0025 and -1, so x = 800 maps to 1. Opposite bounds
        // must differ.
        Matrix4x4 r;
        r(0, 0) = 2.0f / (right - left);
        r(1, 1) = 2.0f / (top - bottom);
        r(2, 2) = 2.0f / (zFar - zNear);
        r(0, 3) = -(right + left) / (right - left);
        r(1, 3) = -(top + bottom) / (top - bottom);
        r(2, 3) = -(zFar + zNear) / (zFar - zNear);
        return r;
    }
    // Pose of an object at 'from' facing 'to' (object to world). Its Inverse is the view matrix
    // of a camera placed the same way.
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up) {
        return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one);
    }
};

inline constexpr Matrix4x4 Matrix4x4::identity{};
inline constexpr Matrix4x4 Matrix4x4::zero{Vector4{}, Vector4{}, Vector4{}, Vector4{}};

// Cofactor expansion along the first row, m[0], m[4], m[8], m[12]: each is multiplied by the
// determinant of the 3x3 left after removing its row and column, with alternating signs.
constexpr float Matrix4x4::determinant() const {
    const float a = m[0] * (m[5] * (m[10] * m[15] - m[14] * m[11]) - m[9] * (m[6] * m[15] - m[14] * m[7]) +
                            m[13] * (m[6] * m[11] - m[10] * m[7]));
    const float b = m[4] * (m[1] * (m[10] * m[15] - m[14] * m[11]) - m[9] * (m[2] * m[15] - m[14] * m[3]) +
                            m[13] * (m[2] * m[11] - m[10] * m[3]));
    const float c = m[8] * (m[1] * (m[6] * m[15] - m[14] * m[7]) - m[5] * (m[2] * m[15] - m[14] * m[3]) +
                            m[13] * (m[2] * m[7] - m[6] * m[3]));
    const float d = m[12] * (m[1] * (m[6] * m[11] - m[10] * m[7]) - m[5] * (m[2] * m[11] - m[10] * m[3]) +
                             m[9] * (m[2] * m[7] - m[6] * m[3]));
    return a - b + c - d;
}

constexpr Matrix4x4 Matrix4x4::Inverse(const Matrix4x4& a) {
    const float* s = a.m;
    // The adjugate: signed 3x3 cofactors, already transposed and in the same column-major order as
    // m. For Scale of (2, 4, 5), inv[0] = 4 * 5 * 1 = 20 and det = 40, which gives 0.5.
    float inv[16] = {
        s[5] * s[10] * s[15] - s[5] * s[11] * s[14] - s[9] * s[6] * s[15] + s[9] * s[7] * s[14] + s[13] * s[6] * s[11] -
            s[13] * s[7] * s[10],
        -s[1] * s[10] * s[15] + s[1] * s[11] * s[14] + s[9] * s[2] * s[15] - s[9] * s[3] * s[14] - s[13] * s[2] * s[11] +
            s[13] * s[3] * s[10],
        s[1] * s[6] * s[15] - s[1] * s[7] * s[14] - s[5] * s[2] * s[15] + s[5] * s[3] * s[14] + s[13] * s[2] * s[7] -
            s[13] * s[3] * s[6],
        -s[1] * s[6] * s[11] + s[1] * s[7] * s[10] + s[5] * s[2] * s[11] - s[5] * s[3] * s[10] - s[9] * s[2] * s[7] +
            s[9] * s[3] * s[6],
        -s[4] * s[10] * s[15] + s[4] * s[11] * s[14] + s[8] * s[6] * s[15] - s[8] * s[7] * s[14] - s[12] * s[6] * s[11] +
            s[12] * s[7] * s[10],
        s[0] * s[10] * s[15] - s[0] * s[11] * s[14] - s[8] * s[2] * s[15] + s[8] * s[3] * s[14] + s[12] * s[2] * s[11] -
            s[12] * s[3] * s[10],
        -s[0] * s[6] * s[15] + s[0] * s[7] * s[14] + s[4] * s[2] * s[15] - s[4] * s[3] * s[14] - s[12] * s[2] * s[7] +
            s[12] * s[3] * s[6],
        s[0] * s[6] * s[11] - s[0] * s[7] * s[10] - s[4] * s[2] * s[11] + s[4] * s[3] * s[10] + s[8] * s[2] * s[7] -
            s[8] * s[3] * s[6],
        s[4] * s[9] * s[15] - s[4] * s[11] * s[13] - s[8] * s[5] * s[15] + s[8] * s[7] * s[13] + s[12] * s[5] * s[11] -
            s[12] * s[7] * s[9],
        -s[0] * s[9] * s[15] + s[0] * s[11] * s[13] + s[8] * s[1] * s[15] - s[8] * s[3] * s[13] - s[12] * s[1] * s[11] +
            s[12] * s[3] * s[9],
        s[0] * s[5] * s[15] - s[0] * s[7] * s[13] - s[4] * s[1] * s[15] + s[4] * s[3] * s[13] + s[12] * s[1] * s[7] -
            s[12] * s[3] * s[5],
        -s[0] * s[5] * s[11] + s[0] * s[7] * s[9] + s[4] * s[1] * s[11] - s[4] * s[3] * s[9] - s[8] * s[1] * s[7] +
            s[8] * s[3] * s[5],
        -s[4] * s[9] * s[14] + s[4] * s[10] * s[13] + s[8] * s[5] * s[14] - s[8] * s[6] * s[13] - s[12] * s[5] * s[10] +
            s[12] * s[6] * s[9],
        s[0] * s[9] * s[14] - s[0] * s[10] * s[13] - s[8] * s[1] * s[14] + s[8] * s[2] * s[13] + s[12] * s[1] * s[10] -
            s[12] * s[2] * s[9],
        -s[0] * s[5] * s[14] + s[0] * s[6] * s[13] + s[4] * s[1] * s[14] - s[4] * s[2] * s[13] - s[12] * s[1] * s[6] +
            s[12] * s[2] * s[5],
        s[0] * s[5] * s[10] - s[0] * s[6] * s[9] - s[4] * s[1] * s[10] + s[4] * s[2] * s[9] + s[8] * s[1] * s[6] -
            s[8] * s[2] * s[5],
    };
    // Reuses the cofactors: the adjugate's first row times the first column of a is the
    // determinant, so no second expansion is needed.
    const float det = s[0] * inv[0] + s[1] * inv[4] + s[2] * inv[8] + s[3] * inv[12];
    // An exact test: a nearly singular matrix passes it and is divided by its tiny determinant.
    if (det == 0.0f) return zero;
    Matrix4x4 r;
    for (int i = 0; i < 16; ++i) r.m[i] = inv[i] / det;
    return r;
}

inline Vector3 Matrix4x4::lossyScale() const {
    const Vector3 c0{m[0], m[1], m[2]}, c1{m[4], m[5], m[6]}, c2{m[8], m[9], m[10]};
    // The triple product is the determinant of the upper 3x3. Its sign shows a mirror but not
    // which axis was flipped: TRS with scale (1, -2, 1) reads back as (-1, 2, 1), and two negative
    // scales read back as positive.
    const float mirror = Vector3::Dot(Vector3::Cross(c0, c1), c2) < 0.0f ? -1.0f : 1.0f;
    return {c0.magnitude() * mirror, c1.magnitude(), c2.magnitude()};
}

inline Quaternion Matrix4x4::rotation() const {
    const Vector3 scale = lossyScale();
    // Dividing by a negative x scale turns a mirrored basis into a proper one, which FromBasis
    // needs because a quaternion cannot hold a reflection. A column of zero scale is left
    // undivided.
    const auto column = [this](int i, float s) {
        const Vector3 c{m[i * 4], m[i * 4 + 1], m[i * 4 + 2]};
        return s != 0.0f ? c / s : c;
    };
    return Quaternion::Normalize(Quaternion::FromBasis(column(0, scale.x), column(1, scale.y), column(2, scale.z)));
}

} // namespace eng
