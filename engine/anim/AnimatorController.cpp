/*
 * Finds states, parameters and layers by linear search, giving the first match or -1, and keeps a
 * process-wide registry through which controllers are shared by name.
 */
#include "engine/anim/AnimatorController.h"

#include <map>

namespace eng {

namespace {

// The transparent std::less<> lets find take a string_view without building a string.
std::map<std::string, std::shared_ptr<AnimatorController>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<AnimatorController>, std::less<>> registry;
    return registry;
}

}  // namespace

int AnimatorLayer::FindState(int nameHash) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == nameHash) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(int id) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].id == id) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindLayer(std::string_view layerName) const {
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].name == layerName) return static_cast<int>(i);
    return -1;
}

// Replacing a name releases only the registry's share, so whoever still holds the old controller
// keeps it alive. A null controller is ignored.
void AnimatorController::Register(std::shared_ptr<AnimatorController> controller) {
    if (!controller) return;
    const std::string key = controller->name;
    Registry()[key] = std::move(controller);
}

std::shared_ptr<AnimatorController> AnimatorController::Find(std::string_view name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

void AnimatorController::Unregister(std::string_view name) {
    auto it = Registry().find(name);
    if (it != Registry().end()) Registry().erase(it);
}

}  // namespace eng
