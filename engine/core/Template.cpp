/*
 * Creates objects from named factories and keeps the shared table of templates. Both Instantiate
 * overloads wrap creation and the factory in BeginBuild and EndBuild, which holds back Awake and
 * OnEnable until the hierarchy is wired.
 */
#include "engine/core/Template.h"

#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Transform.h"

namespace eng {
namespace {

// Lets Find look up a string_view without building a std::string; the equal_to<> in the map type
// is needed for this too.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Node-based, so references handed out by Register stay valid.
std::unordered_map<std::string, Template, NameHash, std::equal_to<>>& library() {
    static std::unordered_map<std::string, Template, NameHash, std::equal_to<>> templates;
    return templates;
}

}  // namespace

GameObject& Template::Instantiate(Transform* parent) const {
    Lifecycle& lifecycle = Engine::Current().lifecycle();
    lifecycle.BeginBuild();
    GameObject& root = GameObject::Create(name_, parent);
    if (factory_) factory_(root);
    lifecycle.EndBuild();
    return root;
}

GameObject& Template::Instantiate(Vector3 position, Quaternion rotation, Transform* parent) const {
    Lifecycle& lifecycle = Engine::Current().lifecycle();
    lifecycle.BeginBuild();
    GameObject& root = GameObject::Create(name_, parent);
    if (factory_) factory_(root);
    // Set after the factory, so it overrides any root pose chosen there, and before EndBuild, so
    // Awake already sees the final pose.
    root.transform().SetPositionAndRotation(position, rotation);
    lifecycle.EndBuild();
    return root;
}

const Template& Template::Register(std::string name, TemplateFactory factory) {
    // The key is copied here, which leaves `name` free to be moved below. Registering a name again
    // replaces the template in place, so references and pointers obtained earlier see the new
    // factory.
    Template& slot = library()[name];
    slot = Template(std::move(name), std::move(factory));
    return slot;
}

const Template* Template::Find(std::string_view name) {
    auto it = library().find(name);
    return it == library().end() ? nullptr : &it->second;
}

}  // namespace eng
