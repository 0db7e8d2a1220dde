/*
 * Flattens Detour's linked polygons into plain arrays and runs A* over them. NavGraph::Build comes
 * first, then Reset with that graph's node count, since Run indexes its node table and `penalties`
 * by the graph's numbers unchecked. Each Run raises a stamp instead of wiping the table, expands
 * polygons from a heap by lowest estimate, and follows parent numbers back to produce the
 * corridor.
 */
#include "engine/nav/detail/PolygonSearch.h"

#include <algorithm>
#include <cmath>

#include "engine/nav/NavMesh.h"

namespace eng {

namespace {

// Single precision is plenty for a step's length; costs add up in double.
double Distance(const float* a, const float* b) {
    const float dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Middle of the part of `poly`'s edge that `link` crosses; links across tile borders may cover
// only part of the edge.
void PortalMiddle(const dtMeshTile& tile, const dtPoly& poly, const dtLink& link, float* middle) {
    const float* a = &tile.verts[poly.verts[link.edge] * 3];
    const float* b = &tile.verts[poly.verts[(link.edge + 1) % poly.vertCount] * 3];
    float tMin = 0, tMax = 1;
    // A side of 0xff marks a link inside the tile, which spans the whole edge. Otherwise bmin and
    // bmax are fractions of the edge in 255ths: 51 and 153 give 0.2 and 0.6, so the middle lies at
    // 0.4.
    if (link.side != 0xff && (link.bmin != 0 || link.bmax != 255)) {
        tMin = link.bmin / 255.0f;
        tMax = link.bmax / 255.0f;
    }
    const float t = (tMin + tMax) * 0.5f;
    for (int i = 0; i < 3; ++i) middle[i] = a[i] + (b[i] - a[i]) * t;
}

}  // namespace

void NavGraph::Build(const dtNavMesh& mesh) {
    refs.clear();
    edges.clear();
    firstEdge.clear();
    tileFirstNode.assign(static_cast<size_t>(mesh.getMaxTiles()), 0);
    for (int t = 0; t < mesh.getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh.getTile(t);
        // Set for empty tile slots too, keeping the table indexable by tile number: slots with 3,
        // 0 and 2 polygons start at 0, 3 and 3.
        tileFirstNode[static_cast<size_t>(t)] = static_cast<uint32_t>(refs.size());
        if (!tile->header) continue;
        const dtPolyRef base = mesh.getPolyRefBase(tile);
        for (int p = 0; p < tile->header->polyCount; ++p) refs.push_back(base | static_cast<dtPolyRef>(p));
    }
    // A second pass, because NodeOf needs `tileFirstNode` complete: links may lead into tiles with
    // higher numbers.
    for (const dtPolyRef ref : refs) {
        firstEdge.push_back(static_cast<uint32_t>(edges.size()));
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        mesh.getTileAndPolyByRefUnsafe(ref, &tile, &poly);
        for (unsigned int l = poly->firstLink; l != DT_NULL_LINK; l = tile->links[l].next) {
            const dtLink& link = tile->links[l];
            if (!link.ref) continue;
            Edge edge{NodeOf(mesh, link.ref), {}};
            PortalMiddle(*tile, *poly, link, edge.portal);
            edges.push_back(edge);
        }
    }
    // Closing entry, so the last node's edges also end at `firstEdge[node + 1]`.
    firstEdge.push_back(static_cast<uint32_t>(edges.size()));
}

void PolygonSearch::Reset(size_t nodeCount) {
    nodes_.assign(nodeCount, Node{});
    open_.clear();
    open_.reserve(nodeCount * 2);
    stamp_ = 0;
}

bool PolygonSearch::Run(const NavGraph& graph, const std::vector<uint32_t>& penalties,
                        NavNode start, const float* startPos, NavNode end, const float* endPos,
                        std::vector<NavNode>& corridor, double& cost) {
    constexpr double METRE = NavMesh::COST_PER_METRE;
    if (++stamp_ == 0) {  // wrapped: forget every old stamp
        for (auto& n : nodes_) n.stamp = 0;
        stamp_ = 1;
    }
    open_.clear();
    if (start == end) {
        corridor.assign(1, start);
        cost = Distance(startPos, endPos) * METRE;
        return true;
    }

    Node& first = nodes_[start];
    // The start costs 0: its own penalty is not charged, as the walker is already inside it.
    first = Node{0, Distance(startPos, endPos) * METRE, {startPos[0], startPos[1], startPos[2]}, -1, stamp_, false};
    open_.push_back({first.estimate, start});
    NavNode nearest = start;
    double nearestHeuristic = first.estimate;

    while (!open_.empty()) {
        std::pop_heap(open_.begin(), open_.end());
        const OpenEntry entry = open_.back();
        open_.pop_back();
        Node& current = nodes_[entry.node];
        // A cheaper route pushes another entry and leaves the old one in the heap; once one of
        // them closes the node, the rest are dropped here.
        if (current.closed || entry.estimate > current.estimate) continue;  // stale heap entry
        current.closed = true;

        if (entry.node == end) {
            cost = current.cost;
            Trace(end, corridor);
            return true;
        }
        // Estimate minus cost gives back the heuristic, the straight distance to the end, which
        // ranks the fallback target.
        if (current.estimate - current.cost < nearestHeuristic) {
            nearestHeuristic = current.estimate - current.cost;
            nearest = entry.node;
        }

        for (uint32_t e = graph.firstEdge[entry.node]; e < graph.firstEdge[entry.node + 1]; ++e) {
            const NavGraph::Edge& edge = graph.edges[e];
            const NavNode next = edge.to;
            Node& neighbour = nodes_[next];
            if (neighbour.stamp == stamp_ && neighbour.closed) continue;

            const float* portal = edge.portal;
            // With 1000 units per metre, 2.5 m to the portal of a polygon with penalty 3000 adds
            // 5500.
            double stepCost = current.cost + Distance(current.pos, portal) * METRE + penalties[next];
            double heuristic = Distance(portal, endPos) * METRE;
            if (next == end) {  // the last step runs on to the end point itself
                stepCost += heuristic;
                heuristic = 0;
            }
            // A node left over from an earlier search has another stamp, so its old cost is
            // ignored and it counts as new.
            if (neighbour.stamp == stamp_ && stepCost >= neighbour.cost) continue;

            neighbour = Node{stepCost, stepCost + heuristic, {portal[0], portal[1], portal[2]},
                             static_cast<int32_t>(entry.node), stamp_, false};
            open_.push_back({neighbour.estimate, next});
            std::push_heap(open_.begin(), open_.end());
        }
    }
    // The heap ran dry, so the end is unreachable. The cost covers the way to the portal of
    // `nearest`, without the remaining distance to `endPos`.
    cost = nodes_[nearest].cost;
    Trace(nearest, corridor);
    return false;
}

void PolygonSearch::Trace(NavNode last, std::vector<NavNode>& corridor) const {
    corridor.clear();
    // The start's parent of -1 ends the walk; the nodes come out last to first, hence the
    // reversal.
    for (int32_t n = static_cast<int32_t>(last); n >= 0; n = nodes_[static_cast<size_t>(n)].parent)
        corridor.push_back(static_cast<NavNode>(n));
    std::reverse(corridor.begin(), corridor.end());
}

}  // namespace eng
