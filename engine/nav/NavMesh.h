#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshSettings.h"
#include "engine/nav/NavPath.h"

namespace eng {

// A built navigation mesh with a penalty per polygon. Searches run A* over the polygon graph
// where a step costs its length (1 m = COST_PER_METRE) plus the penalty of the polygon it enters,
// so a penalty of 10,000 weighs like a 10 m detour. Penalties only ever change when asked to.
class NavMesh {
public:
    static constexpr uint32_t COST_PER_METRE = 1000;
    static constexpr float DEFAULT_SNAP_DISTANCE = 5.0f;

    struct Detail;
    explicit NavMesh(std::unique_ptr<Detail> detail);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    const NavMeshSettings& settings() const;
    int nodeCount() const;

    uint32_t GetPenalty(NavNode node) const;
    void SetPenalty(NavNode node, uint32_t penalty);
    void AddPenalty(NavNode node, uint32_t amount);  // saturates at the 32-bit maximum
    void ResetPenalties();

    // The nearest point on the mesh within `maxDistance` horizontally (and the agent's height
    // vertically); false when there is none.
    bool SamplePosition(Vector3 position, float maxDistance, Vector3& nearest, NavNode* node = nullptr) const;

    // Searches from `start` to `end`, both snapped to the mesh first. On failure `path.error`
    // is set with a reason and the lists are empty. With `allowPartial`, an end that cannot be
    // reached gives the path to the reachable point nearest it, marked `partial`.
    void FindPath(Vector3 start, Vector3 end, NavPath& path, float snapDistance = DEFAULT_SNAP_DISTANCE,
                  bool allowPartial = false);

    // The walkable surface as triangles, for drawing and for checks.
    void GetTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const;

private:
    bool Nearest(Vector3 position, Vector3 halfExtents, Vector3& nearest, NavNode& node) const;
    bool Snap(Vector3 position, float snapDistance, Vector3& snapped, NavNode& node) const;

    std::unique_ptr<Detail> detail_;
};

}  // namespace eng
