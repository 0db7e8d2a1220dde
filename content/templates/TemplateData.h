#pragma once
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/services/Asset.h"
#include "engine/services/AssetSchemaFwd.h"
#include "engine/services/EnumNames.h"
#include "engine/services/NamedRef.h"

namespace eng {
class GameObject;
class Material;
class Transform;
}  // namespace eng

// What a thing is made of, as data (content/data/templates/*.json): a rig built by a named C++
// builder, visible primitives, components by name and a bot brain by name. Each record becomes
// the template of the same name, so a catalogue item of that title spawns it.

// Something added to an object of a template; each kind is registered by its name with its
// fields described, and a template lists them as {"kind": NAME, fields...}. `title` is the
// template's name, which is its catalogue record's.
class TemplateComponent : public eng::Asset {
public:
    virtual void AddTo(eng::GameObject& object, const std::string& title) const = 0;

    static void Describe(eng::AssetSchema<TemplateComponent>&) {}
};

// A jointed skeleton with its body, built in C++ where data cannot yet describe the joints;
// its bones are found by name for the parts that hang off them.
class TemplateRig : public eng::Asset {
public:
    virtual void Build(eng::GameObject& root, const std::string& title) const = 0;
    // Each bone's path below the root ("Rig/Body/Hips"); a part names a bone by its last step.
    virtual std::span<const char* const> bones() const = 0;

    static void Describe(eng::AssetSchema<TemplateRig>&) {}
};

enum class TemplateMesh { Cube, Sphere, Capsule, Cylinder, Quad };
constexpr eng::EnumName<TemplateMesh> TEMPLATE_MESH_NAMES[] = {{TemplateMesh::Cube, "Cube"},
                                                               {TemplateMesh::Sphere, "Sphere"},
                                                               {TemplateMesh::Capsule, "Capsule"},
                                                               {TemplateMesh::Cylinder, "Cylinder"},
                                                               {TemplateMesh::Quad, "Quad"}};

// A material made in C++ (a painted face), registered by name and made the first time a part
// names it; one shared by every part that does.
struct TemplateMaterial {
    std::string name;
    std::shared_ptr<eng::Material> (*make)();
    mutable std::shared_ptr<eng::Material> made;

    const std::shared_ptr<eng::Material>& Get() const;

    static void Register(std::string name, std::shared_ptr<eng::Material> (*make)());
    static const TemplateMaterial* Find(std::string_view name);
};

template <>
struct eng::NamedResolver<const TemplateMaterial> {
    using Function = const TemplateMaterial* (*)(std::string_view name);
    static inline Function find = &TemplateMaterial::Find;
    static inline std::string_view kind = "template material";
};
constexpr std::span<const eng::EnumName<TemplateMesh>> EnumNames(TemplateMesh) { return TEMPLATE_MESH_NAMES; }

// One object of a template: a primitive (or, without a mesh, an empty pivot) placed in its
// parent's space, under the rig's bone of that name when `bone` is given; its own parts and
// components hang off it. Rotation in Euler degrees.
struct TemplatePart {
    std::string name = "Part";
    std::optional<TemplateMesh> mesh;
    eng::Color color = eng::Color::white;
    std::optional<eng::Color> emission;  // the material's glow
    eng::NamedRef<const TemplateMaterial> material;  // in place of the coloured one
    eng::Vector3 position, rotation, scale{1, 1, 1};
    std::string bone;
    std::vector<std::unique_ptr<TemplateComponent>> components;
    std::vector<TemplatePart> parts;

    static void Describe(eng::AssetSchema<TemplatePart>& s);
};

// One of the game's C++ bot brains, added to a built body with its action holder's name; it
// may need parts of the body at given paths below the root (where its lasers leave from).
struct TemplateBrain {
    std::string name;
    void (*add)(eng::GameObject& root, const std::string& actionHolder);
    std::vector<std::string> needs;

    static void Register(std::string name, void (*add)(eng::GameObject&, const std::string&), std::vector<std::string> needs = {});
    static const TemplateBrain* Find(std::string_view name);
};

template <>
struct eng::NamedResolver<const TemplateBrain> {
    using Function = const TemplateBrain* (*)(std::string_view name);
    static inline Function find = &TemplateBrain::Find;
    static inline std::string_view kind = "bot brain";
};

// A layer by its name ("Prop", "Character", ...).
struct TemplateLayer {
    int index = -1;
};

class TemplateData : public eng::Asset {
public:
    std::unique_ptr<TemplateRig> rig;
    std::vector<TemplatePart> parts;
    std::vector<std::unique_ptr<TemplateComponent>> components;
    eng::NamedRef<const TemplateBrain> brain;  // none when not named
    std::string actions;  // the brain's action holder; "<name> Actions" when empty
    std::optional<TemplateLayer> layer;  // every object's; a rigged thing's is Character, else Prop

    std::string actionHolder() const { return actions.empty() ? assetName() + " Actions" : actions; }
    // The whole thing, or without its brain: the body scenes that animate it themselves use.
    void Build(eng::GameObject& root, bool withBrain = true) const;

    static void Describe(eng::AssetSchema<TemplateData>& s);
};

