#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"

namespace eng {

// A polygon of a navigation mesh, numbered densely from 0 so callers can keep tables by node.
using NavNode = uint32_t;

// The result of one search: the polygons walked through and the corner points a walker heads for.
struct NavPath {
    // Room for the paths of a large map from the start, so a walker's first long path allocates
    // nothing in the middle of play.
    static constexpr size_t RESERVED = 64;
    NavPath() {
        nodes.reserve(RESERVED);
        corners.reserve(RESERVED);
    }

    bool error = true;
    bool partial = false;           // ends at the reachable point nearest an unreachable end
    const char* errorMessage = "no search yet";
    std::vector<NavNode> nodes;     // from the start's polygon to the end's
    std::vector<Vector3> corners;   // string-pulled: the snapped start, every turn, the snapped end
    double cost = 0;                // distance (1 m = 1000) plus the penalties of the nodes entered

    float Length() const {
        float length = 0;
        for (size_t i = 1; i < corners.size(); ++i) length += Vector3::Distance(corners[i - 1], corners[i]);
        return length;
    }

    void Fail(const char* message) {
        error = true;
        partial = false;
        errorMessage = message;
        nodes.clear();
        corners.clear();
        cost = 0;
    }
};

}  // namespace eng
