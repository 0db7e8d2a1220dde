#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace eng {

class Scene;
class GameObject;

// Progress of an asynchronous scene load. Progress climbs to 0.9 while the scene "loads" and
// holds there while allowSceneActivation is false; activation then builds the scene, progress
// becomes 1 and isDone true. A scene whose preparation fails is done at 0.9, and failed.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool failed() const { return failed_; }
    bool allowSceneActivation = true;
    Event<AsyncOperation&> completed;

private:
    friend class SceneRuntime;
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    double elapsed = 0;
    int buildIndex = -1;
};

using SceneBuilder = std::function<void(Scene&)>;
// Reads what a scene needs while the active scene still stands and returns the builder that puts
// it together. A std::exception thrown here is logged and keeps the active scene.
using ScenePreparer = std::function<SceneBuilder()>;

// Scenes are named builders in an ordered list; their index is their place in it. Loading is
// always single mode: everything not marked to survive loads is destroyed, then the next scene
// is built. Loads take effect at the end of the frame.
class SceneManager {
public:
    static int AddScene(std::string name, SceneBuilder builder);  // returns the build index
    static int AddPreparedScene(std::string name, ScenePreparer prepare);
    static int sceneCountInBuildSettings();
    static int GetBuildIndex(std::string_view name);  // -1 when unknown
    static const std::string& GetSceneName(int buildIndex);

    static void LoadScene(std::string_view name);
    static void LoadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    static Scene& GetActiveScene();
    static Scene& DontDestroyOnLoadScene();
    static void DontDestroyOnLoad(GameObject& object);  // applies to the object's root

    // Stretches every asynchronous load to take at least this many real seconds (tests, and the
    // loading screen's feel). 0 means the next frame.
    static void SetSimulatedLoadSeconds(float seconds);

    static Event<Scene&>& sceneLoaded();
};

}  // namespace eng
