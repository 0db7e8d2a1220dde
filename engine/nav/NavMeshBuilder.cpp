/*
 * Turns a triangle soup into a tiled Detour navigation mesh by way of Recast's voxels. Build
 * checks the input, splits the triangles into connected pieces, lays a grid of tiles over the
 * bounds and runs BuildTile for each. BuildTile rasterises the pieces that touch its tile, filters
 * and shrinks the walkable area, and turns it into polygons and finally tile data. Geometry is
 * filled once and then read by the tile builds, while TileConfig and TileScratch belong to a
 * single tile. A failure travels up as false with a text in error and ends as a null mesh.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/nav/detail/NavMeshDetail.h"

namespace eng {

namespace {

// Recast's intermediate products, freed however a tile build ends.
struct TileScratch {
    // Allocated together up front, so the destructor can free them at whichever stage the build
    // returns; copying is disabled because two owners would free twice.
    rcHeightfield* heightfield = rcAllocHeightfield();
    rcCompactHeightfield* compact = rcAllocCompactHeightfield();
    rcContourSet* contours = rcAllocContourSet();
    rcPolyMesh* polys = rcAllocPolyMesh();
    rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
    TileScratch() = default;
    TileScratch(const TileScratch&) = delete;
    TileScratch& operator=(const TileScratch&) = delete;
    ~TileScratch() {
        rcFreeHeightField(heightfield);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    }
};

// Triangles joined by shared vertices form a piece (a collider, as the physics world hands them
// over). Recast sees only surfaces, so the inside of a closed box would read as a floor with a
// roof; convex pieces are therefore voxelised as solids, filled from their lowest to their highest
// surface in every column.
struct Piece {
    std::vector<int> triangles;          // three vertex numbers each
    std::vector<unsigned char> areas;    // one per triangle
    // Starts inside out, so the first vertex replaces both bounds.
    float min[3] = {1e30f, 1e30f, 1e30f};
    float max[3] = {-1e30f, -1e30f, -1e30f};
    // Decided by SplitIntoPieces once the piece has its triangles and vertices.
    bool solid = false;
};

// Vertices stay one flat float array shared by the pieces, the layout Recast reads; pieces refer
// to it by vertex number.
struct Geometry {
    std::vector<float> vertices;  // x y z per vertex
    std::vector<Piece> pieces;
    float bmin[3], bmax[3];
};

// Converts metres to voxels, rounding against the agent: height and radius up, climb down. With
// cells 0.2 high, a height of 2.1 becomes 11 cells and a climb of 0.5 becomes 2, so the mesh does
// not promise passages the agent cannot use.
rcConfig TileConfig(const NavMeshSettings& s) {
    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(s.edgeMaxLength / s.cellSize);
    cfg.maxSimplificationError = s.edgeMaxError;
    // Recast wants areas in cells while the settings give the side of a square: 8 becomes 64.
    cfg.minRegionArea = s.regionMinSize * s.regionMinSize;
    cfg.mergeRegionArea = s.regionMergeSize * s.regionMergeSize;
    cfg.maxVertsPerPoly = 6;
    cfg.tileSize = s.tileSize;
    cfg.borderSize = cfg.walkableRadius + 3;  // neighbouring tiles must agree along their edges
    // The border is added on both sides: 64 cells with a border of 5 make a grid 74 wide.
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.width;
    // The detail settings are in cells, but Recast takes these two in world units.
    cfg.detailSampleDist = s.detailSampleDistance * s.cellSize;
    cfg.detailSampleMaxError = s.detailSampleMaxError * s.cellHeight;
    return cfg;
}

Vector3 VertexAt(const std::vector<float>& v, int i) {
    return {v[static_cast<size_t>(i) * 3], v[static_cast<size_t>(i) * 3 + 1], v[static_cast<size_t>(i) * 3 + 2]};
}

// Like rcMarkWalkableTriangles but for either winding: colliders do not promise which way their
// triangles face, and a floor wound the other way must still be walkable.
unsigned char WalkableArea(Vector3 a, Vector3 b, Vector3 c, float maxSlopeDegrees) {
    // A triangle without area has a zero normal, so it fails the test below and is not walkable.
    const Vector3 normal = Vector3::Cross(b - a, c - a).normalized();
    // The height of a unit normal is the cosine of the slope. At a limit of 45 degrees it must
    // exceed 0.707: a 30 degree ramp has 0.866 and passes, a 60 degree one has 0.5 and does not.
    return std::fabs(normal.y) > std::cos(maxSlopeDegrees * 3.14159265f / 180.0f) ? RC_WALKABLE_AREA : RC_NULL_AREA;
}

// Every vertex of the piece lies on one side of every triangle's plane.
bool IsConvex(const std::vector<float>& v, const Piece& piece, const std::vector<int>& pieceVertices) {
    // Distance from the plane that still counts as lying on it, so rounding does not make a box
    // look dented.
    constexpr float TOLERANCE = 1e-3f;
    for (size_t t = 0; t < piece.triangles.size(); t += 3) {
        const Vector3 a = VertexAt(v, piece.triangles[t]);
        const Vector3 normal =
            Vector3::Cross(VertexAt(v, piece.triangles[t + 1]) - a, VertexAt(v, piece.triangles[t + 2]) - a)
                .normalized();
        // A triangle with no area has no plane to test against.
        if (normal == Vector3::zero) continue;
        bool above = false, below = false;
        for (int i : pieceVertices) {
            const float side = Vector3::Dot(normal, VertexAt(v, i) - a);
            above |= side > TOLERANCE;
            below |= side < -TOLERANCE;
        }
        // Vertices on both sides mean a dent. A flat piece has them on neither side and so counts
        // as convex; its columns are filled just as thick as its own surface.
        if (above && below) return false;
    }
    return true;
}

// Follows the parent links of a disjoint-set forest to the vertex that is its own parent; two
// vertices are in one piece when their roots match.
int FindRoot(std::vector<int>& parent, int i) {
    while (parent[static_cast<size_t>(i)] != i) {
        int& up = parent[static_cast<size_t>(i)];
        up = parent[static_cast<size_t>(up)];  // halve the path as we go
        i = up;
    }
    return i;
}

// Needs indices already checked against the vertex list. It joins the vertices of each triangle,
// sorts triangles into pieces by root, gives each piece its vertices, and decides last which
// pieces are solid.
void SplitIntoPieces(std::span<const int> indices, float maxSlopeDegrees, Geometry& geometry) {
    const int vertexCount = static_cast<int>(geometry.vertices.size() / 3);
    std::vector<int> parent(static_cast<size_t>(vertexCount));
    for (int i = 0; i < vertexCount; ++i) parent[static_cast<size_t>(i)] = i;
    // Joining goes by vertex number, not position: two boxes that touch but have their own
    // vertices stay separate pieces, and so can each be convex.
    for (size_t t = 0; t < indices.size(); t += 3)
        for (size_t k = 1; k < 3; ++k)
            parent[static_cast<size_t>(FindRoot(parent, indices[t + k]))] = FindRoot(parent, indices[t]);

    // Maps a root vertex to its piece number, with -1 for none yet.
    std::vector<int> pieceOfRoot(static_cast<size_t>(vertexCount), -1);
    std::vector<std::vector<int>> pieceVertices;
    for (size_t t = 0; t < indices.size(); t += 3) {
        // A reference, so assigning to it below records the new piece for later triangles with the
        // same root.
        int& slot = pieceOfRoot[static_cast<size_t>(FindRoot(parent, indices[t]))];
        if (slot < 0) {
            slot = static_cast<int>(geometry.pieces.size());
            // Both lists grow together because one slot number indexes both. The reference to the
            // piece is taken afterwards, since growing may move the elements.
            geometry.pieces.emplace_back();
            pieceVertices.emplace_back();
        }
        Piece& piece = geometry.pieces[static_cast<size_t>(slot)];
        const Vector3 a = VertexAt(geometry.vertices, indices[t]);
        const Vector3 b = VertexAt(geometry.vertices, indices[t + 1]);
        const Vector3 c = VertexAt(geometry.vertices, indices[t + 2]);
        piece.triangles.insert(piece.triangles.end(), {indices[t], indices[t + 1], indices[t + 2]});
        // Pushed once per triangle, to stay in step with the three vertex numbers added above.
        piece.areas.push_back(WalkableArea(a, b, c, maxSlopeDegrees));
        for (const Vector3& p : {a, b, c})
            for (int axis = 0; axis < 3; ++axis) {
                piece.min[axis] = std::min(piece.min[axis], p[axis]);
                piece.max[axis] = std::max(piece.max[axis], p[axis]);
            }
    }
    // Walking the vertices rather than the triangles lists each one once. Those that no triangle
    // uses still have slot -1 and are left out.
    for (int i = 0; i < vertexCount; ++i) {
        const int slot = pieceOfRoot[static_cast<size_t>(FindRoot(parent, i))];
        if (slot >= 0) pieceVertices[static_cast<size_t>(slot)].push_back(i);
    }
    for (size_t p = 0; p < geometry.pieces.size(); ++p)
        geometry.pieces[p].solid = IsConvex(geometry.vertices, geometry.pieces[p], pieceVertices[p]);
}

// Draws just the shell of the piece; the areas decide which of the resulting spans are walkable.
bool RasterizeSurfaces(rcContext& ctx, const Geometry& geometry, const Piece& piece, int mergeThreshold,
                       rcHeightfield& target) {
    return rcRasterizeTriangles(&ctx, geometry.vertices.data(), static_cast<int>(geometry.vertices.size() / 3),
                                piece.triangles.data(), piece.areas.data(),
                                static_cast<int>(piece.triangles.size() / 3), target, mergeThreshold);
}

bool Rasterize(rcContext& ctx, const Geometry& geometry, const Piece& piece, const rcConfig& cfg,
               rcHeightfield& target) {
    if (!piece.solid) return RasterizeSurfaces(ctx, geometry, piece, cfg.walkableClimb, target);
    // A solid is drawn into a height field of its own first. In the shared target its spans would
    // mix with those of other pieces, and the lowest and highest of this piece could no longer be
    // told apart.
    rcHeightfield* surfaces = rcAllocHeightfield();
    bool ok = rcCreateHeightfield(&ctx, *surfaces, target.width, target.height, target.bmin, target.bmax, target.cs,
                                  target.ch) &&
              RasterizeSurfaces(ctx, geometry, piece, cfg.walkableClimb, *surfaces);
    // A failure ends the loop through ok instead of returning, so the temporary field is still
    // freed below.
    for (int i = 0; ok && i < target.width * target.height; ++i) {
        const rcSpan* bottom = surfaces->spans[i];
        if (!bottom) continue;
        // Spans in a column are linked from low to high, so the first has the bottom and the last
        // the top.
        const rcSpan* top = bottom;
        while (top->next) top = top->next;
        // One span replaces floor, gap and roof, and takes its area from the top, where an agent
        // would stand. The cell number splits into column and row: with width 74, cell 150 is
        // column 2, row 2.
        ok = rcAddSpan(&ctx, target, i % target.width, i / target.width, static_cast<unsigned short>(bottom->smin),
                       static_cast<unsigned short>(top->smax), static_cast<unsigned char>(top->area),
                       cfg.walkableClimb);
    }
    rcFreeHeightField(surfaces);
    return ok;
}

// Builds one tile's mesh data; returns false with `error` set on a Recast failure and true with
// no data when the tile holds nothing walkable.
bool BuildTile(rcContext& ctx, const Geometry& geometry, const NavMeshSettings& settings, int tileX, int tileY,
               unsigned char*& data, int& size, std::string& error) {
    // Cleared first, because the early returns with true below rely on null data to mean an empty
    // tile.
    data = nullptr;
    size = 0;
    rcConfig cfg = TileConfig(settings);
    const float tileWorld = static_cast<float>(cfg.tileSize) * cfg.cs;
    const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
    // The tile's own square grown by the border. With 64 cells of 0.3 m a tile is 19.2 m, so tile
    // 1 with a border of 5 cells starts 17.7 m from the map's edge.
    cfg.bmin[0] = geometry.bmin[0] + static_cast<float>(tileX) * tileWorld - border;
    cfg.bmin[1] = geometry.bmin[1];
    cfg.bmin[2] = geometry.bmin[2] + static_cast<float>(tileY) * tileWorld - border;
    cfg.bmax[0] = geometry.bmin[0] + static_cast<float>(tileX + 1) * tileWorld + border;
    cfg.bmax[1] = geometry.bmax[1];
    cfg.bmax[2] = geometry.bmin[2] + static_cast<float>(tileY + 1) * tileWorld + border;

    TileScratch s;
    if (!rcCreateHeightfield(&ctx, *s.heightfield, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        error = "could not allocate the height field";
        return false;
    }
    bool touched = false;
    for (const Piece& piece : geometry.pieces) {
        // Skips pieces whose box misses the tile in x or z; height needs no test, as a tile spans
        // the full height of the map.
        if (piece.max[0] < cfg.bmin[0] || piece.min[0] > cfg.bmax[0] || piece.max[2] < cfg.bmin[2] ||
            piece.min[2] > cfg.bmax[2])
            continue;
        touched = true;
        if (!Rasterize(ctx, geometry, piece, cfg, *s.heightfield)) {
            error = "could not rasterise the triangles";
            return false;
        }
    }
    // No piece reaches this tile, so there is nothing to filter or trace.
    if (!touched) return true;
    // The order matters: this filter makes low steps walkable, and the next two then take away
    // ledges and places without headroom, including among those steps.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *s.heightfield);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *s.heightfield);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *s.heightfield);

    // Each stage reads what the one before left in the compact field, and the chain stops at the
    // first failure. Eroding by the agent's radius is what lets path searches treat the agent as a
    // point.
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *s.heightfield, *s.compact) ||
        !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *s.compact) || !rcBuildDistanceField(&ctx, *s.compact) ||
        !rcBuildRegions(&ctx, *s.compact, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea)) {
        error = "could not build the walkable regions";
        return false;
    }
    if (!rcBuildContours(&ctx, *s.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *s.contours)) {
        error = "could not trace the region contours";
        return false;
    }
    // Small or narrow areas can be gone after erosion and region filtering; that is an empty tile,
    // not an error.
    if (s.contours->nconts == 0) return true;
    if (!rcBuildPolyMesh(&ctx, *s.contours, cfg.maxVertsPerPoly, *s.polys) ||
        !rcBuildPolyMeshDetail(&ctx, *s.polys, *s.compact, cfg.detailSampleDist, cfg.detailSampleMaxError,
                               *s.detail)) {
        error = "could not build the polygons";
        return false;
    }
    if (s.polys->npolys == 0) return true;
    // The flag has to be derived before the area is reset. NavMesh's query filter includes
    // polygons by WALKABLE_FLAG, so one left with flag 0 is not found.
    for (int i = 0; i < s.polys->npolys; ++i) {
        s.polys->flags[i] = s.polys->areas[i] == RC_WALKABLE_AREA ? NavMesh::Detail::WALKABLE_FLAG : 0;
        s.polys->areas[i] = 0;
    }

    dtNavMeshCreateParams params{};
    params.verts = s.polys->verts;
    params.vertCount = s.polys->nverts;
    params.polys = s.polys->polys;
    params.polyAreas = s.polys->areas;
    params.polyFlags = s.polys->flags;
    params.polyCount = s.polys->npolys;
    params.nvp = s.polys->nvp;
    params.detailMeshes = s.detail->meshes;
    params.detailVerts = s.detail->verts;
    params.detailVertsCount = s.detail->nverts;
    params.detailTris = s.detail->tris;
    params.detailTriCount = s.detail->ntris;
    // The agent's sizes go in as world units here, unlike the cell counts given to Recast.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    params.tileX = tileX;
    params.tileY = tileY;
    // Uses the polygon mesh's own bounds, from which Recast has taken off the border, and not the
    // enlarged ones in cfg.
    rcVcopy(params.bmin, s.polys->bmin);
    rcVcopy(params.bmax, s.polys->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    // A bounding-volume tree per tile makes finding polygons in a box faster.
    params.buildBvTree = true;
    // On success the buffer passes to the caller, who must give it to a mesh or free it with
    // dtFree.
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        error = "could not create the tile data";
        return false;
    }
    return true;
}

// Runs before the conversions because the cell sizes are divisors there. The slope must lie
// strictly between 0 and 90 degrees.
bool ValidSettings(const NavMeshSettings& s, std::string& error) {
    if (s.cellSize <= 0 || s.cellHeight <= 0 || s.tileSize < 8 || s.agentHeight <= 0 || s.agentRadius < 0 ||
        s.agentMaxClimb < 0 || s.agentMaxSlope <= 0 || s.agentMaxSlope >= 90) {
        error = "navigation settings out of range";
        return false;
    }
    return true;
}

// Gives 8 for 5, and leaves a power of two as it is. The caller's tile limit keeps v far below the
// point where the shift would overflow.
unsigned int NextPowerOfTwo(unsigned int v) {
    unsigned int p = 1;
    while (p < v) p <<= 1;
    return p;
}

// The number of bits needed to number v things: 8 gives 3 and 1 gives 0.
unsigned int Log2(unsigned int v) {
    unsigned int bits = 0;
    while ((1u << bits) < v) ++bits;
    return bits;
}

}  // namespace

// Returns null with a reason in error if a check or a tile fails. Input is checked before geometry
// is copied, and the tile count before the mesh is allocated.
std::unique_ptr<NavMesh> NavMeshBuilder::Build(std::span<const Vector3> vertices, std::span<const int> indices,
                                               const NavMeshSettings& settings, std::string& error) {
    if (!ValidSettings(settings, error)) return nullptr;
    if (indices.size() < 3 || indices.size() % 3 != 0) {
        error = "no triangles to build from (the index count must be a positive multiple of 3)";
        return nullptr;
    }
    for (const Vector3& p : vertices) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
            error = "a vertex is not a finite number";
            return nullptr;
        }
    }
    Geometry geometry;
    // SplitIntoPieces and Recast use these numbers as array positions unchecked, so a bad one has
    // to be caught here.
    for (const int i : indices) {
        if (i < 0 || static_cast<size_t>(i) >= vertices.size()) {
            error = "a triangle index points past the vertex list";
            return nullptr;
        }
    }
    geometry.vertices.reserve(vertices.size() * 3);
    for (const Vector3& p : vertices) geometry.vertices.insert(geometry.vertices.end(), {p.x, p.y, p.z});
    SplitIntoPieces(indices, settings.agentMaxSlope, geometry);
    // Covers the whole vertex list, including vertices that no triangle uses, so stray ones
    // enlarge the grid.
    rcCalcBounds(geometry.vertices.data(), static_cast<int>(vertices.size()), geometry.bmin, geometry.bmax);
    geometry.bmax[1] += settings.agentHeight;  // room above the highest surface

    // Polygon references are 32 bits: tile bits plus polygon bits must leave room for the salt.
    constexpr double MAX_TILES = 1 << 14;
    // Worked out in double, so a huge map gives a large number to reject rather than overflowing
    // an int.
    const double tileWorld = static_cast<double>(settings.tileSize) * settings.cellSize;
    const double tilesAlongX = std::ceil((geometry.bmax[0] - geometry.bmin[0]) / tileWorld);
    const double tilesAlongZ = std::ceil((geometry.bmax[2] - geometry.bmin[2]) / tileWorld);
    // An axis with no extent still needs one tile, hence the 1.0, and the product cannot then slip
    // under the limit as 0.
    if (std::max(tilesAlongX, 1.0) * std::max(tilesAlongZ, 1.0) > MAX_TILES) {
        error = "the map is too large for the tile size";
        return nullptr;
    }
    const int tilesX = std::max(1, static_cast<int>(tilesAlongX));
    // Tile y runs along world z.
    const int tilesY = std::max(1, static_cast<int>(tilesAlongZ));
    // For 10 by 7 tiles, 70 rounds up to 128, which takes 7 bits.
    const unsigned int tileBits = Log2(NextPowerOfTwo(static_cast<unsigned int>(tilesX * tilesY)));
    // Tiles and polygons share 22 bits, leaving 10 of the 32 for the salt. With 7 tile bits, 15
    // remain, or 32768 polygons per tile; at the limit of 14 tile bits it is 256.
    const unsigned int polyBits = 22 - tileBits;

    auto detail = std::make_unique<NavMesh::Detail>();
    detail->settings = settings;
    detail->mesh = dtAllocNavMesh();
    dtNavMeshParams params{};
    // The same origin that BuildTile measures from, so tile numbers and positions agree.
    rcVcopy(params.orig, geometry.bmin);
    params.tileWidth = static_cast<float>(settings.tileSize) * settings.cellSize;
    params.tileHeight = params.tileWidth;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << polyBits;
    if (dtStatusFailed(detail->mesh->init(&params))) {
        error = "could not initialise the navigation mesh";
        return nullptr;
    }

    // Passing false turns off Recast's logging and timing.
    rcContext ctx(false);
    int tileCount = 0;
    for (int y = 0; y < tilesY; ++y) {
        for (int x = 0; x < tilesX; ++x) {
            unsigned char* data = nullptr;
            int size = 0;
            if (!BuildTile(ctx, geometry, settings, x, y, data, size, error)) {
                // Puts the tile's coordinates in front of the reason BuildTile gave.
                error = "tile (" + std::to_string(x) + ", " + std::to_string(y) + "): " + error;
                return nullptr;
            }
            if (!data) continue;
            // DT_TILE_FREE_DATA hands the buffer to the mesh, which frees it later. If adding
            // fails the buffer still belongs here, so it is freed by hand.
            if (dtStatusFailed(detail->mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
                dtFree(data);
                error = "could not add a tile to the navigation mesh";
                return nullptr;
            }
            ++tileCount;
        }
    }
    // Empty tiles are normal one by one, but a mesh without any would have nothing to search.
    if (tileCount == 0) {
        error = "no walkable surface in the geometry";
        return nullptr;
    }
    // Comes last because the NavMesh constructor builds its graph from the tiles present at that
    // moment.
    return std::make_unique<NavMesh>(std::move(detail));
}

}  // namespace eng
