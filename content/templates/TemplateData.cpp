/*
 * Turns a template record into live objects. The Describe methods bind JSON fields to members, and
 * Build then works on a root object in a fixed order: rig, parts, components, brain, layer. Two
 * tables keyed by name hold the materials and brains that C++ code registers, and the Find methods
 * hand out pointers into them, so an entry has to be registered before its name is looked up.
 */
#include "content/templates/TemplateData.h"

#include <map>

#include "content/sandbox/SandboxParts.h"
#include "engine/math/LayerMask.h"
#include "engine/render/Material.h"
#include "engine/services/AssetSchema.h"

template <>
struct eng::AssetValue<TemplateLayer> {
    static std::string Expected() { return "a layer name"; }
    static void Read(TemplateLayer& out, const AssetJson& json, AssetReader& reader) {
        // A value that is not a string becomes -1 here, so it fails through the same check as a
        // name that yields a negative index.
        out.index = json.is_string() ? LayerMask::NameToLayer(json.get<std::string>()) : -1;
        if (out.index < 0) reader.Fail(Expected(), json);
    }
};

namespace {

// Built on the first call, so registration does not depend on the order in which static objects
// start up. A map keeps its entries in place as it grows, which keeps the pointers from Find
// valid, and std::less<> allows a lookup by string_view.
std::map<std::string, TemplateMaterial, std::less<>>& Materials() {
    static std::map<std::string, TemplateMaterial, std::less<>> materials;
    return materials;
}

std::map<std::string, TemplateBrain, std::less<>>& Brains() {
    static std::map<std::string, TemplateBrain, std::less<>> brains;
    return brains;
}

eng::PrimitiveType Primitive(TemplateMesh mesh) {
    switch (mesh) {
        case TemplateMesh::Sphere: return eng::PrimitiveType::Sphere;
        case TemplateMesh::Capsule: return eng::PrimitiveType::Capsule;
        case TemplateMesh::Cylinder: return eng::PrimitiveType::Cylinder;
        case TemplateMesh::Quad: return eng::PrimitiveType::Quad;
        case TemplateMesh::Cube: break;
    }
    return eng::PrimitiveType::Cube;
}

// Depth first: a child's whole subtree is searched before its next sibling, and the first match
// wins when names repeat. The starting transform itself is not tested.
eng::Transform* FindBone(eng::Transform& under, std::string_view name) {
    for (eng::Transform* child : under.children()) {
        if (child->gameObject().name == name) return child;
        if (eng::Transform* found = FindBone(*child, name)) return found;
    }
    return nullptr;
}

void BuildPart(eng::Transform& parent, const TemplatePart& part, const std::string& title) {
    eng::GameObject& object = part.mesh ? eng::CreatePrimitive(Primitive(*part.mesh), part.color, part.name.c_str(), &parent).gameObject()
                                        : eng::GameObject::Create(part.name, &parent);
    if (auto* renderer = object.GetComponent<eng::MeshRenderer>()) {
        // The shared material goes on before the emission, so the glow is written to the material
        // the part ends up with.
        if (part.material) renderer->SetSharedMaterial(part.material->Get());
        if (part.emission) renderer->material()->SetColor(eng::Material::EMISSION_COLOR, *part.emission);
    }
    object.transform().SetLocalPositionAndRotation(part.position, eng::Quaternion::Euler(part.rotation));
    object.transform().SetLocalScale(part.scale);
    // Components see the part already placed and scaled, but without its child parts, which are
    // built on the next line.
    for (const auto& component : part.components) component->AddTo(object, title);
    for (const TemplatePart& child : part.parts) BuildPart(object.transform(), child, title);
}

}  // namespace

void TemplatePart::Describe(eng::AssetSchema<TemplatePart>& s) {
    s.optional("name", &TemplatePart::name);
    s.optional("mesh", &TemplatePart::mesh);
    s.optional("color", &TemplatePart::color);
    s.optional("emission", &TemplatePart::emission);
    s.optional("material", &TemplatePart::material);
    s.optional("position", &TemplatePart::position);
    s.optional("rotation", &TemplatePart::rotation);
    s.optional("scale", &TemplatePart::scale);
    s.optional("bone", &TemplatePart::bone);
    s.optional("components", &TemplatePart::components);
    s.optional("parts", &TemplatePart::parts);
}

const std::shared_ptr<eng::Material>& TemplateMaterial::Get() const {
    // A maker that returns null leaves this empty, so the next call tries again.
    if (!made) made = make();
    return made;
}

void TemplateMaterial::Register(std::string name, std::shared_ptr<eng::Material> (*make)()) {
    // Registering a name again overwrites the entry in place: pointers already handed out then see
    // the new maker, and the material made before is dropped from the entry.
    Materials()[name] = {name, make, nullptr};
}

const TemplateMaterial* TemplateMaterial::Find(std::string_view name) {
    const auto found = Materials().find(name);
    return found == Materials().end() ? nullptr : &found->second;
}

void TemplateBrain::Register(std::string name, void (*add)(eng::GameObject&, const std::string&), std::vector<std::string> needs) {
    Brains()[name] = {name, add, std::move(needs)};
}

const TemplateBrain* TemplateBrain::Find(std::string_view name) {
    const auto found = Brains().find(name);
    return found == Brains().end() ? nullptr : &found->second;
}

void TemplateData::Describe(eng::AssetSchema<TemplateData>& s) {
    s.optional("rig", &TemplateData::rig);
    s.optional("parts", &TemplateData::parts);
    s.optional("components", &TemplateData::components);
    s.optional("brain", &TemplateData::brain);
    s.optional("actions", &TemplateData::actions);
    s.optional("layer", &TemplateData::layer);
}

void TemplateData::Build(eng::GameObject& root, bool withBrain) const {
    if (rig) rig->Build(root, assetName());
    for (const TemplatePart& part : parts) {
        // The rig has to be built by now, since the search runs over the live objects below the
        // root.
        eng::Transform* bone = part.bone.empty() ? &root.transform() : FindBone(root.transform(), part.bone);
        if (bone) BuildPart(*bone, part, assetName());  // the library checked every bone's name against the rig
    }
    for (const auto& component : components) component->AddTo(root, assetName());
    if (withBrain && brain) brain->add(root, actionHolder());
    // Last, so that objects added by the steps above are there to receive the layer. A layer given
    // in the record wins even when there is a rig.
    SetLayerRecursively(root, layer ? layer->index : rig ? sandbox_layers::CHARACTER : sandbox_layers::PROP);
}
