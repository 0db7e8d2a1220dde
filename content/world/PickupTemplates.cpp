#include "content/maps/MapPlaceables.h"
#include "content/sandbox/SandboxParts.h"
#include "content/world/WorldContent.h"
#include "engine/core/Template.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/services/AssetDatabase.h"
#include "game/weapons/WeaponData.h"
#include "game/world/ItemObject.h"
#include "game/world/ItemObjectWeapon.h"

using eng::Color;
using eng::PrimitiveType;
using eng::Transform;
using eng::Vector3;
using namespace Orvan::Kel::FPS;

namespace {

const Color PAD{0.55f, 0.85f, 0.95f}, TANK{0.85f, 0.3f, 0.2f}, NOZZLE{0.3f, 0.3f, 0.33f};
const Color GOLD{1.0f, 0.8f, 0.2f}, RING{0.3f, 0.85f, 1.0f};
constexpr float MODEL_HEIGHT = 1.0f;
constexpr float GUN_SCALE = 3.5f;  // a held gun is a hand's length: on the ground it must read from afar

eng::MeshRenderer& Glow(eng::MeshRenderer& part, Color emission) {
    part.material()->SetColor(eng::Material::EMISSION_COLOR, emission);
    return part;
}

// The volume the player walks into, on a layer of its own so no query of the game meets it; a
// kinematic body keeps it where it was placed.
template <class Item>
Item& AddPickup(eng::GameObject& root) {
    auto& body = root.AddComponent<eng::Rigidbody>();
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    root.SetLayer(GameLayers::PICKUP);
    auto& volume = root.AddComponent<eng::SphereCollider>();
    volume.SetRadius(1.0f);
    volume.SetCenter({0, MODEL_HEIGHT, 0});
    volume.SetIsTrigger(true);
    Glow(Part(root.transform(), PrimitiveType::Cylinder, PAD, "Pad", {0, 0.03f, 0}, {1.2f, 0.03f, 1.2f}), RING * 0.5f);
    auto& item = root.AddComponent<Item>();
    item.modelTrans = &eng::GameObject::Create("Model", &root.transform()).transform();
    item.modelTrans->SetLocalPosition({0, MODEL_HEIGHT, 0});
    return item;
}

// Sparkles rising over a locked pick-up, off until the item is shown locked.
void AddAdsEffect(ItemObject& item) {
    eng::GameObject& fx = eng::GameObject::Create("AdsFX", &item.transform());
    fx.transform().SetLocalPositionAndRotation({0, 0.2f, 0}, eng::Quaternion::Euler(-90, 0, 0));
    auto& sparkles = fx.AddComponent<eng::ParticleSystem>();
    sparkles.main.playOnAwake = false;
    sparkles.main.startLifetime = {0.8f, 1.4f};
    sparkles.main.startSpeed = {0.8f, 1.6f};
    sparkles.main.startSize = {0.06f, 0.14f};
    sparkles.main.startColor = GOLD;
    sparkles.main.maxParticles = 48;
    sparkles.emission.rateOverTime = 24;
    sparkles.shape.angle = 20;
    sparkles.shape.radius = 0.6f;
    sparkles.overLifetime = {true, {1, 1, 1, 0}, 0.3f};
    item.adsFX = &sparkles;
}

// A collectible star: taking it only makes it go.
void BuildStarPickup(eng::GameObject& root) {
    Transform& model = *AddPickup<ItemObject>(root).modelTrans;
    for (float turn : {0.0f, 45.0f})
        Glow(Part(model, PrimitiveType::Cube, GOLD, "Star", {}, {0.5f, 0.5f, 0.12f}, {0, 0, turn}), GOLD * 0.6f);
}

// Twin tanks with nozzles, as the player wears it.
void BuildJetPackPickup(eng::GameObject& root) {
    Transform& model = *AddPickup<ItemObjectJetPack>(root).modelTrans;
    for (float x : {-0.16f, 0.16f}) {
        Part(model, PrimitiveType::Capsule, TANK, "Tank", {x, 0, 0}, {0.26f, 0.3f, 0.26f});
        Glow(Part(model, PrimitiveType::Cylinder, NOZZLE, "Nozzle", {x, -0.38f, 0}, {0.14f, 0.08f, 0.14f}), {1.0f, 0.45f, 0.1f});
    }
    Part(model, PrimitiveType::Cube, NOZZLE, "Harness", {0, 0.05f, -0.12f}, {0.5f, 0.3f, 0.06f});
}

// The gun's own model, shown large, chosen by the layout.
void BuildWeaponPickup(eng::GameObject& root) {
    AddAdsEffect(AddPickup<ItemObjectWeapon>(root));
}

// The weapon by its record's name: a layout refers to records by name and resolves nothing
// itself.
struct WeaponPickupFields {
    std::string weapon;
    static void Describe(eng::AssetSchema<WeaponPickupFields>& s) { s.field("weapon", &WeaponPickupFields::weapon); }
    const Orvan::Kel::Monet::WeaponData* Data() const {
        return eng::AssetDatabase::Shared().Find<Orvan::Kel::Monet::WeaponData>(weapon);
    }
    std::string Problem() const {
        if (!Data()) return "\"" + weapon + "\" is no weapon record";
        return eng::Template::Find(weapon) ? "" : "the weapon \"" + weapon + "\" has no model to show";
    }
};

}  // namespace

void RegisterPickupTemplates() {
    eng::Template::Register("StarPickup", BuildStarPickup);
    eng::Template::Register("JetPackPickup", BuildJetPackPickup);
    eng::Template::Register("WeaponPickup", BuildWeaponPickup);
    MapPlaceables::Register<WeaponPickupFields>("WeaponPickup", [](eng::GameObject& placed, const WeaponPickupFields& fields) {
        auto& item = *placed.GetComponent<ItemObjectWeapon>();
        item.itemData = fields.Data();
        eng::GameObject& gun = eng::Template::Find(fields.weapon)->Instantiate(item.modelTrans.get());
        gun.transform().SetLocalScale({GUN_SCALE, GUN_SCALE, GUN_SCALE});
    });
}
