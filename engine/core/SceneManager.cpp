/*
 * Forwards the static scene calls to the current engine's SceneRuntime, which holds the scene list
 * and takes the load requests. Names are turned into build indices here first, and loading by an
 * unknown name logs an error. The only thing kept here is an empty string for indices outside the
 * list.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneRuntime.h"

namespace eng {
namespace {

SceneRuntime& runtime() { return Engine::Current().scenes(); }

int IndexOrWarn(std::string_view name) {
    const int index = runtime().IndexOf(name);
    if (index < 0) Log::Error("Scene '", name, "' is not in the scene list");
    return index;
}

}  // namespace

int SceneManager::AddScene(std::string name, SceneBuilder builder) {
    // Wraps the finished builder in a preparer that returns a copy of it, so both kinds of scene
    // are registered alike and the preparer can run again for a later load.
    return runtime().Add(std::move(name), [builder = std::move(builder)] { return builder; });
}
int SceneManager::AddPreparedScene(std::string name, ScenePreparer prepare) {
    return runtime().Add(std::move(name), std::move(prepare));
}
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(runtime().entries().size()); }
int SceneManager::GetBuildIndex(std::string_view name) { return runtime().IndexOf(name); }

const std::string& SceneManager::GetSceneName(int buildIndex) {
    // Static because the function returns a reference, which must stay valid after the call.
    static const std::string none;
    const auto& entries = runtime().entries();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(entries.size())) return none;
    return entries[static_cast<size_t>(buildIndex)].name;
}

void SceneManager::LoadScene(std::string_view name) {
    const int index = IndexOrWarn(name);
    // An unknown name stops here once the error is logged, and no load is requested.
    if (index >= 0) runtime().RequestLoad(index);
}

void SceneManager::LoadScene(int buildIndex) { runtime().RequestLoad(buildIndex); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    // Unlike LoadScene, this passes the negative index of an unknown name on, so the runtime
    // decides what operation the caller gets.
    return runtime().RequestLoadAsync(IndexOrWarn(name));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) { return runtime().RequestLoadAsync(buildIndex); }

Scene& SceneManager::GetActiveScene() { return runtime().active(); }
Scene& SceneManager::DontDestroyOnLoadScene() { return runtime().persistent(); }
void SceneManager::DontDestroyOnLoad(GameObject& object) { runtime().MoveToPersistent(object); }
// Negative durations are stored as 0, so -2 behaves like 0.
void SceneManager::SetSimulatedLoadSeconds(float seconds) { runtime().simulatedLoadSeconds = seconds < 0 ? 0 : seconds; }
// Returned by reference so that callers work on the runtime's own event and not on a copy.
Event<Scene&>& SceneManager::sceneLoaded() { return runtime().sceneLoaded; }

}  // namespace eng
