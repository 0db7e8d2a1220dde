#include <string>
#include <vector>

#include "content/maps/MapPlaceables.h"
#include "content/sandbox/SandboxParts.h"
#include "content/world/WorldContent.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "game/audio/SoundHandler.h"
#include "game/core/GameLayers.h"
#include "game/world/Portal.h"
#include "game/world/PortalAnimation.h"
#include "game/world/PortalControl.h"
#include "game/world/PortalHUEChanger.h"
#include "game/world/PortalMesh.h"
#include "game/world/PortalOptimization.h"
#include "game/world/PortalPhysicsAffector.h"
#include "game/world/PortalTransition.h"
#include "game/world/PortalView.h"
#include "game/world/PortalTeleport.h"

using eng::Color;
using eng::PrimitiveType;
using eng::Vector3;
using namespace Orvan::Kel::FPS;

namespace {

// Each portal of the pair has its own hue, so the player tells which one the aim moves.
constexpr float HUES[] = {0.58f, 0.08f};
constexpr float WIDTH = 1.3f, HEIGHT = 2.1f;

// An upright oval: a flat cylinder turned to face along the portal's forward axis.
eng::MeshRenderer& Oval(eng::Transform& parent, const char* name, Color color, float grow, float z) {
    return Part(parent, PrimitiveType::Cylinder, color, name, {0, 0, z}, {WIDTH + grow, 0.01f, HEIGHT + grow}, {90, 0, 0});
}

// The rim glows in the portal's hue; the surface shows the partner's view where it lies on screen.
eng::MeshRenderer& BuildLook(eng::Transform& root, float hue) {
    eng::GameObject& visual = eng::GameObject::Create("Visual", &root);
    const Color rimColor = Color::HSVToRGB(hue, 0.85f, 1);
    eng::MeshRenderer& rim = Oval(visual.transform(), "Rim", rimColor, 0.2f, 0);
    rim.material()->SetColor(eng::Material::EMISSION_COLOR, rimColor * 0.8f);
    eng::MeshRenderer& surface = Oval(visual.transform(), "Surface", Color::white, 0, 0.015f);
    surface.SetMaterial(eng::Material::Create(eng::ShaderKind::Unlit));
    surface.material()->SetFloat(eng::Material::SCREEN_SPACE, 1);
    surface.castShadows = false;
    auto& hueChanger = visual.AddComponent<Orvan::Kel::Portal::PortalHUEChanger>();
    hueChanger.targets = {&rim, &surface};
    hueChanger.value = hue;
    hueChanger.Apply();
    // The views through portals leave every portal's own face out.
    SetLayerRecursively(visual, GameLayers::PORTAL);
    return surface;
}

// Hidden until placed; its trigger reaches a little in front of the surface, so whatever walks
// or drives up to the wall goes in before it touches the wall.
Portal& BuildPortal(eng::Transform& parent, const char* name, float hue) {
    eng::GameObject& root = eng::GameObject::Create(name, &parent);
    // Inactive while built, so every part wakes with its wiring in place.
    root.SetActive(false);
    auto& portal = root.AddComponent<Portal>();
    eng::MeshRenderer& surface = BuildLook(root.transform(), hue);

    auto& trigger = root.AddComponent<eng::BoxCollider>();
    trigger.SetSize({WIDTH, HEIGHT, 0.6f});
    trigger.SetCenter({0, 0, 0.3f});
    trigger.SetIsTrigger(true);
    root.SetLayer(GameLayers::PORTAL);

    // The crossing surface, turned so its z points through it, into the wall.
    eng::Transform& entry = Joint(root.transform(), "Entry Plane", {}, {0, 180, 0});
    auto& transition = root.AddComponent<Orvan::Kel::Portal::PortalTransition>();
    transition.entryPlane = &entry;
    transition.planeSize = {WIDTH, HEIGHT};
    portal.transition = &transition;

    auto& animator = root.AddComponent<eng::Animator>(eng::AnimatorController::Find("Portal"));
    auto& animation = root.AddComponent<Orvan::Kel::Portal::PortalAnimation>();
    animation.portalAnimator = &animator;
    animation.portalTransition = &transition;
    root.AddComponent<PortalAnimEventHandler>().portal = &portal;

    auto& view = root.AddComponent<Orvan::Kel::Portal::PortalView>();
    view.portalRoot1 = &entry;
    view.portalTransition = &transition;
    auto& mesh = surface.gameObject().AddComponent<Orvan::Kel::Portal::PortalMesh>();
    mesh.view = &view;
    auto& culling = root.AddComponent<Orvan::Kel::Portal::PortalOptimization>();
    culling.portalView = &view;
    culling.portalTransition = &transition;
    auto& affector = root.AddComponent<Orvan::Kel::Portal::PortalPhysicsAffector>();
    affector.portalTransition = &transition;
    affector.physicMask = eng::LayerMask::GetMask({GameLayers::PROP, GameLayers::CHARACTER});
    affector.force = 2000;

    root.AddComponent<eng::AudioSource>().playOnAwake = false;
    portal.soundHandler = &root.AddComponent<SoundHandler>();
    portal.openClip = eng::AudioClip::Find("sfx_portal_open");
    portal.closeClip = eng::AudioClip::Find("sfx_portal_close");
    portal.passClip = eng::AudioClip::Find("sfx_portal_pass");
    return portal;
}

// Each portal's view camera stands behind the partner and looks out of it; it leaves out the
// held weapon and every portal's face.
void LinkView(Portal& from, Portal& to) {
    auto& view = *from.GetComponent<Orvan::Kel::Portal::PortalView>();
    view.portalRoot2 = &to.transform();
    eng::GameObject& eye = eng::GameObject::Create("View Camera " + from.gameObject().name, &to.transform());
    auto& camera = eye.AddComponent<eng::Camera>();
    camera.cullingMask = ~eng::LayerMask::GetMask({GameLayers::FIRST_PERSON, GameLayers::PORTAL});
    view.portalViewCamera = &camera;
    from.GetComponent<Orvan::Kel::Portal::PortalTransition>()->exit = to.GetComponent<Orvan::Kel::Portal::PortalTransition>();
}

// The pair the portal gun places, linked both ways and listed in the scene's portal registry.
void BuildPortalPair(eng::GameObject& root) {
    auto& control = root.AddComponent<PortalControl>();
    Portal& a = BuildPortal(root.transform(), "Portal A", HUES[0]);
    Portal& b = BuildPortal(root.transform(), "Portal B", HUES[1]);
    a.other = &b;
    b.other = &a;
    LinkView(a, b);
    LinkView(b, a);
    control.portals = {&a, &b};
}

// Where a layout puts a portal at start: a point on a surface and the surface's outward normal.
struct PortalSpot {
    Vector3 point, normal;
    static void Describe(eng::AssetSchema<PortalSpot>& s) {
        s.field("point", &PortalSpot::point);
        s.field("normal", &PortalSpot::normal);
    }
};

struct PortalPairFields {
    std::vector<PortalSpot> placed;
    static void Describe(eng::AssetSchema<PortalPairFields>& s) { s.optional("placed", &PortalPairFields::placed); }
    std::string Problem() const {
        if (placed.size() > 2) return "a portal pair places at most two portals";
        for (const PortalSpot& spot : placed)
            if (spot.normal.magnitude() < 1e-5f) return "a placed portal needs a normal that is not zero";
        return {};
    }
};

const Color ARCH{0.3f, 0.28f, 0.36f}, SWIRL{0.62f, 0.3f, 1.0f};

// A stone arch with a violet glow across it, walked through either way; the posts are solid, the
// opening is the trigger.
void BuildScenePortal(eng::GameObject& root) {
    eng::Transform& t = root.transform();
    for (float x : {-1.45f, 1.45f}) {
        eng::MeshRenderer& post = Part(t, PrimitiveType::Cube, ARCH, "Post", {x, 1.6f, 0}, {0.5f, 3.2f, 0.5f});
        post.gameObject().AddComponent<eng::BoxCollider>();
    }
    Part(t, PrimitiveType::Cube, ARCH, "Lintel", {0, 3.45f, 0}, {3.4f, 0.5f, 0.5f});
    eng::MeshRenderer& swirl = Part(t, PrimitiveType::Cylinder, SWIRL, "Glow", {0, 1.6f, 0}, {2.4f, 0.01f, 3.2f}, {90, 0, 0});
    swirl.material()->SetColor(eng::Material::EMISSION_COLOR, SWIRL * 0.7f);
    root.AddComponent<PortalTeleport>();
    auto& trigger = root.AddComponent<eng::BoxCollider>();
    trigger.SetSize({2.4f, 3.2f, 0.8f});
    trigger.SetCenter({0, 1.6f, 0});
    trigger.SetIsTrigger(true);
    root.SetLayer(GameLayers::PORTAL);
}

struct ScenePortalFields {
    std::string sceneToLoad, displayName;
    float fadeDuration = 1;
    static void Describe(eng::AssetSchema<ScenePortalFields>& s) {
        s.field("sceneToLoad", &ScenePortalFields::sceneToLoad);
        s.optional("displayName", &ScenePortalFields::displayName);
        s.optional("fadeDuration", &ScenePortalFields::fadeDuration);
    }
    std::string Problem() const {
        if (eng::SceneManager::GetBuildIndex(sceneToLoad) < 0) return "there is no scene named \"" + sceneToLoad + "\"";
        if (!(fadeDuration >= 0)) return "a fade lasts 0 seconds or more";
        return {};
    }
};

}  // namespace

void RegisterPortalTemplates() {
    eng::Template::Register("Portals", BuildPortalPair);
    eng::Template::Register("ScenePortal", BuildScenePortal);
    MapPlaceables::Register<ScenePortalFields>("ScenePortal", [](eng::GameObject& placed, const ScenePortalFields& fields) {
        auto& door = *placed.GetComponent<PortalTeleport>();
        door.sceneToLoad = fields.sceneToLoad;
        door.displayName = fields.displayName.empty() ? fields.sceneToLoad : fields.displayName;
        door.fadeDuration = fields.fadeDuration;
    });
    // Placed as the gun places them, so a layout's portals behave as shot ones.
    MapPlaceables::Register<PortalPairFields>("Portals", [](eng::GameObject& placed, const PortalPairFields& fields) {
        auto& control = *placed.GetComponent<PortalControl>();
        for (size_t i = 0; i < fields.placed.size(); ++i) {
            eng::RaycastHit hit;
            hit.point = fields.placed[i].point;
            hit.normal = fields.placed[i].normal.normalized();
            control.portals[i]->MovePortal(hit);
        }
    });
}
