#include <string>

#include "content/maps/MapPlaceables.h"
#include "content/sandbox/SandboxParts.h"
#include "content/world/PortalParts.h"
#include "content/world/WorldContent.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "game/audio/SoundHandler.h"
#include "game/core/GameLayers.h"
#include "game/world/Portal.h"
#include "game/world/PortalControl.h"
#include "game/world/PortalTransition.h"
#include "game/world/PortalTeleport.h"

using eng::Color;
using eng::PrimitiveType;
using eng::Vector3;
using namespace Orvan::Kel::FPS;

namespace {

constexpr float WIDTH = 1.3f, HEIGHT = 2.1f;

// An upright oval: a flat cylinder turned to face along the portal's forward axis.
eng::MeshRenderer& Oval(eng::Transform& parent, const char* name, Color color, float grow, float z) {
    return Part(parent, PrimitiveType::Cylinder, color, name, {0, 0, z}, {WIDTH + grow, 0.01f, HEIGHT + grow}, {90, 0, 0});
}

// The rim glows in the portal's hue round a swirl of it: these portals are gone through, not
// seen through.
void BuildLook(eng::Transform& root, float hue) {
    eng::GameObject& visual = eng::GameObject::Create("Visual", &root);
    const Color rimColor = Color::HSVToRGB(hue, 0.85f, 1);
    eng::MeshRenderer& rim = Oval(visual.transform(), "Rim", rimColor, 0.2f, 0);
    rim.material()->SetColor(eng::Material::EMISSION_COLOR, rimColor * 0.8f);
    const Color swirlColor = Color::HSVToRGB(hue, 0.45f, 1);
    eng::MeshRenderer& swirl = Oval(visual.transform(), "Surface", swirlColor, 0, 0.015f);
    swirl.material()->SetColor(eng::Material::EMISSION_COLOR, swirlColor * 0.6f);
    swirl.castShadows = false;
    SetLayerRecursively(visual, GameLayers::PORTAL);
}

// Hidden until placed; its trigger reaches a little in front of the surface, so whatever walks
// or drives up to the wall goes in before it touches the wall.
Portal& BuildPortal(eng::Transform& parent, const char* name, float hue) {
    eng::GameObject& root = eng::GameObject::Create(name, &parent);
    // Inactive while built, so every part wakes with its wiring in place.
    root.SetActive(false);
    auto& portal = root.AddComponent<Portal>();
    BuildLook(root.transform(), hue);

    auto& trigger = root.AddComponent<eng::BoxCollider>();
    trigger.SetSize({WIDTH, HEIGHT, 0.6f});
    trigger.SetCenter({0, 0, 0.3f});
    trigger.SetIsTrigger(true);
    root.SetLayer(GameLayers::PORTAL);

    // Its open state, apart from the trigger so it never watches anything cross: what is near
    // is pushed as the portal opens and pulled as it closes.
    eng::GameObject& opening = eng::GameObject::Create("Opening", &root.transform());
    auto& transition = opening.AddComponent<Orvan::Kel::Portal::PortalTransition>();
    portal.transition = &transition;
    AddPortalAffector(opening, transition);

    root.AddComponent<eng::Animator>(eng::AnimatorController::Find("Portal"));
    portal.portalAnimator = root.GetComponent<eng::Animator>();
    root.AddComponent<PortalAnimEventHandler>().portal = &portal;

    root.AddComponent<eng::AudioSource>().playOnAwake = false;
    portal.soundHandler = &root.AddComponent<SoundHandler>();
    portal.openClip = eng::AudioClip::Find("sfx_portal_open");
    portal.closeClip = eng::AudioClip::Find("sfx_portal_close");
    portal.passClip = eng::AudioClip::Find("sfx_portal_pass");
    return portal;
}

// The pair the portal gun places, linked both ways and listed in the scene's portal registry.
void BuildPortalPair(eng::GameObject& root) {
    auto& control = root.AddComponent<PortalControl>();
    Portal& a = BuildPortal(root.transform(), "Portal A", PORTAL_HUES[0]);
    Portal& b = BuildPortal(root.transform(), "Portal B", PORTAL_HUES[1]);
    a.other = &b;
    b.other = &a;
    control.portals = {&a, &b};
}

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
        const auto& control = *placed.GetComponent<PortalControl>();
        IPortal* const pair[2] = {control.portals[0].get(), control.portals[1].get()};
        fields.Place(pair);
    });
}
