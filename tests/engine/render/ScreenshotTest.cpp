/*
 * Renders small scenes with the real GL renderer and judges them by their pixels. A test builds
 * its objects, calls Draw and samples the kept screen with At, or reads a render target back
 * through GetPixel. Viewport points count y from the bottom while At counts from the top, hence
 * the 1 - y wherever one feeds the other. Checks use wide margins on channels or on brightness,
 * which runs from 0 to 765. The quality level is set through a static call, so a test that lowers
 * it puts it back to 1.
 */
#include <filesystem>

#include "RenderFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

using namespace eng;
using namespace eng::test;

using Screenshot = WindowedRender;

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
    // The line of sight to the origin runs along y = -z. It passes the box's near face, at z =
    // -0.5, at height 0.5, well below the box's underside at 1.5, so the shadowed ground stays in
    // view.
    eye.transform().SetPosition({0, 6, -6});
    eye.transform().LookAt(Vector3{0, 0, 0});
    eye.AddComponent<Camera>();
}

} // namespace

TEST_F(Screenshot, BoxShadowsTheGroundOnlyAtQualityOne) {
    BuildShadowScene();
    QualitySettings::SetQualityLevel(1);
    // The request is made before the frame it should capture. The picture is for people to look
    // at; no check reads the file.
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
    // At level 0 no shadow is drawn, so the two ground points that differed by more than 60 must
    // now nearly match.
    EXPECT_NEAR(At(under.x, 1 - under.y).brightness(), At(aside.x, 1 - aside.y).brightness(), 30);
    // EXPECT checks carry on after a failure, so the level is restored even when one above has
    // failed.
    QualitySettings::SetQualityLevel(1);
}

#include "engine/render/DrawList2D.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Texture.h"

namespace {

// A solid background gives a known colour wherever no object is drawn, so a pixel tells clearly
// what covered it. The default mask ~0 has all bits set and the cast keeps that pattern, so the
// camera sees every layer unless a test narrows it.
Camera& PlainCamera(Vector3 position, Color background, int layerMask = ~0) {
    GameObject& eye = GameObject::Create("Camera");
    eye.transform().SetPosition(position);
    Camera& camera = eye.AddComponent<Camera>();
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = background;
    camera.cullingMask = LayerMask::FromBits(static_cast<std::uint32_t>(layerMask));
    return camera;
}

} // namespace

TEST_F(Screenshot, LitCubeIsBrighterOnItsSunlitFace) {
    GameObject& sun = GameObject::Create("Sun");
    // The light travels towards +x, so it strikes the faces that look towards -x, which are on the
    // left of this camera's picture.
    sun.transform().SetRotation(Quaternion::LookRotation({1, -0.2f, 0}));
    sun.AddComponent<Light>();
    // Turned by 45 degrees, the cube has an upright edge in the middle of the picture and one face
    // on each side, so samples just left and right of centre land on different faces.
    CreatePrimitive(PrimitiveType::Cube, Color::gray).transform().SetRotation(Quaternion::Euler(0, 45, 0));
    PlainCamera({0, 0, -3}, Color::black);
    Draw();
    // Seen corner-on: the left face looks towards the sun, the right one away.
    const Pixel left = At(0.44f, 0.5f), right = At(0.56f, 0.5f);
    EXPECT_GT(left.brightness(), right.brightness() + 90);
    EXPECT_GT(right.brightness(), 30); // the shaded side still gets sky light
}

TEST_F(Screenshot, RenderTextureShowsWhatItsCameraSees) {
    // A camera on layer 8 sees a red cube on blue; the screen camera shows its texture on a quad.
    auto target = Texture::CreateRenderTarget(64, 64);
    // The mask holds bit 8 alone and the screen camera's holds bit 0 alone, so neither draws the
    // other's objects. The red on screen can then only have come through the texture.
    Camera& mirror = PlainCamera({100, 0, -3}, Color::blue, 1 << 8);
    mirror.targetTexture = target;
    MeshRenderer& cube = CreatePrimitive(PrimitiveType::Cube, Color::white);
    // An unlit material keeps the red exact, which the equality check on the texel needs.
    cube.SetSharedMaterial(Material::Create(ShaderKind::Unlit, Color::red));
    cube.transform().SetPosition({100, 0, 0});
    cube.gameObject().SetLayer(8);

    PlainCamera({0, 0, -1}, Color::black, 1);
    auto shown = Material::Create(ShaderKind::Unlit);
    shown->SetMainTexture(target);
    CreatePrimitive(PrimitiveType::Quad, Color::white).SetSharedMaterial(shown);
    // A single frame has to do for both: the target's camera must have drawn before the screen
    // camera samples the texture.
    Draw();

    ASSERT_TRUE(gl->ReadTexturePixels(*target));
    // Red is in the lowest byte, so 0x0000ff is pure red and 0xff0000 pure blue. The mask leaves
    // alpha out of the comparison.
    const std::uint32_t centre = target->GetPixel(32, 32), corner = target->GetPixel(1, 1);
    EXPECT_EQ(centre & 0xffffffu, 0x0000ffu); // red
    EXPECT_EQ(corner & 0xffffffu, 0xff0000u); // blue
    const Pixel onScreen = At(0.5f, 0.5f);
    EXPECT_GT(onScreen.r, 200);
    EXPECT_LT(onScreen.b, 40);
}

TEST_F(Screenshot, VignetteDarkensTheCornersNotTheCentre) {
    PlainCamera({0, 0, 0}, Color::white);
    PostProcessVolume& volume = GameObject::Create("Post").AddComponent<PostProcessVolume>();
    volume.profile->vignette.intensity = 0.6f;
    Draw();
    // White is 3 * 255 = 765, so the centre may lose hardly anything while the corners must fall
    // by more than a third.
    EXPECT_GT(At(0.5f, 0.5f).brightness(), 750);
    EXPECT_LT(At(0.01f, 0.01f).brightness(), 500);
    EXPECT_LT(At(0.99f, 0.99f).brightness(), 500);

    volume.profile->vignette.enabled = false;
    Draw();
    EXPECT_GT(At(0.01f, 0.01f).brightness(), 750);

    // The effect is switched on again first, so that the white corner below can only be due to
    // quality level 0 leaving it out.
    volume.profile->vignette.enabled = true;
    QualitySettings::SetQualityLevel(0);
    Draw();
    EXPECT_GT(At(0.01f, 0.01f).brightness(), 750);
    QualitySettings::SetQualityLevel(1);
}

TEST_F(Screenshot, OverlayCameraDrawsOverTheWorld) {
    constexpr int WEAPON_LAYER = 9;
    // The inverted mask takes the weapon's layer away from the world camera, so the weapon can
    // appear only through the overlay.
    PlainCamera({0, 0, -5}, Color::black, ~(1 << WEAPON_LAYER));
    MeshRenderer& wall = CreatePrimitive(PrimitiveType::Cube, Color::white);
    wall.SetSharedMaterial(Material::Create(ShaderKind::Unlit, Color::blue));
    // The wall's near face is at z = -0.5 and the weapon stands at z = 3, so an ordinary depth
    // test would hide the weapon.
    wall.transform().SetLocalScale({20, 20, 1});

    // The weapon sits behind the wall in depth, yet shows: its camera clears depth first.
    Camera& overlay = PlainCamera({0, 0, -5}, Color::black, 1 << WEAPON_LAYER);
    // Clearing depth alone keeps the colours already on screen. The black background passed to
    // PlainCamera must therefore not show, which the blue edge confirms.
    overlay.clearFlags = CameraClearFlags::Depth;
    // The higher depth makes this camera draw after the world camera; in the other order the wall
    // would cover the weapon.
    overlay.depth = 1;
    overlay.fieldOfView = 30;
    MeshRenderer& weapon = CreatePrimitive(PrimitiveType::Cube, Color::white);
    weapon.SetSharedMaterial(Material::Create(ShaderKind::Unlit, Color::red));
    weapon.transform().SetPosition({0, 0, 3});
    weapon.gameObject().SetLayer(WEAPON_LAYER);
    Draw();
    const Pixel centre = At(0.5f, 0.5f), edge = At(0.05f, 0.5f);
    EXPECT_GT(centre.r, 200);
    EXPECT_LT(centre.b, 40);
    EXPECT_GT(edge.b, 200); // the world still shows around it
}

TEST_F(Screenshot, OverlayListDrawsOnTopWithClipping) {
    PlainCamera({0, 0, 0}, Color::black);
    Draw(); // a frame first, so the overlay goes onto a cleared screen like the UI's
    DrawList2D list;
    list.AddRect(nullptr, {0, 0, 64, 64}, {0, 0, 1, 1}, Color::green);
    list.PushClip({100, 0, 20, 20});
    // The rectangle reaches from 100 to 300 across and 0 to 200 down, but the clip lets through
    // only 100 to 120 and 0 to 20. So (110, 10) is red and (110, 40) stays black.
    list.AddRect(nullptr, {100, 0, 200, 200}, {0, 0, 1, 1}, Color::red);
    list.PopClip();
    gl->DrawOverlay(list);
    // The screen is read directly because Draw would run another frame and replace the overlay.
    ASSERT_TRUE(gl->ReadScreenPixels(pixels, width, height));
    auto pixel = [&](int x, int y) {
        const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
        return Pixel{p[0], p[1], p[2]};
    };
    EXPECT_GT(pixel(10, 10).g, 200);   // top-left is the list's origin
    EXPECT_GT(pixel(110, 10).r, 200);  // inside the clip
    EXPECT_LT(pixel(110, 40).r, 20);   // below it: clipped away
}

TEST_F(Screenshot, CustomShaderReadsItsOwnUniformsAndBrokenOnesFallBack) {
    PlainCamera({0, 0, -1}, Color::black);
    // GLSL wants the #version directive ahead of everything else, so the raw string opens with it
    // and no line break comes before it.
    auto blade = Shader::Create("Test/Blade", "", R"(#version 300 es
precision mediump float;
uniform vec4 _BladeColor;
uniform float _Glow;
out vec4 fragColor;
void main() { fragColor = vec4(_BladeColor.rgb * _Glow, 1.0); }
)", BlendMode::Opaque);
    auto material = std::make_shared<Material>(blade);
    // Multiplied by the glow of 2 this becomes (0, 1, 0.5), which is 0, 255 and about 128 on
    // screen. The checks thus fail if either uniform does not arrive.
    material->SetColor("_BladeColor", {0.0f, 0.5f, 0.25f});
    material->SetFloat("_Glow", 2.0f);
    MeshRenderer& quad = CreatePrimitive(PrimitiveType::Quad, Color::white);
    quad.SetSharedMaterial(material);
    Draw();
    const Pixel shown = At(0.5f, 0.5f);
    EXPECT_LT(shown.r, 10);
    EXPECT_GT(shown.g, 245);
    EXPECT_NEAR(shown.b, 128, 3);

    // The capture must be in place before the shader is created, so the message is caught whether
    // it is logged at creation or at the first draw.
    LogCapture log;
    auto broken = Shader::Create("Test/Broken", "", "#version 300 es\nthis is not glsl", BlendMode::Opaque);
    auto fallback = std::make_shared<Material>(broken);
    fallback->SetColor(Color::yellow);
    quad.SetSharedMaterial(fallback);
    Draw();
    EXPECT_TRUE(log.Contains("Test/Broken"));
    EXPECT_GT(At(0.5f, 0.5f).r, 200); // drawn unlit in its colour instead
}

TEST_F(Screenshot, ScreenSpaceMaterialSamplesByScreenPosition) {
    PlainCamera({0, 0, -1}, Color::black);
    // Left half red, right half green, stored top row first.
    std::uint8_t halves[2 * 1 * 4] = {255, 0, 0, 255, 0, 255, 0, 255};
    auto portal = Material::Create(ShaderKind::Unlit);
    // Nearest filtering keeps the two texels from blending around the middle, where the samples
    // are taken.
    portal->SetMainTexture(Texture::Create(2, 1, halves, TextureFilter::Nearest));
    portal->SetFloat(Material::SCREEN_SPACE, 1.0f);
    // A small quad just left of centre shows red even at its own right edge, where ordinary
    // uvs would show green: the texture is laid over the screen, not the quad.
    MeshRenderer& quad = CreatePrimitive(PrimitiveType::Quad, Color::white);
    quad.SetSharedMaterial(portal);
    quad.transform().SetLocalScale({0.2f, 0.2f, 1});
    quad.transform().SetPosition({-0.1f, 0, 0});
    Draw();
    EXPECT_GT(At(0.49f, 0.5f).r, 200);
    EXPECT_GT(At(0.42f, 0.5f).r, 200);
    // The quad now covers x from 0 to 0.2 instead of -0.2 to 0. Nothing but its place on the
    // screen has changed, and it must turn from red to green.
    quad.transform().SetPosition({0.1f, 0, 0});
    Draw();
    EXPECT_GT(At(0.51f, 0.5f).g, 200);
}

TEST_F(Screenshot, InstancedCopiesKeepTheirOwnColours) {
    PlainCamera({0, 0, -4}, Color::black);
    auto shared = Material::Create(ShaderKind::Unlit, Color::green);
    MaterialPropertyBlock red;
    // The block recolours one cube while all three keep the same material, which is what lets them
    // share a batch. If the colour were lost on the way, the left cube would come out green.
    red.SetColor("_Color", Color::red);
    for (float x : {-1.0f, 0.0f, 1.0f}) {
        MeshRenderer& cube = CreatePrimitive(PrimitiveType::Cube, Color::white);
        cube.SetSharedMaterial(shared);
        cube.transform().SetPosition({x, 0, 0});
        cube.transform().SetLocalScale({0.8f, 0.8f, 0.8f});
        if (x < 0) cube.SetPropertyBlock(red);
    }
    Draw();
    EXPECT_EQ(gl->stats().instancedBatches, 1);
    EXPECT_LE(gl->stats().drawCalls, 2); // three cubes, one draw (plus no sky: solid clear)
    // A cube scaled to 0.8 has its near face at z = -0.4, so the point projected is the middle of
    // the face the camera sees.
    const Vector3 left = Camera::allCameras().front()->WorldToViewportPoint({-1, 0, -0.4f});
    const Vector3 right = Camera::allCameras().front()->WorldToViewportPoint({1, 0, -0.4f});
    EXPECT_GT(At(left.x, 1 - left.y).r, 200);
    EXPECT_LT(At(left.x, 1 - left.y).g, 40);
    EXPECT_GT(At(right.x, 1 - right.y).g, 200);
    EXPECT_LT(At(right.x, 1 - right.y).r, 40);
}

TEST_F(Screenshot, MaterialSlotsDrawTheirPartsAndVertexAlphaBlends) {
    PlainCamera({0, 0, -2}, Color::white);
    // Two quads side by side in one mesh, one part each; the right one half transparent black.
    auto mesh = std::make_shared<Mesh>();
    // The two points on the shared edge are listed twice, once for each quad, because a vertex
    // holds one colour: white for the left part and half-transparent black for the right.
    const Vector3 points[] = {{-1, -0.5f, 0}, {-1, 0.5f, 0}, {0, 0.5f, 0}, {0, -0.5f, 0},
                              {0, -0.5f, 0},  {0, 0.5f, 0},  {1, 0.5f, 0}, {1, -0.5f, 0}};
    const Color halfBlack{0, 0, 0, 0.5f};
    const Color colors[] = {Color::white, Color::white, Color::white, Color::white, halfBlack, halfBlack, halfBlack, halfBlack};
    mesh->SetVertices(points);
    mesh->SetColors(colors);
    const std::uint32_t left[] = {0, 1, 2, 0, 2, 3}, right[] = {4, 5, 6, 4, 6, 7};
    // The second argument numbers the part, and part n is drawn with the material in slot n. The
    // left quad gets the red material and the right one the transparent material.
    mesh->SetTriangles(left, 0);
    mesh->SetTriangles(right, 1);
    auto& renderer = GameObject::Create("Parts").AddComponent<MeshRenderer>(mesh, Material::Create(ShaderKind::Unlit, Color::red));
    renderer.SetSharedMaterials({Material::Create(ShaderKind::Unlit, Color::red), Material::Create(ShaderKind::UnlitTransparent)});
    Draw();
    const Pixel a = At(0.4f, 0.5f), b = At(0.6f, 0.5f);
    EXPECT_GT(a.r, 240);
    EXPECT_LT(a.g, 20);
    // Black at half alpha over the white background leaves half of 255, about 128. An opaque draw
    // would give 0 and a skipped part 255.
    EXPECT_NEAR(b.r, 128, 6);
    EXPECT_NEAR(b.g, 128, 6);

    renderer.materials()[0]->SetColor(Color::blue); // slot replaced by its own copy, still drawn
    Draw();
    EXPECT_GT(At(0.4f, 0.5f).b, 240);
}

TEST_F(Screenshot, RenderTextureCameraLightsLikeTheScreenCamera) {
    GameObject& sun = GameObject::Create("Sun");
    sun.transform().SetRotation(Quaternion::Euler(60, 0, 0));
    sun.AddComponent<Light>().shadowStrength = 1.0f;
    CreatePrimitive(PrimitiveType::Plane, Color::gray);
    Camera& screen = PlainCamera({0, 3, -3}, Color::black);
    screen.transform().LookAt(Vector3::zero);
    // Both cameras have the same pose, but the target is square and the screen is not. Only the
    // centre, where both look at the origin, is compared.
    Camera& mirror = PlainCamera({0, 3, -3}, Color::black);
    mirror.transform().LookAt(Vector3::zero);
    mirror.targetTexture = Texture::CreateRenderTarget(64, 64);
    Draw();
    ASSERT_TRUE(gl->ReadTexturePixels(*mirror.targetTexture));
    const std::uint32_t texel = mirror.targetTexture->GetPixel(32, 32);
    // Adds the three colour bytes, leaving out alpha, to match what Pixel::brightness gives for
    // the screen.
    const int textureBrightness = int(texel & 0xff) + int(texel >> 8 & 0xff) + int(texel >> 16 & 0xff);
    EXPECT_NEAR(textureBrightness, At(0.5f, 0.5f).brightness(), 12);
}

TEST_F(Screenshot, MirroredObjectsKeepTheirOutsideFaces) {
    GameObject& sun = GameObject::Create("Sun");
    sun.transform().SetRotation(Quaternion::LookRotation({1, -0.5f, 0.3f}));
    sun.AddComponent<Light>();
    MeshRenderer& cube = CreatePrimitive(PrimitiveType::Cube, Color::gray);
    cube.transform().SetRotation(Quaternion::Euler(20, 45, 0));
    PlainCamera({0, 0, -3}, Color::black);
    Draw();
    // One sample falls on each of the three visible faces. They are kept as values because the
    // next Draw overwrites the pixels.
    const Pixel left = At(0.45f, 0.5f), right = At(0.55f, 0.5f), top = At(0.5f, 0.4f);
    // A cube mirrored through its centre is the same cube: it must look the same.
    cube.transform().SetLocalScale({-1, 1, 1});
    Draw();
    for (auto [before, after] : {std::pair{left, At(0.45f, 0.5f)}, {right, At(0.55f, 0.5f)}, {top, At(0.5f, 0.4f)}})
        EXPECT_NEAR(before.brightness(), after.brightness(), 9);
}

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

TEST_F(Screenshot, ParticlesAndLinesFaceTheCamera) {
    Camera& camera = PlainCamera({0, 0, -3}, Color::black);
    camera.transform().SetRotation(Quaternion::Euler(0, 30, 0)); // at an angle, to show they turn
    // Turning the offset by the same rotation keeps the camera 3 units from the origin and facing
    // it, so the particle still lies at the centre of the picture.
    camera.transform().SetPosition(Quaternion::Euler(0, 30, 0) * Vector3{0, 0, -3});
    GameObject& fx = GameObject::Create("Fx");
    ParticleSystem& sparks = fx.AddComponent<ParticleSystem>();
    sparks.main.startSpeed = 0.0f;
    sparks.main.startSize = 1.0f;
    sparks.main.startColor = Color::red;
    sparks.shape.shape = ParticleShape::Point;
    sparks.emission.rateOverTime = 0.0f;
    // With no rate, the burst at time 0 gives the only particle. The point shape and zero speed
    // hold it at the origin.
    sparks.emission.bursts = {{0.0f, 1}};
    LineRenderer& line = GameObject::Create("Line").AddComponent<LineRenderer>();
    const Vector3 points[] = {{-3, 1, 0}, {3, 1, 0}};
    line.SetPositions(points);
    line.SetWidth(0.2f);
    line.SetColors(Color::green, Color::green);
    Draw();
    EXPECT_GT(At(0.5f, 0.5f).r, 150);
    const Vector3 onLine = camera.WorldToViewportPoint({0, 1, 0});
    EXPECT_GT(At(onLine.x, 1 - onLine.y).g, 200);
}

TEST_F(Screenshot, RenderNowDrawsADisabledIconCamera) {
    constexpr int ICON_LAYER = 12;
    auto icon = Texture::CreateRenderTarget(32, 32);
    // Color::clear has an alpha of 0, which the corner keeps because nothing is drawn over it.
    // With an opaque background the icon would have no see-through surround.
    Camera& camera = PlainCamera({50, 0, -2}, Color::clear, 1 << ICON_LAYER);
    camera.targetTexture = icon;
    camera.SetEnabled(false); // drawn once, on demand
    MeshRenderer& item = CreatePrimitive(PrimitiveType::Sphere, Color::white);
    item.SetSharedMaterial(Material::Create(ShaderKind::Unlit, Color::yellow));
    item.transform().SetPosition({50, 0, 0});
    item.gameObject().SetLayer(ICON_LAYER);
    // No frame has run since the objects were made, so this call alone has to draw them into the
    // target.
    gl->RenderNow(camera);
    ASSERT_TRUE(gl->ReadTexturePixels(*icon));
    // Alpha is the top byte of a texel, so shifting by 24 leaves just that.
    EXPECT_EQ(icon->GetPixel(16, 16) >> 24, 255u); // the item, opaque
    EXPECT_EQ(icon->GetPixel(0, 0) >> 24, 0u);     // around it stays see-through
}

TEST_F(Screenshot, TexturesUploadAgainForALaterRenderer) {
    // Texture outlives one renderer and is drawn by the next, as shared defaults are.
    const std::uint8_t red[4] = {255, 0, 0, 255};
    // Being static, the texture stays alive when the fixture's engine is replaced below.
    static const auto shared = Texture::Create(1, 1, red);
    auto draw = [&] {
        PlainCamera({0, 0, -1}, Color::black);
        auto material = Material::Create(ShaderKind::Unlit);
        material->SetMainTexture(shared);
        CreatePrimitive(PrimitiveType::Quad, Color::white).SetSharedMaterial(material);
        Draw();
        EXPECT_GT(At(0.5f, 0.5f).r, 240);
    };
    draw();
    // This destroys the engine together with its renderer, and SetUp builds new ones. A GL texture
    // made for the first renderer is of no use to the second, so the pixels must be uploaded
    // again. The scene is rebuilt too, inside the lambda.
    TearDown();
    SetUp();
    draw();
}

TEST_F(Screenshot, OneRenderersOverrideDoesNotReachTheNext) {
    PlainCamera({0, 0, -4}, Color::black);
    auto flash = Shader::Create("Test/Flash", "", R"(#version 300 es
precision mediump float;
uniform float _Flash;
out vec4 fragColor;
void main() { fragColor = vec4(_Flash, 0.0, 1.0 - _Flash, 1.0); }
)", BlendMode::Opaque);
    auto material = std::make_shared<Material>(flash);
    MaterialPropertyBlock hit;
    // A GL program keeps a uniform's value until it is set again. The left cube draws with 1 and
    // shows red; the right one sets nothing and must go back to 0, which shows blue, instead of
    // inheriting the 1.
    hit.SetFloat("_Flash", 1.0f);
    for (float x : {-1.0f, 1.0f}) {
        MeshRenderer& cube = CreatePrimitive(PrimitiveType::Cube, Color::white);
        cube.SetSharedMaterial(material);
        cube.transform().SetPosition({x, 0, 0});
        if (x < 0) cube.SetPropertyBlock(hit); // drawn first: added first, same material and mesh
    }
    Draw();
    const Vector3 left = Camera::allCameras().front()->WorldToViewportPoint({-1, 0, -0.5f});
    const Vector3 right = Camera::allCameras().front()->WorldToViewportPoint({1, 0, -0.5f});
    EXPECT_GT(At(left.x, 1 - left.y).r, 240);
    EXPECT_GT(At(right.x, 1 - right.y).b, 240);
    EXPECT_LT(At(right.x, 1 - right.y).r, 15);
}
