#include <vector>

#include "content/maps/MapPlaceables.h"
#include "content/sandbox/SandboxParts.h"
#include "content/world/PortalParts.h"
#include "content/world/WorldContent.h"
#include "engine/anim/Animator.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "game/core/GameLayers.h"
#include "game/world/PortalAnimation.h"
#include "game/world/PortalHUEChanger.h"
#include "game/world/PortalMesh.h"
#include "game/world/PortalOptimization.h"
#include "game/world/PortalTransition.h"
#include "game/world/PortalView.h"

using eng::Color;
using eng::PrimitiveType;
using namespace Orvan::Kel::Portal;

// A pair of gates standing on the ground, each a frame round a surface that shows what lies
// beyond the other, from either side; walked, driven or thrown through, a body comes out of the
// other at the mirrored place.
namespace {

// The opening: a tall player walks through upright, the largest bots too.
constexpr float WIDTH = 2.2f, HEIGHT = 2.6f;
constexpr float POST = 0.25f;       // the frame's posts and lintel, square in section
constexpr float FRAME_DEPTH = 1.1f; // deep enough to hide the surface's slab behind it
constexpr float SLAB = 0.5f;        // more than the player camera's near plane reaches past its eye
constexpr float WATCHED = 1.6f;     // how far either side of the surface bodies are watched

void BuildFrame(eng::Transform& root, Color hue) {
    const Color stone{0.32f, 0.33f, 0.38f};
    for (float side : {-1.0f, 1.0f}) {
        eng::MeshRenderer& post = Part(root, PrimitiveType::Cube, stone, "Post", {side * (WIDTH + POST) / 2, (HEIGHT + POST) / 2, 0},
                                       {POST, HEIGHT + POST, FRAME_DEPTH});
        post.gameObject().AddComponent<eng::BoxCollider>();
    }
    eng::MeshRenderer& lintel =
        Part(root, PrimitiveType::Cube, stone, "Lintel", {0, HEIGHT + POST / 2, 0}, {WIDTH + 2 * POST, POST, FRAME_DEPTH});
    lintel.gameObject().AddComponent<eng::BoxCollider>();
    // A glowing inner edge in the gate's hue, both faces.
    for (float face : {-1.0f, 1.0f}) {
        const float z = face * (FRAME_DEPTH / 2 + 0.005f);
        for (float side : {-1.0f, 1.0f}) {
            auto& edge = Part(root, PrimitiveType::Cube, hue, "Glow", {side * (WIDTH / 2 + 0.04f), HEIGHT / 2, z}, {0.08f, HEIGHT, 0.01f});
            edge.material()->SetColor(eng::Material::EMISSION_COLOR, hue * 0.9f);
        }
        auto& top = Part(root, PrimitiveType::Cube, hue, "Glow", {0, HEIGHT - 0.04f, z}, {WIDTH, 0.08f, 0.01f});
        top.material()->SetColor(eng::Material::EMISSION_COLOR, hue * 0.9f);
    }
}

// The surface grows and shrinks with the open and close animations; it samples the view where it
// lies on screen, and is left out of every portal's view.
PortalMesh& BuildSurface(eng::Transform& root, float hue) {
    eng::GameObject& visual = eng::GameObject::Create("Visual", &root);
    visual.transform().SetLocalPosition({0, HEIGHT / 2, 0});
    eng::MeshRenderer& surface = Part(visual.transform(), PrimitiveType::Cube, Color::white, "Surface", {}, {WIDTH, HEIGHT, 0.01f});
    surface.SetMaterial(eng::Material::Create(eng::ShaderKind::Unlit));
    surface.material()->SetFloat(eng::Material::SCREEN_SPACE, 1);
    surface.castShadows = false;
    auto& hueChanger = visual.AddComponent<PortalHUEChanger>();
    hueChanger.targets = {&surface};
    hueChanger.value = hue;
    hueChanger.Apply();
    SetLayerRecursively(visual, GameLayers::PORTAL);
    auto& mesh = surface.gameObject().AddComponent<PortalMesh>();
    mesh.depth = SLAB;
    return mesh;
}

// Hidden until placed, like the gun's portals; placing it opens it.
PortalView& BuildGate(eng::Transform& parent, const char* name, float hue) {
    eng::GameObject& root = eng::GameObject::Create(name, &parent);
    root.SetActive(false);
    const Color hueColor = Color::HSVToRGB(hue, 0.85f, 1);
    BuildFrame(root.transform(), hueColor);
    PortalMesh& mesh = BuildSurface(root.transform(), hue);

    // The crossing surface through the middle of the opening, its z pointing in from the front;
    // its rectangle reaches under the ground, so feet on the ground count as over it.
    eng::Transform& entry = Joint(root.transform(), "Entry Plane", {0, HEIGHT / 2, 0}, {0, 180, 0});
    auto& transition = root.AddComponent<PortalTransition>();
    transition.entryPlane = &entry;
    transition.planeSize = {WIDTH, HEIGHT + 0.6f};
    auto& watched = root.AddComponent<eng::BoxCollider>();
    watched.SetSize({WIDTH, HEIGHT, 2 * WATCHED});
    watched.SetCenter({0, HEIGHT / 2, 0});
    watched.SetIsTrigger(true);
    root.SetLayer(GameLayers::PORTAL);

    auto& animator = root.AddComponent<eng::Animator>(eng::AnimatorController::Find("Portal"));
    auto& animation = root.AddComponent<PortalAnimation>();
    animation.portalAnimator = &animator;
    animation.portalTransition = &transition;

    // The frame a partner's view camera hangs in: level with the entry plane, looking out.
    Joint(root.transform(), "View Frame", {0, HEIGHT / 2, 0});
    auto& view = root.AddComponent<PortalView>();
    view.portalRoot1 = &entry;
    view.portalTransition = &transition;
    mesh.view = &view;
    auto& culling = entry.gameObject().AddComponent<PortalOptimization>();
    culling.cullRadius = 0.5f * HEIGHT + 0.3f;
    culling.portalView = &view;
    culling.portalTransition = &transition;
    AddPortalAffector(root, transition);
    return view;
}

// Each gate's view camera stands behind the partner as the player stands before this gate; it
// leaves out the held weapon and every portal's surface.
void Link(PortalView& from, PortalView& to) {
    eng::Transform& frame = *to.transform().Find("View Frame");
    from.portalRoot2 = &frame;
    eng::GameObject& eye = eng::GameObject::Create("View Camera " + from.gameObject().name, &frame);
    auto& camera = eye.AddComponent<eng::Camera>();
    camera.cullingMask = ~eng::LayerMask::GetMask({GameLayers::FIRST_PERSON, GameLayers::PORTAL});
    from.portalViewCamera = &camera;
    from.portalTransition->exit = to.portalTransition;
}

void BuildGatePair(eng::GameObject& root) {
    PortalView& a = BuildGate(root.transform(), "Gate A", PORTAL_HUES[0]);
    PortalView& b = BuildGate(root.transform(), "Gate B", PORTAL_HUES[1]);
    Link(a, b);
    Link(b, a);
}

}  // namespace

void RegisterPortalGateTemplates() {
    eng::Template::Register("PortalGates", BuildGatePair);
    // "placed" puts each gate's middle on the ground at a point, facing along the normal.
    MapPlaceables::Register<PortalPairFields>("PortalGates", [](eng::GameObject& placed, const PortalPairFields& fields) {
        std::vector<PortalView*> gates;
        placed.GetComponentsInChildren(gates, true);
        Orvan::Kel::FPS::IPortal* const pair[2] = {gates[0], gates[1]};
        fields.Place(pair);
    });
}
