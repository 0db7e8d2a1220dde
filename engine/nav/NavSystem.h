#pragma once
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/nav/NavPath.h"

namespace eng {

class PathSeeker;

// Keeps the navigation mesh of the loaded scene and answers queued path requests. When a scene
// has loaded, the mesh is built from what the geometry source hands over (the physics world's
// static colliders in the game); it is dropped with its scene.
class NavSystem : public EngineSystem {
public:
    using GeometrySource = std::function<void(std::vector<Vector3>& vertices, std::vector<int>& indices)>;
    using PathCallback = std::function<void(const NavPath&)>;

    explicit NavSystem(NavMeshSettings settings = {}, GeometrySource geometrySource = {});
    ~NavSystem() override;

    // The system of the current engine, or null.
    static NavSystem* Find();

    const NavMeshSettings& settings() const { return settings_; }
    void SetSettings(const NavMeshSettings& settings) { settings_ = settings; }
    void SetGeometrySource(GeometrySource source) { geometrySource_ = std::move(source); }

    // Null until a mesh was built.
    NavMesh* mesh() const { return mesh_.get(); }

    // Replaces the mesh with one built from these triangles, kept until replaced or cleared; on
    // failure logs why and keeps no mesh. Returns whether a mesh was built.
    bool Build(std::span<const Vector3> vertices, std::span<const int> indices);
    void Clear();

    // At most this many queued searches run in one frame; the rest wait, in order, for the next
    // frames, so a crowd asking at once costs no hitch.
    static constexpr size_t SEARCHES_PER_FRAME = 32;

    // Searches after this frame's updates (or a later frame's, when the queue is long), with the
    // penalties as they are then, and calls back on the main thread unless the seeker has been
    // destroyed by then.
    void RequestPath(PathSeeker& seeker, Vector3 start, Vector3 end, PathCallback callback);
    size_t pendingRequests() const { return requests_.size(); }

    void AfterUpdate() override;
    void SceneLoaded(Scene& scene) override;
    void SceneUnloaded(Scene& scene) override;

private:
    struct Request {
        Ref<PathSeeker> seeker;
        Vector3 start;
        Vector3 end;
        PathCallback callback;
    };

    NavMeshSettings settings_;
    GeometrySource geometrySource_;
    std::unique_ptr<NavMesh> mesh_;
    const Scene* meshScene_ = nullptr;
    std::vector<Request> requests_;
    std::vector<Request> delivering_;  // this frame's share of the queue
    std::vector<Vector3> vertices_;
    std::vector<int> indices_;
    NavPath result_;
};

}  // namespace eng
