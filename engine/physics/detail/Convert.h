/*
 * Copies vectors, quaternions and transforms between engine and Bullet types, and defines Pose, a
 * rotation followed by a translation with no scale.
 */
#pragma once
// Bullet shares the engine's axis and quaternion conventions number for number (the Hamilton
// product, q v q^-1 rotation), so conversion is a plain copy in both directions.
#include <btBulletDynamicsCommon.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace eng::detail {

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

struct Pose {
    Vector3 position;
    Quaternion rotation;

    // Exact comparison with no tolerance: the smallest change makes poses differ, and so do q and
    // -q, although they describe the same rotation.
    bool operator==(const Pose& o) const {
        return position.x == o.position.x && position.y == o.position.y && position.z == o.position.z &&
               rotation.x == o.rotation.x && rotation.y == o.rotation.y && rotation.z == o.rotation.z &&
               rotation.w == o.rotation.w;
    }
    // Parent on the left, child on the right: an unrotated parent at (1,0,0) times a child at
    // (0,2,0) gives (1,2,0).
    Pose operator*(const Pose& local) const {
        return {position + rotation * local.position, rotation * local.rotation};
    }
    // Solves p' = R p + t for p, so the negated translation must itself be rotated by the inverse.
    Pose Inverse() const {
        const Quaternion inverse = Quaternion::Inverse(rotation);
        return {inverse * -position, inverse};
    }
    Vector3 TransformPoint(Vector3 p) const { return position + rotation * p; }
    Vector3 InverseTransformPoint(Vector3 p) const { return Quaternion::Inverse(rotation) * (p - position); }
};

inline btTransform ToBt(const Pose& pose) { return btTransform(ToBt(pose.rotation), ToBt(pose.position)); }
inline Pose FromBt(const btTransform& t) { return {FromBt(t.getOrigin()), FromBt(t.getRotation())}; }

}  // namespace eng::detail
