// The components a template may name, each with the fields it reads.
#include "content/templates/TemplateComponents.h"

#include "content/sandbox/FaceCamera.h"
#include "content/templates/TemplateData.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/services/AssetDatabase.h"
#include "engine/services/AssetSchema.h"
#include "game/bots/Pawn.h"
#include "game/catalogue/CharacterData.h"
#include "game/characters/Entity.h"
#include "game/world/CharacterTransient.h"
#include "game/world/SimpleTransient.h"

namespace {

// Without a field the engine's own default holds.
struct RigidbodyComponent : TemplateComponent {
    float mass = 1;
    // Optional so that a written 0 differs from nothing written: 0 is passed to the body, while an
    // absent value leaves the engine's own setting alone. The mass is passed on in either case, as
    // 1 if it was never set.
    std::optional<float> drag, angularDrag;
    bool freezeRotation = false;  // stands: only falls and slides

    void AddTo(eng::GameObject& object, const std::string&) const override {
        auto& body = object.AddComponent<eng::Rigidbody>();
        body.SetMass(mass);
        if (drag) body.SetDrag(*drag);
        if (angularDrag) body.SetAngularDrag(*angularDrag);
        // One flag for each rotation axis, combined. When freezeRotation is false the constraints
        // aren't touched at all.
        if (freezeRotation) body.SetConstraints(16 | 32 | 64);
    }
    static void Describe(eng::AssetSchema<RigidbodyComponent>& s) {
        s.field("mass", &RigidbodyComponent::mass);
        s.optional("drag", &RigidbodyComponent::drag);
        s.optional("angularDrag", &RigidbodyComponent::angularDrag);
        s.optional("freezeRotation", &RigidbodyComponent::freezeRotation);
    }
};

// With no size written the box is 1 by 1 by 1, which suits an unscaled cube. The centre shifts the
// box relative to its object without moving the object.
struct BoxColliderComponent : TemplateComponent {
    eng::Vector3 center, size = eng::Vector3::one;

    void AddTo(eng::GameObject& object, const std::string&) const override {
        auto& box = object.AddComponent<eng::BoxCollider>();
        box.SetCenter(center);
        box.SetSize(size);
    }
    static void Describe(eng::AssetSchema<BoxColliderComponent>& s) {
        s.optional("center", &BoxColliderComponent::center);
        s.optional("size", &BoxColliderComponent::size);
    }
};

// The default radius of 0.5 makes a sphere 1 across, as wide as the default box.
struct SphereColliderComponent : TemplateComponent {
    eng::Vector3 center;
    float radius = 0.5f;

    void AddTo(eng::GameObject& object, const std::string&) const override {
        auto& sphere = object.AddComponent<eng::SphereCollider>();
        sphere.SetCenter(center);
        sphere.SetRadius(radius);
    }
    static void Describe(eng::AssetSchema<SphereColliderComponent>& s) {
        s.optional("center", &SphereColliderComponent::center);
        s.optional("radius", &SphereColliderComponent::radius);
    }
};

// The height is the full length, rounded ends included, so the defaults give a capsule 2 tall and
// 1 wide. The centre is its middle: to stand on the object's origin, a capsule 1.4 tall needs a
// centre 0.7 up, as the toilet bots have.
struct CapsuleColliderComponent : TemplateComponent {
    eng::Vector3 center;
    float radius = 0.5f, height = 2;

    void AddTo(eng::GameObject& object, const std::string&) const override {
        auto& capsule = object.AddComponent<eng::CapsuleCollider>();
        capsule.SetCenter(center);
        capsule.SetRadius(radius);
        capsule.SetHeight(height);
    }
    static void Describe(eng::AssetSchema<CapsuleColliderComponent>& s) {
        s.optional("center", &CapsuleColliderComponent::center);
        s.optional("radius", &CapsuleColliderComponent::radius);
        s.optional("height", &CapsuleColliderComponent::height);
    }
};

// A loose body crosses see-through portals at its middle, not at its foot; a character as
// characters do.
struct CrossesPortalsComponent : TemplateComponent {
    // False unless written, so a template that names this component without fields gets the loose
    // body's behaviour.
    bool character = false;

    void AddTo(eng::GameObject& object, const std::string&) const override {
        // Adds one of the two components, never both. The teleport origin is set on the simple one
        // alone; the character one keeps whatever origin it has by itself.
        if (character) object.AddComponent<Orvan::Kel::Portal::CharacterTransient>();
        else
            object.AddComponent<Orvan::Kel::Portal::SimpleTransient>().teleportOriginType =
                Orvan::Kel::Portal::TeleportOriginType::RigibodyCenterOfMass;
    }
    static void Describe(eng::AssetSchema<CrossesPortalsComponent>& s) { s.optional("character", &CrossesPortalsComponent::character); }
};

// What bots fight and hurt: its team and the catalogue record of the template's name.
struct EntityComponent : TemplateComponent {
    Orvan::Kel::FPS::TeamName team = Orvan::Kel::FPS::TeamName::Enemy;

    // The record is found through the template's title and not through a field, so the two names
    // must stay the same: renaming the template alone loses its link to the catalogue. The lookup
    // happens when the component is added, so the catalogue must be loaded by then.
    void AddTo(eng::GameObject& object, const std::string& title) const override {
        auto& entity = object.AddComponent<Orvan::Kel::FPS::Entity>();
        entity.teamName = team;
        entity.data = eng::AssetDatabase::Shared().Find<Orvan::Kel::Monet::CharacterData>(title);
    }
    // Declared as a field and not as optional, so a template has to state its team; the initial
    // Enemy is only a starting value.
    static void Describe(eng::AssetSchema<EntityComponent>& s) { s.field("team", &EntityComponent::team); }
};

// A prop that hard enough knocks wear down; broken, it no longer collides and sinks away.
struct BreakableComponent : TemplateComponent {
    float health = 60;

    // Three components go on together for this one name. The health is given to the Pawn, and the
    // other two are left with their own defaults, so health is the one thing a template can tune
    // here.
    void AddTo(eng::GameObject& object, const std::string&) const override {
        object.AddComponent<Orvan::Kel::FPS::Pawn>().health = health;
        object.AddComponent<Orvan::Kel::FPS::PawnMove>();
        object.AddComponent<Orvan::Kel::FPS::KnockBackOnCollision>();
    }
    static void Describe(eng::AssetSchema<BreakableComponent>& s) {
        s.field("health", &BreakableComponent::health);
    }
};

// A flat thing (a next bot's face) turned about its vertical axis to the main camera.
struct FaceCameraComponent : TemplateComponent {
    void AddTo(eng::GameObject& object, const std::string&) const override { object.AddComponent<FaceCamera>(); }
    // Nothing to read from data, but the kind still supplies its description as the others here
    // do.
    static void Describe(eng::AssetSchema<FaceCameraComponent>&) {}
};

}  // namespace

// The base kind is registered first, then the kinds derived from it. The strings are the names
// that templates use, so changing one breaks the data that mentions it. A new component needs a
// struct with AddTo and Describe above and a line here, or no template can name it.
void RegisterTemplateComponents() {
    eng::AssetKinds::Register<TemplateComponent>("Component");
    eng::AssetKinds::Register<RigidbodyComponent>("Rigidbody");
    eng::AssetKinds::Register<BoxColliderComponent>("BoxCollider");
    eng::AssetKinds::Register<SphereColliderComponent>("SphereCollider");
    eng::AssetKinds::Register<CapsuleColliderComponent>("CapsuleCollider");
    eng::AssetKinds::Register<CrossesPortalsComponent>("CrossesPortals");
    eng::AssetKinds::Register<EntityComponent>("Entity");
    eng::AssetKinds::Register<BreakableComponent>("Breakable");
    eng::AssetKinds::Register<FaceCameraComponent>("FaceCamera");
}
