/*
 * Turns a transform and lens settings into view and projection matrices, and converts points and
 * rays between world, viewport and screen space. The matrices feed the frustum planes and the
 * sphere test, while the point conversions work straight from field of view, aspect and transform,
 * so an oblique near plane changes culling but not picking. Screen conversions go through viewport
 * space and pixelRect, which follows the target texture when one is set. The static lookups read a
 * registry that cameras join when enabled.
 */
#include "engine/render/Camera.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Registry.h"
#include "engine/render/Texture.h"

namespace eng {

Camera::~Camera() { Registry<Camera>::Remove(this); }
void Camera::OnEnable() { Registry<Camera>::Add(this); }
void Camera::OnDisable() { Registry<Camera>::Remove(this); }
const std::vector<Camera*>& Camera::allCameras() { return Registry<Camera>::items(); }

// Goes by registry order when several cameras carry the tag, and gives null when none does, so
// callers must check.
Camera* Camera::main() {
    for (Camera* camera : allCameras())
        if (camera->CompareTag("MainCamera")) return camera;
    return nullptr;
}

Rect Camera::pixelRect() const {
    const float width = targetTexture ? static_cast<float>(targetTexture->width()) : static_cast<float>(Screen::width());
    const float height =
        targetTexture ? static_cast<float>(targetTexture->height()) : static_cast<float>(Screen::height());
    // Clamping the edges rather than the size cuts off what hangs outside the target: a rect from
    // 0.5 to 1.5 on a 1920 pixel wide screen gives 960 to 1920.
    const float x0 = Mathf::Clamp01(rect.xMin()) * width, x1 = Mathf::Clamp01(rect.xMax()) * width;
    const float y0 = Mathf::Clamp01(rect.yMin()) * height, y1 = Mathf::Clamp01(rect.yMax()) * height;
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

int Camera::pixelWidth() const { return Mathf::RoundToInt(pixelRect().width); }
int Camera::pixelHeight() const { return Mathf::RoundToInt(pixelRect().height); }

float Camera::aspect() const {
    if (aspectOverride_ > 0.0f) return aspectOverride_;
    const Rect r = pixelRect();
    // A rect without height gives 1 instead of a division by zero.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    // Unit scale keeps the object's own scale from stretching the view.
    return Matrix4x4::TRS(transform().position(), transform().rotation(), Vector3::one).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    Matrix4x4 projection = Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
    if (!oblique_) return projection;
    // The plane in camera space; a camera on its visible side keeps the plain near plane.
    const Vector3 normal = Quaternion::Inverse(transform().rotation()) * obliquePlane_.normal;
    // The camera is the origin of its own space, so the plane's w is simply the camera's signed
    // distance to it: -2 means two metres behind, and the oblique plane applies.
    const Vector4 clip{normal.x, normal.y, normal.z, obliquePlane_.GetDistanceToPoint(transform().position())};
    if (clip.w >= 0.0f) return projection;
    // Near: row 2 + row 3 becomes the plane, scaled so that the far plane (row 3 - row 2) passes
    // through the frustum corner farthest along the plane's normal.
    const Vector4 inClip = projection.inverse().transpose() * clip;
    // The signs of the plane's clip-space normal choose the corner on the far face: (-0.4, 0.2)
    // picks (-1, 1, 1, 1), which is then taken back to camera space.
    const Vector4 corner = projection.inverse() * Vector4{Mathf::Sign(inClip.x), Mathf::Sign(inClip.y), 1.0f, 1.0f};
    const Vector4 row3 = projection.GetRow(3);
    projection.SetRow(2, clip * (2.0f * Vector4::Dot(row3, corner) / Vector4::Dot(clip, corner)) - row3);
    return projection;
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewportPoint) const {
    // Half the view's height at that depth: with a 90 degree field of view and z 10 it is 10, so
    // viewport y 1 lies 10 above the axis and 0.5 on it.
    const float halfHeight = Mathf::Tan(fieldOfView * Mathf::Deg2Rad * 0.5f) * viewportPoint.z;
    const float halfWidth = halfHeight * aspect();
    const Vector3 local{(viewportPoint.x * 2.0f - 1.0f) * halfWidth, (viewportPoint.y * 2.0f - 1.0f) * halfHeight,
                        viewportPoint.z};
    return transform().position() + transform().rotation() * local;
}

Ray Camera::ViewportPointToRay(Vector3 viewportPoint) const {
    // From the near plane, as a pick ray should not start behind what the camera can see.
    const Vector3 onNear = ViewportToWorldPoint({viewportPoint.x, viewportPoint.y, nearClipPlane});
    const Vector3 onFar = ViewportToWorldPoint({viewportPoint.x, viewportPoint.y, nearClipPlane + 1.0f});
    return Ray(onNear, onFar - onNear);
}

Vector3 Camera::WorldToViewportPoint(Vector3 worldPoint) const {
    const Vector3 local = Quaternion::Inverse(transform().rotation()) * (worldPoint - transform().position());
    const float halfHeight = Mathf::Tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    const float halfWidth = halfHeight * aspect();
    // Behind the camera the x and y mirror, as the projective divide does.
    const float z = Mathf::Abs(local.z) > 1e-7f ? local.z : 1e-7f;
    // The z goes back as measured, so callers can tell a point behind the camera by its negative
    // sign.
    return {(local.x / (z * halfWidth) + 1.0f) * 0.5f, (local.y / (z * halfHeight) + 1.0f) * 0.5f, local.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    const Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    const Rect r = pixelRect();
    return {r.width > 0 ? (s.x - r.x) / r.width : 0.0f, r.height > 0 ? (s.y - r.y) / r.height : 0.0f, s.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPoint) const {
    return ViewportToScreenPoint(WorldToViewportPoint(worldPoint));
}
Vector3 Camera::ScreenToWorldPoint(Vector3 screenPoint) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screenPoint));
}
Ray Camera::ScreenPointToRay(Vector3 screenPoint) const {
    return ViewportPointToRay(ScreenToViewportPoint(screenPoint));
}

void Camera::CalculateFrustumPlanes(Plane planes[6]) const {
    // Rows of the view-projection matrix combine into the six clip planes.
    const Matrix4x4 m = viewProjectionMatrix();
    const Vector4 r0 = m.GetRow(0), r1 = m.GetRow(1), r2 = m.GetRow(2), r3 = m.GetRow(3);
    // A visible point has -w <= x <= w in clip space, and likewise for y and z. Each entry is one
    // of these limits: r3 + r0 says x >= -w, the left plane.
    const Vector4 sums[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (int i = 0; i < 6; ++i) {
        const Vector3 n{sums[i].x, sums[i].y, sums[i].z};
        const float length = n.magnitude();
        planes[i] = length > 0.0f ? Plane(n, sums[i].w / length) : Plane();
    }
}

bool Camera::IsSphereVisible(Vector3 center, float radius) const {
    Plane planes[6];
    CalculateFrustumPlanes(planes);
    // A sphere is rejected only when wholly behind one plane, so one just outside a frustum corner
    // can still pass.
    for (const Plane& plane : planes)
        if (plane.GetDistanceToPoint(center) < -radius) return false;
    return true;
}

} // namespace eng
