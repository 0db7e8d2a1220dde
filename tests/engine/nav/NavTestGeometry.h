#pragma once
#include <vector>

#include "engine/math/Vector3.h"

namespace eng::test {

// Boxes and floors as plain triangle lists, the shape the physics world hands the builder.
struct NavTestGeometry {
    std::vector<Vector3> vertices;
    std::vector<int> indices;

    void AddBox(Vector3 min, Vector3 max) {
        const int base = static_cast<int>(vertices.size());
        for (int i = 0; i < 8; ++i)
            vertices.push_back({i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z});
        static constexpr int FACES[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                            {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
        for (const auto& f : FACES)
            for (int k : {f[0], f[1], f[2], f[0], f[2], f[3]}) indices.push_back(base + k);
    }

    // A floor whose top is at y = 0.
    void AddFloor(float minX, float minZ, float maxX, float maxZ) { AddBox({minX, -0.5f, minZ}, {maxX, 0, maxZ}); }
};

}  // namespace eng::test
