#include <array>
#include <cstdint>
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
#include "game/weapons/Casing.h"
#include "game/weapons/Gun.h"
#include "game/weapons/Scope.h"

using eng::Color;
using eng::PrimitiveType;
using eng::Vector3;
using namespace Orvan::Kel::FPS;

namespace {

const Color BRASS{0.85f, 0.66f, 0.25f};
const Color SHELL_RED{0.7f, 0.12f, 0.1f};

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

// The lens while aimed: fine cross hairs and a dot on a faintly tinted glass.
std::shared_ptr<eng::Material> ReticleLens() {
    constexpr int SIZE = 64;
    std::vector<std::uint8_t> pixels(SIZE * SIZE * 4);
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x) {
            const int dx = x - SIZE / 2, dy = y - SIZE / 2;
            const bool line = dx == 0 || dy == 0 || dx * dx + dy * dy <= 2;
            std::uint8_t* p = &pixels[static_cast<size_t>((y * SIZE + x) * 4)];
            p[0] = line ? 10 : 150;
            p[1] = line ? 10 : 190;
            p[2] = line ? 10 : 200;
            p[3] = 255;
        }
    auto lens = eng::Material::Create(eng::ShaderKind::Unlit);
    lens->SetMainTexture(eng::Texture::Create(SIZE, SIZE, pixels.data()));
    return lens;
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
    eng::Transform* sight = model.Find("Scope");
    if (!sight || fitting.scopeZoom <= 0) return;
    auto& scope = sight->gameObject().AddComponent<Scope>();
    scope.materialIndex = 0;  // the lens is the scope's first mesh
    scope.materialHidden = eng::Material::Create(eng::ShaderKind::Lit, {0.12f, 0.12f, 0.14f});
    scope.fieldOfViewMultiplierAim = fitting.scopeZoom;
    scope.fieldOfViewMultiplierAimWeapon = fitting.scopeZoom;
    scope.multiplierMouseSensivity = fitting.scopeZoom;  // the look slows as much as the view narrows
    if (eng::Transform* lens = sight->Find("Lens")) scope.meshRenderer = lens->GetComponent<eng::MeshRenderer>();
    scope.materialDefault = ReticleLens();
    gun.scope = &scope;  // the gun looked for one when it woke, before this was fitted
}
