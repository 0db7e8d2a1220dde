/*
 * Checks the camera's conversions between world, viewport and screen space, its choice of pixels
 * and main camera, and its frustum tests, then the culling groups and the oblique near plane that
 * build on them. The maths tests query a camera directly, without running a frame; the culling
 * tests must step the engine, since their events arrive during frames. Expected numbers rest on
 * the fixture's 1280x720 screen and on the camera's default lens.
 */
#include "HeadlessFixture.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/CullingGroup.h"
#include "engine/render/Texture.h"

using namespace eng;
using namespace eng::test;

namespace {

class CameraMath : public HeadlessRender {
protected:
    // The defaults leave the camera at the origin looking along +z, which the hand-worked numbers
    // in many of the tests depend on.
    Camera& MakeCamera(Vector3 position = Vector3::zero, Quaternion rotation = Quaternion::identity) {
        GameObject& object = GameObject::Create("Camera");
        object.transform().SetPositionAndRotation(position, rotation);
        return object.AddComponent<Camera>();
    }
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace

TEST_F(CameraMath, HeadlessScreenTakesTheRequestedSize) {
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    Camera& camera = MakeCamera();
    EXPECT_FLOAT_EQ(camera.aspect(), 1280.0f / 720.0f);
    camera.SetAspect(1.0f);
    EXPECT_FLOAT_EQ(camera.aspect(), 1.0f);
    // A set aspect stays in force until it is reset; only then does the ratio follow the screen
    // again.
    camera.ResetAspect();
    EXPECT_FLOAT_EQ(camera.aspect(), 1280.0f / 720.0f);
}

TEST_F(CameraMath, RaysThroughCentreAndCorners) {
    Camera& camera = MakeCamera();
    const Ray centre = camera.ViewportPointToRay({0.5f, 0.5f, 0});
    // The ray starts on the near plane, not at the camera's own position.
    ExpectNear(centre.origin, {0, 0, camera.nearClipPlane});
    ExpectNear(centre.direction, Vector3::forward);

    // Half of a 60 degree vertical field of view, the default this test relies on. At depth 1 the
    // top edge is at 0.577 and the right edge at 0.577 * 1.778 = 1.026.
    const float tanHalf = Mathf::Tan(30.0f * Mathf::Deg2Rad);
    const Ray corner = camera.ViewportPointToRay({1, 1, 0});
    ExpectNear(corner.direction, Vector3{tanHalf * camera.aspect(), tanHalf, 1}.normalized());
    // Pixel (0, 0) is the bottom-left corner, hence both signs are negative.
    const Ray screenCorner = camera.ScreenPointToRay({0, 0, 0});
    ExpectNear(screenCorner.direction, Vector3{-tanHalf * camera.aspect(), -tanHalf, 1}.normalized());
}

TEST_F(CameraMath, WorldToScreenRoundTripsAndMatchesTheProjection) {
    Camera& camera = MakeCamera({3, 2, -5}, Quaternion::Euler(15, -40, 5));
    const Vector3 points[] = {{0, 0, 0}, {4, 1, 3}, {-2, 5, 10}, {3.5f, 2.2f, -2}};
    for (const Vector3& p : points) {
        const Vector3 screen = camera.WorldToScreenPoint(p);
        // The round trip works because the screen point's z carries the view depth; x and y alone
        // would only fix a ray.
        ExpectNear(camera.ScreenToWorldPoint(screen), p);
        // The same point through the matrices the GPU gets.
        const Vector4 clip = camera.viewProjectionMatrix() * Vector4{p, 1};
        // Dividing by w gives -1..1, which is then moved to 0..1 and scaled to pixels, so a clip x
        // of 0 lands on 640.
        EXPECT_NEAR(screen.x, (clip.x / clip.w + 1) * 0.5f * 1280.0f, 0.05f);
        EXPECT_NEAR(screen.y, (clip.y / clip.w + 1) * 0.5f * 720.0f, 0.05f);
        EXPECT_NEAR(screen.z, (camera.worldToCameraMatrix().MultiplyPoint3x4(p)).z, 1e-3f);
    }
}

TEST_F(CameraMath, ViewportRectAndTargetTextureSetThePixels) {
    Camera& right = MakeCamera();
    right.rect = {0.5f, 0, 0.5f, 1};
    // The viewport is the right half of the screen: 0.5 * 1280 = 640 for both left edge and width.
    // A point straight ahead therefore lands at 640 + 320 = 960.
    EXPECT_EQ(right.pixelRect(), Rect(640, 0, 640, 720));
    ExpectNear(right.WorldToScreenPoint({0, 0, 10}), {960, 360, 10});
    ExpectNear(right.ViewportToWorldPoint({0.5f, 0.5f, 4}), {0, 0, 4});

    Camera& mirror = MakeCamera();
    mirror.targetTexture = Texture::CreateRenderTarget(256, 256);
    EXPECT_EQ(mirror.pixelWidth(), 256);
    EXPECT_FLOAT_EQ(mirror.aspect(), 1.0f);
}

TEST_F(CameraMath, MainIsTheCameraTaggedMainCamera) {
    MakeCamera();
    // A camera without the tag is not picked, even when it is the only one.
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& main = MakeCamera();
    main.gameObject().tag = "MainCamera";
    EXPECT_EQ(Camera::main(), &main);
    // Deactivating the object is enough to lose the role, though the tag remains.
    main.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraMath, SphereVisibilityFollowsTheFrustum) {
    Camera& camera = MakeCamera();
    EXPECT_TRUE(camera.IsSphereVisible({0, 0, 10}, 0.5f));
    EXPECT_FALSE(camera.IsSphereVisible({0, 0, -10}, 0.5f));
    EXPECT_FALSE(camera.IsSphereVisible({0, 0, 2000}, 0.5f)); // past the far plane
    // At depth 0.5 the view is only about 0.51 wide to each side, so the centre at x = -2 is
    // outside; the radius of 2 still reaches in.
    EXPECT_TRUE(camera.IsSphereVisible({-2, 0, 0.5f}, 2.0f)); // pokes in from the side
}

TEST_F(CameraMath, CullingGroupReportsChangesOnly) {
    Camera& camera = MakeCamera();
    CullingGroup group;
    group.targetCamera = &camera;
    std::vector<CullingGroupEvent> events;
    group.onStateChanged = [&](const CullingGroupEvent& e) { events.push_back(e); };
    const BoundingSphere spheres[] = {{{0, 0, 10}, 1}, {{0, 0, -10}, 1}};
    group.SetBoundingSpheres(spheres);

    Step();
    // The sphere behind the camera starts out unseen and stays so, which counts as no change and
    // raises no event.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].index, 0);
    EXPECT_TRUE(events[0].hasBecomeVisible());
    Step();
    EXPECT_EQ(events.size(), 1u);

    camera.transform().SetRotation(Quaternion::Euler(0, 180, 0));
    Step();
    // The half turn swaps the two spheres, adding two events to the first one. They come in sphere
    // order: index 0 is lost, then index 1 is gained.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_TRUE(events[1].hasBecomeInvisible());
    EXPECT_TRUE(events[2].hasBecomeVisible());
    EXPECT_TRUE(group.IsVisible(1));
}

TEST_F(CameraMath, CullingCallbacksMayDropOtherGroups) {
    Camera& camera = MakeCamera();
    auto second = std::make_unique<CullingGroup>();
    second->targetCamera = &camera;
    int secondEvents = 0;
    second->onStateChanged = [&](const CullingGroupEvent&) { ++secondEvents; };
    CullingGroup first;
    first.targetCamera = &camera;
    // Destroys the other group while the callbacks are being delivered, so the loop over groups
    // has to cope with one vanishing under it. The second frame then runs with that group already
    // gone.
    first.onStateChanged = [&](const CullingGroupEvent&) { second.reset(); };
    const BoundingSphere visible[] = {{{0, 0, 10}, 1}};
    second->SetBoundingSpheres(visible);
    first.SetBoundingSpheres(visible);
    Step(2);
    EXPECT_EQ(second, nullptr);
    EXPECT_LE(secondEvents, 1); // it may have been checked before the first group dropped it
}

// A camera two metres behind a wall at z = 0, looking through it: the wall's plane replaces the
// near plane, so what lies between the camera and the wall is clipped and what lies beyond is not.
TEST_F(CameraMath, AnObliqueNearPlaneClipsWhatLiesBehindTheSurface) {
    // The turn and the sideways offset keep the wall from being parallel to the usual near plane,
    // so a mere shift of that plane would not pass.
    Camera& camera = MakeCamera({0.5f, 0, -2}, Quaternion::Euler(0, 20, 0));
    camera.SetObliqueNearPlane(Plane(Vector3::forward, Vector3::zero));
    auto inDepthRange = [&](Vector3 world) {
        const Vector4 clip = camera.viewProjectionMatrix() * Vector4{world, 1};
        // Looks at depth only, from -w to w; points outside the sides of the view would still
        // count as seen.
        return clip.w > 0 && clip.z >= -clip.w && clip.z <= clip.w;
    };
    const struct {
        Vector3 point;
        bool seen;
    } cases[] = {
        {{0.5f, 0, -1}, false},    // between the camera and the wall
        {{0.8f, 0.2f, -0.05f}, false},
        {{0.8f, 0.2f, 0.05f}, true},  // just beyond it
        {{2, 0, 10}, true},
        {{5, 1, 60}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(inDepthRange(c.point), c.seen) << c.point.x << " " << c.point.y << " " << c.point.z;

    // From the wall's front the plane would cut away the camera's own view: the usual near plane holds.
    camera.transform().SetPosition({0, 0, 2});
    // Row 2 produces clip-space z, the part of the projection an oblique plane replaces, so
    // comparing that row is enough.
    const Matrix4x4 plain = Matrix4x4::Perspective(camera.fieldOfView, camera.aspect(), camera.nearClipPlane, camera.farClipPlane);
    EXPECT_EQ(camera.projectionMatrix().GetRow(2), plain.GetRow(2));
    camera.ClearObliqueNearPlane();
    // Back behind the wall, where a plane still set would take effect, so the match shows that it
    // was really cleared.
    camera.transform().SetPosition({0, 0, -2});
    EXPECT_EQ(camera.projectionMatrix().GetRow(2), plain.GetRow(2));
}
