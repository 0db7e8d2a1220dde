/*
 * Registers two read-only automation queries: one reports the active scene and its clock, the
 * other lists active objects whose names contain a given text. The listing walks each scene's
 * transform tree from its roots, building paths on the way down.
 */
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Core.h"
#include "engine/input/AutomationCommands.h"

namespace eng {
namespace {

// A component's type as written in code, without namespaces: "Transform", "PlayerController".
std::string TypeName(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // The demangler allocates its result with malloc, so it is released with free. If it fails,
    // the mangled name is used.
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Keeps what follows the last "::", so "eng::Transform" becomes "Transform".
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

void AddObjects(const Transform& t, const std::string& parentPath, const std::string& text, AutomationJson& list) {
    const GameObject& object = t.gameObject();
    // An inactive object ends the walk here, so its children are not visited either.
    if (!object.activeInHierarchy()) return;
    const std::string path = parentPath.empty() ? object.name : parentPath + "/" + object.name;
    // An empty text is found in any name, so it lists all the active objects reached.
    if (object.name.find(text) != std::string::npos) {
        AutomationJson components = AutomationJson::array();
        for (const auto& c : object.components()) components.push_back(TypeName(*c));
        const Vector3 p = t.position();
        list.push_back({{"name", object.name}, {"path", path}, {"active", true},
                        {"position", {p.x, p.y, p.z}}, {"components", components}});
    }
    // Children are searched even when the parent did not match.
    for (const Transform* child : t.children()) AddObjects(*child, path, text, list);
}

}  // namespace

void RegisterSceneQueries() {
    AutomationCommands::RegisterQuery("scene", "", [](const AutomationArgs&, AutomationJson& out) {
        out["scene"] = SceneManager::GetActiveScene().name();
        out["frame"] = Time::frameCount();
        out["time"] = Time::time();
        return std::string();
    });
    AutomationCommands::RegisterQuery("objects", "|*", [](const AutomationArgs& a, AutomationJson& out) {
        const std::string text = a.Rest(0);
        AutomationJson list = AutomationJson::array();
        // Objects kept across scene loads live in a scene of their own, so both are walked.
        for (Scene* scene : {&SceneManager::GetActiveScene(), &SceneManager::DontDestroyOnLoadScene()})
            for (const Transform* root : scene->rootTransforms()) AddObjects(*root, "", text, list);
        out["objects"] = std::move(list);
        return std::string();
    });
}

}  // namespace eng
