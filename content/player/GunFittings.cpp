#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "content/player/PlayerContent.h"
#include "content/sandbox/SandboxParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/services/AssetDatabase.h"
#include "game/audio/SoundHandler.h"
#include "game/catalogue/CaseData.h"
#include "game/motion/FeelPreset.h"
#include "game/motion/ItemOffsetData.h"
#include "game/weapons/Casing.h"
#include "game/weapons/Gun.h"
#include "game/weapons/ItemDataManager.h"
#include "game/weapons/Scope.h"
#include "game/world/SimpleTransient.h"

using eng::Color;
using eng::PrimitiveType;
using eng::Vector3;
using namespace Orvan::Kel::FPS;

namespace {

constexpr Color BRASS{0.85f, 0.66f, 0.25f};
constexpr Color SHELL_RED{0.7f, 0.12f, 0.1f};

struct CaseLook {
    const char* name;  // the template, and its record in the casing data
    Color color;
    Vector3 size;
};

constexpr std::array<CaseLook, 3> CASES = {{
    {"Pistol Case", BRASS, {0.009f, 0.009f, 0.018f}},
    {"Rifle Case", BRASS, {0.009f, 0.009f, 0.04f}},
    {"Shell Case", SHELL_RED, {0.018f, 0.018f, 0.05f}},
}};

// Light enough that the record's forces throw it a metre or two; on its own layer, so it bounces
// off the world but never off the player, the characters or the rounds.
void BuildCase(eng::GameObject& root, const CaseLook& look) {
    Part(root.transform(), PrimitiveType::Cylinder, look.color, "Case Body", {}, {look.size.x, look.size.z / 2, look.size.y},
         {90, 0, 0});
    auto& body = root.AddComponent<eng::Rigidbody>();
    body.SetMass(0.02f);
    body.SetAngularDrag(0.5f);
    root.AddComponent<eng::BoxCollider>().SetSize(look.size);
    root.AddComponent<Orvan::Kel::Portal::SimpleTransient>();
    eng::GameObject& voice = eng::GameObject::Create("Voice", &root.transform());
    voice.AddComponent<eng::AudioSource>().playOnAwake = false;
    voice.AddComponent<SoundHandler>();
    root.AddComponent<Casing>().caseData = eng::AssetDatabase::Shared().Find<Orvan::Kel::Monet::CaseData>(look.name);
    SetLayerRecursively(root, GameLayers::CASING);
}

// A short hot flash that stays with the muzzle, on the first-person layer with the weapon.
eng::ParticleSystem& AddMuzzleFlash(eng::Transform& muzzle, float size) {
    eng::GameObject& object = eng::GameObject::Create("Muzzle Flash", &muzzle);
    auto& flash = object.AddComponent<eng::ParticleSystem>();
    flash.main.duration = 0.05f;
    flash.main.looping = false;
    flash.main.playOnAwake = false;
    flash.main.startLifetime = {0.03f, 0.07f};
    flash.main.startSpeed = {0.3f, 1.2f};
    flash.main.startSize = {size * 0.5f, size};
    flash.main.startColor = {1.0f, 0.82f, 0.45f, 1};
    flash.main.simulationSpace = eng::ParticleSimulationSpace::Local;
    flash.emission.rateOverTime = 0;
    flash.emission.bursts = {{0, 6}};
    flash.shape.shape = eng::ParticleShape::Cone;
    flash.shape.angle = 20;
    flash.shape.radius = 0.01f;
    return flash;
}

// The lens while aimed: fine cross hairs and a dot on faintly tinted glass the zoomed view shows
// through.
std::shared_ptr<eng::Material> ReticleLens() {
    constexpr int SIZE = 64;
    std::vector<std::uint8_t> pixels(SIZE * SIZE * 4);
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x) {
            const int dx = x - SIZE / 2, dy = y - SIZE / 2;
            const bool line = dx == 0 || dy == 0 || dx * dx + dy * dy <= 2;
            std::uint8_t* p = &pixels[static_cast<size_t>((y * SIZE + x) * 4)];
            p[0] = line ? 10 : 150;
            p[1] = line ? 10 : 200;
            p[2] = line ? 10 : 210;
            p[3] = line ? 255 : 30;
        }
    auto lens = eng::Material::Create(eng::ShaderKind::UnlitTransparent);
    lens->SetMainTexture(eng::Texture::Create(SIZE, SIZE, pixels.data()));
    return lens;
}

// A scope on the model's "Scope" (the model itself without one) whose "Tube" is its lens: seen
// down its length, its cap shows the reticle.
Scope& AddScope(eng::Transform& model, float zoom) {
    eng::Transform* sight = model.Find("Scope");
    auto& scope = (sight ? *sight : model).gameObject().AddComponent<Scope>();
    scope.materialIndex = 0;
    scope.materialHidden = eng::Material::Create(eng::ShaderKind::Lit, {0.12f, 0.12f, 0.14f});
    scope.fieldOfViewMultiplierAim = zoom;
    scope.fieldOfViewMultiplierAimWeapon = zoom;  // the lens grows to fill the view
    scope.multiplierMouseSensivity = zoom;        // the look slows as much as the view narrows
    // The lens is built as the aimed look (the scope remembers it when it wakes) and covered until
    // the first aim.
    scope.materialDefault = ReticleLens();
    if (eng::Transform* tube = sight ? sight->Find("Tube") : nullptr) {
        scope.meshRenderer = tube->GetComponent<eng::MeshRenderer>();
        scope.meshRenderer->SetSharedMaterials({scope.materialDefault});
    }
    return scope;
}

// Plain sights: the usual narrowing, no lens and no slower look, but a sight the hold can aim.
Scope& AddIronSight(eng::Transform& model) {
    auto& sight = model.gameObject().AddComponent<Scope>();
    sight.materialIndex = -1;
    sight.fieldOfViewMultiplierAimWeapon = 1;
    sight.multiplierMouseSensivity = 1;
    return sight;
}

}  // namespace

void RegisterCasingTemplates() {
    for (const CaseLook& look : CASES) eng::Template::Register(look.name, [&look](eng::GameObject& root) { BuildCase(root, look); });
}

void FitGun(Gun& gun, const GunFitting& fitting) {
    eng::Transform& model = gun.transform();
    if (eng::Transform* muzzle = model.Find("Muzzle")) gun.muzzleEffect = &AddMuzzleFlash(*muzzle, fitting.flashSize);
    if (fitting.caseTemplate) {
        gun.casePref = eng::TemplateRef(fitting.caseTemplate);
        gun.socketEjection = model.Find("Ejection");
    }
    const std::string title = gun.weaponData ? gun.weaponData->title : std::string();
    auto& hold = model.gameObject().AddComponent<ItemDataManager>();
    const eng::AssetDatabase& assets = eng::AssetDatabase::Shared();
    hold.itemOffsetData = assets.Find<ItemOffsetData>(title + " Hold");
    hold.feelPreset = assets.Find<Motions::FeelPreset>(title + " Feel");
    // The gun looked for a scope when it woke, before this was fitted.
    gun.scope = fitting.scopeZoom > 0 ? &AddScope(model, fitting.scopeZoom) : &AddIronSight(model);
}
