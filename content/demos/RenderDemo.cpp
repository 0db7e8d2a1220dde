/*
 * Builds a fixed still life for the renderer: a sun, a checked ground, a table of coloured
 * primitives, a camera and a light vignette. Everything goes into the current scene, and the
 * camera is returned so a caller can draw through it at once. The registered scene runs the same
 * function and ignores that result.
 */
#include "content/demos/RenderDemo.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/Texture.h"

using namespace eng;

Camera& BuildRenderDemo() {
    GameObject& sunObject = GameObject::Create("Sun");
    sunObject.transform().SetRotation(Quaternion::Euler(45.0f, 35.0f, 0.0f));
    sunObject.AddComponent<Light>();

    MeshRenderer& ground = CreatePrimitive(PrimitiveType::Plane, Color::white, "Ground");
    ground.transform().SetLocalScale({40, 1, 40}); // past the fog, so no edge shows
    // Faint 4 m checks give the eye distance and scale.
    const Color32 light = Color{0.57f, 0.74f, 0.44f}, dark = Color{0.52f, 0.69f, 0.40f};
    std::uint8_t checks[2 * 2 * 4];
    for (int i = 0; i < 4; ++i) {
        // Texels 0 and 3 are opposite corners of the 2x2 image, so light and dark alternate both
        // ways and go on alternating where the texture repeats.
        const Color32 c = (i == 0 || i == 3) ? light : dark;
        checks[i * 4] = c.r, checks[i * 4 + 1] = c.g, checks[i * 4 + 2] = c.b, checks[i * 4 + 3] = 255;
    }
    auto groundMaterial = Material::Create(ShaderKind::Lit);
    groundMaterial->SetMainTexture(Texture::Create(2, 2, checks, TextureFilter::Nearest));
    // Each repeat holds two checks, so 50 repeats give 100 checks across. At 4 m each that is 400
    // m, the plane's 10 units times the scale of 40; change the scale and this number together.
    groundMaterial->SetTextureScale(Material::MAIN_TEXTURE, {50, 50});
    ground.SetSharedMaterial(groundMaterial);

    struct Placed {
        PrimitiveType type;
        Color color;
        Vector3 position;
        Vector3 euler;
        Vector3 scale;
    };
    // Heights are half of each shape's own, so the props rest on y = 0: the 1.5 cube sits at 0.75,
    // the 2-unit capsules at 1. Rotations turn about y only, which keeps the bases flat.
    const Placed props[] = {
        {PrimitiveType::Cube, {0.93f, 0.42f, 0.32f}, {0.0f, 0.75f, 4.0f}, {0, 30, 0}, {1.5f, 1.5f, 1.5f}},
        {PrimitiveType::Cube, {0.98f, 0.80f, 0.36f}, {-4.4f, 0.5f, 4.2f}, {0, -15, 0}, {1, 1, 1}},
        {PrimitiveType::Cube, {0.40f, 0.62f, 0.90f}, {3.4f, 1.0f, 8.0f}, {0, 10, 0}, {2, 2, 2}},
        {PrimitiveType::Cube, {0.85f, 0.85f, 0.82f}, {-6.0f, 1.5f, 12.0f}, {0, 40, 0}, {3, 3, 3}},
        {PrimitiveType::Capsule, {0.55f, 0.40f, 0.80f}, {-1.8f, 1.0f, 2.6f}, {0, 0, 0}, {1, 1, 1}},
        {PrimitiveType::Capsule, {0.30f, 0.75f, 0.70f}, {2.2f, 1.0f, 3.2f}, {0, 0, 0}, {1, 1, 1}},
        {PrimitiveType::Sphere, {0.95f, 0.60f, 0.75f}, {1.0f, 0.5f, 1.4f}, {0, 0, 0}, {1, 1, 1}},
        {PrimitiveType::Cylinder, {0.95f, 0.65f, 0.30f}, {5.5f, 1.0f, 4.5f}, {0, 0, 0}, {0.8f, 1, 0.8f}},
    };
    for (const Placed& p : props) {
        MeshRenderer& r = CreatePrimitive(p.type, p.color);
        r.transform().SetPositionAndRotation(p.position, Quaternion::Euler(p.euler));
        r.transform().SetLocalScale(p.scale);
    }

    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().SetPosition({0.0f, 2.6f, -4.5f});
    // Aims from the position set just above, so the order of these two calls matters.
    cameraObject.transform().LookAt(Vector3{0.0f, 0.9f, 4.0f});
    Camera& camera = cameraObject.AddComponent<Camera>();

    GameObject::Create("Post").AddComponent<PostProcessVolume>().profile->vignette.intensity = 0.25f;
    return camera;
}

void RegisterRenderDemoScene() {
    // The lambda fits the builder to the scene list's signature: it takes a scene it does not use
    // and drops the returned camera. The index test keeps a repeated call from adding the name
    // twice.
    if (SceneManager::GetBuildIndex("RenderDemo") < 0) SceneManager::AddScene("RenderDemo", [](Scene&) { BuildRenderDemo(); });
}
