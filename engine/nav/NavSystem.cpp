/*
 * Builds a navigation mesh when a scene loads and answers path requests in batches after a frame's
 * updates. Requests wait in a queue; AfterUpdate moves the oldest into a separate batch, searches
 * the mesh for each and passes one reused result to the seeker along with the stored callback. A
 * mesh built on scene load is tied to that scene and dropped when it unloads.
 */
#include "engine/nav/NavSystem.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/PathSeeker.h"

namespace eng {

NavSystem::NavSystem(NavMeshSettings settings, GeometrySource geometrySource)
    : settings_(settings), geometrySource_(std::move(geometrySource)) {}

NavSystem::~NavSystem() = default;

NavSystem* NavSystem::Find() { return Engine::HasCurrent() ? Engine::Current().GetSystem<NavSystem>() : nullptr; }

bool NavSystem::Build(std::span<const Vector3> vertices, std::span<const int> indices) {
    // Also forgets the owning scene, so a mesh built by a direct call outlives scene unloads.
    Clear();
    std::string error;
    mesh_ = NavMeshBuilder::Build(vertices, indices, settings_, error);
    if (!mesh_) {
        Log::Error("Navigation mesh not built: ", error);
        return false;
    }
    Log::Info("Navigation mesh built: ", mesh_->nodeCount(), " polygons from ", indices.size() / 3, " triangles");
    return true;
}

void NavSystem::Clear() {
    mesh_.reset();
    meshScene_ = nullptr;
}

void NavSystem::RequestPath(PathSeeker& seeker, Vector3 start, Vector3 end, PathCallback callback) {
    requests_.push_back({Ref<PathSeeker>(seeker), start, end, std::move(callback)});
}

void NavSystem::AfterUpdate() {
    if (requests_.empty()) return;
    // Callbacks may ask for more paths; those wait for the next frame.
    const size_t count = std::min(requests_.size(), SEARCHES_PER_FRAME);
    const auto share = requests_.begin() + static_cast<std::ptrdiff_t>(count);
    // Moved out before any callback runs, because RequestPath called from one may reallocate the
    // queue. With 70 waiting, three frames take 32, 32 and 6.
    delivering_.assign(std::make_move_iterator(requests_.begin()), std::make_move_iterator(share));
    requests_.erase(requests_.begin(), share);
    for (Request& request : delivering_) {
        PathSeeker* seeker = request.seeker.get();
        // A destroyed seeker still uses up a place in this frame's share.
        if (!seeker) continue;
        if (mesh_)
            mesh_->FindPath(request.start, request.end, result_);
        else
            result_.Fail("no navigation mesh");
        seeker->Complete(result_, request.callback);
    }
    delivering_.clear();
}

void NavSystem::SceneLoaded(Scene& scene) {
    if (!geometrySource_) return;
    vertices_.clear();
    indices_.clear();
    geometrySource_(vertices_, indices_);
    if (indices_.empty()) return;  // a scene without static geometry (menus) needs no mesh
    // Set after Build, whose Clear resets it to null.
    if (Build(vertices_, indices_)) meshScene_ = &scene;
}

void NavSystem::SceneUnloaded(Scene& scene) {
    if (&scene == meshScene_) Clear();
}

}  // namespace eng
