/*
 * Answers position and path queries on a built Detour mesh, with a penalty per polygon. A NavNode
 * is an index into graph.refs, and penalties runs parallel to that list. FindPath snaps both ends
 * to the mesh, lets the search choose a corridor of polygons, and has Detour pull a straight line
 * through it to get the corners. The query, the search and the scratch buffers live in the shared
 * Detail, so two FindPath calls on one mesh must not overlap.
 */
#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/nav/detail/NavMeshDetail.h"

namespace eng {

// Expects a mesh that already holds its tiles. The graph is built from them first, because the
// penalties and the search are sized by its node count.
NavMesh::NavMesh(std::unique_ptr<Detail> detail) : detail_(std::move(detail)) {
    Detail& d = *detail_;
    d.query = dtAllocNavMeshQuery();
    d.query->init(d.mesh, Detail::MAX_QUERY_NODES);
    d.filter.setIncludeFlags(Detail::WALKABLE_FLAG);
    d.graph.Build(*d.mesh);
    d.penalties.assign(d.graph.refs.size(), 0);
    d.search.Reset(d.graph.refs.size());
}

// Defined here, where Detail is a complete type, as unique_ptr needs that to delete it.
NavMesh::~NavMesh() = default;

const NavMeshSettings& NavMesh::settings() const { return detail_->settings; }
int NavMesh::nodeCount() const { return static_cast<int>(detail_->graph.refs.size()); }

// An unknown node reads as 0, and the setters below ignore one.
uint32_t NavMesh::GetPenalty(NavNode node) const {
    return node < detail_->penalties.size() ? detail_->penalties[node] : 0;
}

void NavMesh::SetPenalty(NavNode node, uint32_t penalty) {
    if (node < detail_->penalties.size()) detail_->penalties[node] = penalty;
}

void NavMesh::AddPenalty(NavNode node, uint32_t amount) {
    if (node >= detail_->penalties.size()) return;
    uint32_t& penalty = detail_->penalties[node];
    // Compares with the room left, because the sum itself could wrap round: with 10 left below the
    // maximum, adding 11 gives the maximum.
    penalty = amount > std::numeric_limits<uint32_t>::max() - penalty ? std::numeric_limits<uint32_t>::max()
                                                                      : penalty + amount;
}

void NavMesh::ResetPenalties() { std::fill(detail_->penalties.begin(), detail_->penalties.end(), 0u); }

bool NavMesh::SamplePosition(Vector3 position, float maxDistance, Vector3& nearest, NavNode* node) const {
    NavNode found = 0;
    // The box reaches at least the agent's height up and down, even for a small horizontal
    // distance.
    if (!Nearest(position, {maxDistance, std::max(maxDistance, detail_->settings.agentHeight), maxDistance}, nearest,
                 found))
        return false;
    if (node) *node = found;
    return true;
}

bool NavMesh::Nearest(Vector3 position, Vector3 halfExtents, Vector3& nearest, NavNode& node) const {
    const Detail& d = *detail_;
    const float center[3] = {position.x, position.y, position.z};
    const float extents[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    dtPolyRef ref = 0;
    float point[3];
    // Detour reports success with a zero reference when no polygon lies in the box, so both are
    // checked.
    if (dtStatusFailed(d.query->findNearestPoly(center, extents, &d.filter, &ref, point)) || !ref) return false;
    nearest = {point[0], point[1], point[2]};
    node = d.graph.NodeOf(*d.mesh, ref);
    return true;
}

// Walkers and targets mostly stand on the mesh: a small box finds their polygon cheaply, and
// only points further off pay for the wide search.
// The small box is low as well, so a point inside an obstacle never settles for the obstacle's
// top just because it is nearer than the floor beside it; such points take the wide search.
bool NavMesh::Snap(Vector3 position, float snapDistance, Vector3& snapped, NavNode& node) const {
    const Vector3 near{0.5f, 1.0f, 0.5f};  // Detour's boxes are coarse in height: check the result too
    // The small box is tried only when the caller allows more than its 0.5 m, or it could find a
    // point beyond snapDistance.
    return (snapDistance > near.x && Nearest(position, near, snapped, node) &&
            std::fabs(snapped.y - position.y) <= near.y) ||
           SamplePosition(position, snapDistance, snapped, &node);
}

void NavMesh::FindPath(Vector3 start, Vector3 end, NavPath& path, float snapDistance, bool allowPartial) {
    Detail& d = *detail_;
    NavNode startNode = 0, endNode = 0;
    Vector3 from, to;
    if (!Snap(start, snapDistance, from, startNode)) return path.Fail("start is off the navigation mesh");
    if (!Snap(end, snapDistance, to, endNode)) return path.Fail("destination is off the navigation mesh");

    const float fromPos[3] = {from.x, from.y, from.z};
    float toPos[3] = {to.x, to.y, to.z};
    // The search returns false when the end was not reached; the nodes then lead to the closest
    // polygon it could offer.
    path.partial = !d.search.Run(d.graph, d.penalties, startNode, fromPos, endNode, toPos, path.nodes,
                                 path.cost);
    if (path.partial) {
        if (!allowPartial) return path.Fail("destination is unreachable");
        // Copies the wanted end because toPos is overwritten with the nearest point on the last
        // polygon reached, which becomes the end of the path.
        const float wanted[3] = {to.x, to.y, to.z};
        d.query->closestPointOnPoly(d.graph.refs[path.nodes.back()], wanted, toPos, nullptr);
    }

    const size_t count = path.nodes.size();
    // Detour wants polygon references, not node numbers, in walking order.
    d.corridorRefs.resize(count);
    for (size_t i = 0; i < count; ++i) d.corridorRefs[i] = d.graph.refs[path.nodes[i]];
    // Room for the start, the end and one turn per polygon in the corridor.
    const int maxCorners = static_cast<int>(count) + 2;
    d.straightPoints.resize(static_cast<size_t>(maxCorners) * 3);
    int cornerCount = 0;
    const dtStatus status = d.query->findStraightPath(fromPos, toPos, d.corridorRefs.data(), static_cast<int>(count),
                                                      d.straightPoints.data(), nullptr, nullptr, &cornerCount,
                                                      maxCorners);
    if (dtStatusFailed(status) || cornerCount == 0) return path.Fail("string pulling failed");

    path.corners.resize(static_cast<size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i) {
        const float* p = &d.straightPoints[static_cast<size_t>(i) * 3];
        path.corners[static_cast<size_t>(i)] = {p[0], p[1], p[2]};
    }
    path.error = false;
    path.errorMessage = "";
}

// Vertices are not shared: a triangle appends three of its own, so the indices simply count up.
void NavMesh::GetTriangles(std::vector<Vector3>& vertices, std::vector<int>& indices) const {
    vertices.clear();
    indices.clear();
    const dtNavMesh& mesh = *detail_->mesh;
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        // Tile slots that hold nothing have no header.
        if (!tile->header) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            const dtPolyDetail& detail = tile->detailMeshes[p];
            for (unsigned int k = 0; k < detail.triCount; ++k) {
                // Four bytes per triangle: three corner numbers and one of edge flags, which is
                // not needed here.
                const unsigned char* tri = &tile->detailTris[(detail.triBase + k) * 4];
                for (int corner = 0; corner < 3; ++corner) {
                    // Corner numbers below vertCount name the polygon's own vertices; higher ones
                    // name extra height-detail vertices. With vertCount 5, corner 6 is the detail
                    // vertex at vertBase + 1.
                    const float* v = tri[corner] < poly.vertCount
                                         ? &tile->verts[poly.verts[tri[corner]] * 3]
                                         : &tile->detailVerts[(detail.vertBase + tri[corner] - poly.vertCount) * 3];
                    indices.push_back(static_cast<int>(vertices.size()));
                    vertices.push_back({v[0], v[1], v[2]});
                }
            }
        }
    }
}

}  // namespace eng
