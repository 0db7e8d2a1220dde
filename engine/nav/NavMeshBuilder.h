#pragma once
#include <memory>
#include <span>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSettings.h"

namespace eng {

// Voxelises world-space triangles with Recast, tile by tile, into a Detour navigation mesh.
class NavMeshBuilder {
public:
    // `indices` holds three vertex numbers per triangle. Returns null with `error` set when the
    // input is unusable or nothing walkable remains.
    static std::unique_ptr<NavMesh> Build(std::span<const Vector3> vertices, std::span<const int> indices,
                                          const NavMeshSettings& settings, std::string& error);
};

}  // namespace eng
