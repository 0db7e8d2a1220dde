/*
 * Loads scenes by swapping the active one at the end of a frame. Request methods validate a build
 * index and record it; EndFrame later hands it to Load, so a scene is not torn down under the code
 * that asked for the change. Load prepares the new scene first, then destroys the old one, builds
 * the replacement and announces it. The persistent scene takes no part in this swap, so objects
 * moved there live until UnloadAll.
 */
#include "engine/core/SceneRuntime.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace eng {

SceneRuntime::SceneRuntime(Engine& engine)
    : engine_(engine),
      active_(std::make_unique<Scene>("Untitled", -1)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}

SceneRuntime::~SceneRuntime() = default;

int SceneRuntime::Add(std::string name, ScenePreparer prepare) {
    const int existing = IndexOf(name);
    if (existing >= 0) {
        // Adding a known name again replaces its preparer but keeps its index, so build indices
        // handed out earlier stay valid.
        entries_[static_cast<size_t>(existing)].prepare = std::move(prepare);
        return existing;
    }
    entries_.push_back({std::move(name), std::move(prepare)});
    return static_cast<int>(entries_.size()) - 1;
}

int SceneRuntime::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].name == name) return static_cast<int>(i);
    return -1;
}

void SceneRuntime::RequestLoad(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(entries_.size())) {
        Log::Error("Scene with build index ", buildIndex, " is not in the scene list");
        return;
    }
    // A later request before the end of the frame overwrites this one, so one load runs.
    pendingLoad_ = buildIndex;
}

std::shared_ptr<AsyncOperation> SceneRuntime::RequestLoadAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(entries_.size())) {
        Log::Error("Scene with build index ", buildIndex, " is not in the scene list");
        return op;  // never completes, as nothing was loaded
    }
    op->buildIndex = buildIndex;
    pendingAsync_ = op;
    asyncRequestFrame_ = engine_.clock().frameCount;
    return op;
}

void SceneRuntime::MoveToPersistent(GameObject& object) {
    Transform& root = object.transform().root();
    GameObject& rootObject = root.gameObject();
    if (&rootObject.scene() == persistent_.get()) return;
    // The order matters: a root is listed in its scene's root list, so it must leave that list
    // before MoveTree changes its scene, and LinkTo must come after to join the persistent list.
    // The world pose needs no update, as the object is a root before and after.
    root.Unlink();
    rootObject.scene().MoveTree(rootObject, *persistent_);
    root.LinkTo(nullptr);
}

void SceneRuntime::EndFrame(float unscaledDeltaTime, uint64_t frame) {
    // The strict comparison keeps a request made in this frame from advancing until the next one.
    if (pendingAsync_ && frame > asyncRequestFrame_) {
        AsyncOperation& op = *pendingAsync_;
        op.elapsed += unscaledDeltaTime;
        const bool loaded = op.elapsed >= simulatedLoadSeconds;
        // Progress stops at 0.9 until activation is allowed. With 2 simulated seconds and 1
        // elapsed it is 0.45. With 0 simulated seconds `loaded` is true at once, so the division
        // is not reached.
        op.progress_ = loaded ? 0.9f : static_cast<float>(0.9 * op.elapsed / simulatedLoadSeconds);
        if (loaded && op.allowSceneActivation) {
            // Emptying the pending slot before Load lets handlers that run during the load, or on
            // completion, request another asynchronous load without it being overwritten here.
            auto finished = std::move(pendingAsync_);
            finished->failed_ = !Load(finished->buildIndex);
            if (!finished->failed_) finished->progress_ = 1;
            finished->done_ = true;
            finished->completed.Invoke(*finished);
        }
    }
    // The index is cleared before loading, so a request made during the load is kept for the next
    // EndFrame.
    if (pendingLoad_ >= 0) Load(std::exchange(pendingLoad_, -1));
}

bool SceneRuntime::Load(int buildIndex) {
    // A copy, because a reference into entries_ would dangle if code called below added a scene.
    const std::string name = entries_[static_cast<size_t>(buildIndex)].name;
    SceneBuilder build;
    try {
        // Preparation runs while the old scene is still intact; a std::exception thrown here
        // leaves it active.
        build = entries_[static_cast<size_t>(buildIndex)].prepare();
    } catch (const std::exception& error) {
        Log::Error("Scene '", name, "' not loaded: ", error.what());
        return false;
    }
    std::unique_ptr<Scene> old = std::move(active_);
    engine_.lifecycle().DestroySceneObjects(*old);
    // Objects created by OnDestroy handlers land in a fresh scene that is dropped too.
    active_ = std::make_unique<Scene>(name, buildIndex);
    // Systems are told before the old scene is freed, so they can still read it.
    for (auto& system : engine_.systems()) system->SceneUnloaded(*old);
    old.reset();

    Lifecycle& lifecycle = engine_.lifecycle();
    lifecycle.BeginBuild();
    build(*active_);
    lifecycle.EndBuild();
    for (auto& system : engine_.systems()) system->SceneLoaded(*active_);
    sceneLoaded.Invoke(*active_);
    return true;
}

void SceneRuntime::UnloadAll() {
    engine_.lifecycle().DestroySceneObjects(*active_);
    engine_.lifecycle().DestroySceneObjects(*persistent_);
}

}  // namespace eng
