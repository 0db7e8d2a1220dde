#include <filesystem>

#include "RenderFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDemo.h"

using namespace eng;
using namespace eng::test;

using Screenshot = WindowedRender;

TEST_F(Screenshot, DemoSceneWritesPng) {
    BuildRenderDemo();
    const auto path = std::filesystem::temp_directory_path() / "kel_render_demo.png";
    std::filesystem::remove(path);
    gl->RequestScreenshot(path.string());
    Draw();
    EXPECT_TRUE(std::filesystem::exists(path));
    // Sky at the top: bluish and bright.
    const Pixel sky = At(0.5f, 0.02f);
    EXPECT_GT(sky.b, sky.r);
    EXPECT_GT(sky.brightness(), 400);
}

#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

namespace {

// A box held above the ground under a sun from straight above; the camera looks down past it.
void BuildShadowScene() {
    GameObject& sun = GameObject::Create("Sun");
    sun.transform().SetRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
    sun.AddComponent<Light>().shadowStrength = 1.0f;
    CreatePrimitive(PrimitiveType::Plane, Color::white);
    CreatePrimitive(PrimitiveType::Cube, Color::white).transform().SetPosition({0, 2, 0});
    GameObject& eye = GameObject::Create("Camera");
    eye.transform().SetPosition({0, 6, -6});
    eye.transform().LookAt(Vector3{0, 0, 0});
    eye.AddComponent<Camera>();
}

} // namespace

TEST_F(Screenshot, BoxShadowsTheGroundOnlyAtQualityOne) {
    BuildShadowScene();
    QualitySettings::SetQualityLevel(1);
    gl->RequestScreenshot("/tmp/kel_shadow.png");
    Draw();
    // The ground straight under the box (visible below it from this camera) and well aside it.
    Camera& camera = *Camera::allCameras().front();
    const Vector3 under = camera.WorldToViewportPoint({0, 0, 0});
    const Vector3 aside = camera.WorldToViewportPoint({2.5f, 0, 0});
    const Pixel shadowed = At(under.x, 1 - under.y);
    const Pixel lit = At(aside.x, 1 - aside.y);
    EXPECT_LT(shadowed.brightness() + 60, lit.brightness());

    QualitySettings::SetQualityLevel(0);
    Draw();
    EXPECT_NEAR(At(under.x, 1 - under.y).brightness(), At(aside.x, 1 - aside.y).brightness(), 30);
    QualitySettings::SetQualityLevel(1);
}
