#pragma once
// Internal to engine/nav: works on Detour's types, never included by public headers.
#include <cstdint>
#include <vector>

#include <recastnavigation/DetourNavMesh.h>

#include "engine/nav/NavPath.h"

namespace eng {

// The polygon graph flattened out of Detour's tiles: dense node numbers for polygon references
// and, per node, its neighbours with the middle of the portal leading to each.
struct NavGraph {
    struct Edge {
        NavNode to;
        float portal[3];
    };
    std::vector<dtPolyRef> refs;          // by node
    std::vector<uint32_t> tileFirstNode;  // by tile index
    std::vector<uint32_t> firstEdge;      // by node, plus one past the last
    std::vector<Edge> edges;

    void Build(const dtNavMesh& mesh);
    NavNode NodeOf(const dtNavMesh& mesh, dtPolyRef ref) const {
        return tileFirstNode[mesh.decodePolyIdTile(ref)] + mesh.decodePolyIdPoly(ref);
    }
};

// A* over the polygon graph. A node's position is the middle of
// the portal it was last reached through; each step costs its length in cost units plus the
// penalty of the polygon entered. Scratch is kept between searches so a search does not allocate.
class PolygonSearch {
public:
    void Reset(size_t nodeCount);

    // Fills `corridor` from start to end and returns true; when the end cannot be reached, fills
    // it up to the reachable node nearest the end instead and returns false.
    bool Run(const NavGraph& graph, const std::vector<uint32_t>& penalties,
             NavNode start, const float* startPos, NavNode end, const float* endPos,
             std::vector<NavNode>& corridor, double& cost);

private:
    void Trace(NavNode last, std::vector<NavNode>& corridor) const;

    struct Node {
        double cost = 0;
        double estimate = 0;  // cost plus heuristic
        float pos[3] = {};
        int32_t parent = -1;
        uint32_t stamp = 0;   // the search that touched it; older stamps read as unvisited
        bool closed = false;
    };
    struct OpenEntry {
        double estimate;
        NavNode node;
        bool operator<(const OpenEntry& other) const { return estimate > other.estimate; }  // min-heap
    };

    std::vector<Node> nodes_;
    std::vector<OpenEntry> open_;
    uint32_t stamp_ = 0;
};

}  // namespace eng
