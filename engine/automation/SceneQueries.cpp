
/*
 * Answers queries about the running scenes and loads a scene by name. The "objects" query walks
 * the active scene and then the don't-destroy-on-load scene from their roots, and AddObjects
 * recurses through the children, adding matches to one shared JSON list. An empty returned string
 * means success; other text is the error that stops a script.
 */
#include <typeinfo>
#include <nlohmann/json.hpp>

#include "engine/core/Core.h"
#include "engine/core/TypeName.h"
#include "engine/automation/AutomationCommands.h"

namespace eng {
namespace {

// An inactive object ends the walk for its whole subtree, so "active" is true in each entry. An
// object whose name does not match still passes its path down, so a matching child is listed as
// "Parent/Child". An empty text matches every name.
void AddObjects(const Transform& t, const std::string& parentPath, const std::string& text, AutomationJson& list) {
    const GameObject& object = t.gameObject();
    if (!object.activeInHierarchy()) return;
    const std::string path = parentPath.empty() ? object.name : parentPath + "/" + object.name;
    if (object.name.find(text) != std::string::npos) {
        AutomationJson components = AutomationJson::array();
        for (const auto& c : object.components()) {
            // typeid on a reference to a polymorphic object gives its run-time type, so the
            // derived component is named.
            const Component& each = *c;
            components.push_back(TypeName(typeid(each)));
        }
        const Vector3 p = t.position();
        const Vector3 r = t.eulerAngles() + Vector3::zero;  // -0 reads as 0
        list.push_back({{"name", object.name}, {"path", path}, {"active", true}, {"position", {p.x, p.y, p.z}},
                        {"rotation", {r.x, r.y, r.z}}, {"components", components}});
    }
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
        for (Scene* scene : {&SceneManager::GetActiveScene(), &SceneManager::DontDestroyOnLoadScene()})
            for (const Transform* root : scene->rootTransforms()) AddObjects(*root, "", text, list);
        out["objects"] = std::move(list);
        return std::string();
    });
    // Straight to a scene, as the game's own loading does at the end, for runs that visit them all.
    AutomationCommands::Register("load-scene", "*", [](const AutomationArgs& a) {
        const std::string name = a.Rest(0);
        // Checked first, so an unknown name becomes a script error and LoadScene is not called.
        if (SceneManager::GetBuildIndex(name) < 0) return "no scene named '" + name + "'";
        SceneManager::LoadScene(name);
        return std::string();
    });
}

}  // namespace eng
