#pragma once
// Internal to engine/nav: what a NavMesh holds, in Detour's types.
#include <vector>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/nav/NavMesh.h"
#include "engine/nav/detail/PolygonSearch.h"

namespace eng {

struct NavMesh::Detail {
    static constexpr int MAX_QUERY_NODES = 2048;  // Detour's own node pool: nearest-poly queries only
    static constexpr unsigned short WALKABLE_FLAG = 1;

    NavMeshSettings settings;
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    NavGraph graph;
    std::vector<uint32_t> penalties;  // by node
    PolygonSearch search;
    // Scratch for string pulling, kept to avoid allocating per search.
    std::vector<dtPolyRef> corridorRefs;
    std::vector<float> straightPoints;

    Detail() = default;
    Detail(const Detail&) = delete;
    Detail& operator=(const Detail&) = delete;
    ~Detail() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
};

}  // namespace eng
