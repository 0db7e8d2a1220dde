#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/SceneManager.h"

namespace eng {

class Engine;
class Scene;

// The scene list, the active scene, the scene of objects that survive loads, and pending loads.
// SceneManager is its static face.
class SceneRuntime {
public:
    explicit SceneRuntime(Engine& engine);
    ~SceneRuntime();

    struct Entry {
        std::string name;
        ScenePreparer prepare;
    };

    int Add(std::string name, ScenePreparer prepare);
    int IndexOf(std::string_view name) const;
    const std::vector<Entry>& entries() const { return entries_; }

    void RequestLoad(int buildIndex);
    std::shared_ptr<AsyncOperation> RequestLoadAsync(int buildIndex);

    Scene& active() { return *active_; }
    Scene& persistent() { return *persistent_; }
    // Where new objects go: the scene being built, else the active scene.
    Scene& targetScene() { return *active_; }

    void MoveToPersistent(GameObject& object);

    // End of frame: advances a pending asynchronous load and performs a due load.
    void EndFrame(float unscaledDeltaTime, uint64_t frame);
    // Tears down every scene (engine shutdown).
    void UnloadAll();

    float simulatedLoadSeconds = 0;
    Event<Scene&> sceneLoaded;

private:
    // False when the scene's preparation failed and the active scene stayed.
    bool Load(int buildIndex);

    Engine& engine_;
    std::vector<Entry> entries_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    int pendingLoad_ = -1;
    std::shared_ptr<AsyncOperation> pendingAsync_;
    uint64_t asyncRequestFrame_ = 0;
};

}  // namespace eng
