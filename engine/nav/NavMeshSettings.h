#pragma once

namespace eng {

// How a navigation mesh is voxelised: the agent's size decides where it fits, the cell sizes how
// finely the walkable surface follows the geometry, the tile size how large a polygon can grow
// (smaller tiles give penalties a finer grain at the price of more polygons).
struct NavMeshSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;     // highest step the agent walks up
    float agentMaxSlope = 45.0f;    // degrees
    float cellSize = 0.25f;         // horizontal voxel size, metres
    float cellHeight = 0.1f;        // vertical voxel size, metres
    int tileSize = 32;              // cells per tile side
    int regionMinSize = 4;          // cells per side; smaller islands are dropped
    int regionMergeSize = 20;       // cells per side; smaller regions merge into neighbours
    float edgeMaxLength = 12.0f;    // metres
    float edgeMaxError = 1.3f;      // cells
    float detailSampleDistance = 6.0f;   // cells
    float detailSampleMaxError = 1.0f;   // cell heights
};

}  // namespace eng
