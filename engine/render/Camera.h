#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

namespace eng {

class Texture;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A view into the scene from its transform, looking along +z.
//
// Coordinate spaces: viewport points are 0..1 across the camera's rect, (0, 0) bottom-left;
// screen points are pixels of the screen (or the target texture), (0, 0) bottom-left, y up;
// the z of either is the distance in metres along the camera's forward axis.
class Camera : public Component {
public:
    ~Camera() override;
    void OnEnable() override;
    void OnDisable() override;

    float fieldOfView = 60.0f; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    // Lower draws first; an overlay (held weapon) camera has a higher depth and clears depth only.
    float depth = 0.0f;
    LayerMask cullingMask = LayerMask::Everything();
    Rect rect{0, 0, 1, 1};
    // Square colour target with depth; such cameras draw before the screen ones each frame.
    std::shared_ptr<Texture> targetTexture;

    // The first enabled camera tagged "MainCamera".
    static Camera* main();
    static const std::vector<Camera*>& allCameras();

    float aspect() const;
    void SetAspect(float aspect) { aspectOverride_ = aspect; }
    void ResetAspect() { aspectOverride_ = 0.0f; }
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    // Clips what lies on the back side of `worldPlane` (against its normal) instead of what is
    // nearer than the near plane: a view from behind a surface then sees nothing of what stands
    // between it and the surface. The far plane tilts with it, so it still bounds the view. Kept
    // while the camera itself is behind the plane; from its front the usual projection holds.
    void SetObliqueNearPlane(const Plane& worldPlane) { obliquePlane_ = worldPlane, oblique_ = true; }
    void ClearObliqueNearPlane() { oblique_ = false; }
    bool hasObliqueNearPlane() const { return oblique_; }

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;
    Matrix4x4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    Ray ViewportPointToRay(Vector3 viewportPoint) const;
    Ray ScreenPointToRay(Vector3 screenPoint) const;
    Vector3 WorldToViewportPoint(Vector3 worldPoint) const;
    Vector3 WorldToScreenPoint(Vector3 worldPoint) const;
    Vector3 ViewportToWorldPoint(Vector3 viewportPoint) const;
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;
    Vector3 ScreenToViewportPoint(Vector3 screenPoint) const;
    Vector3 ViewportToScreenPoint(Vector3 viewportPoint) const;

    // Left, right, bottom, top, near, far; normals point into the frustum.
    void CalculateFrustumPlanes(Plane planes[6]) const;
    bool IsSphereVisible(Vector3 center, float radius) const;

private:
    float aspectOverride_ = 0.0f;
    bool oblique_ = false;
    Plane obliquePlane_;
};

} // namespace eng
