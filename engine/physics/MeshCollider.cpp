/*
 * Checks a triangle mesh's indices before the collider adopts it, so an accepted mesh can be
 * walked in threes without reading past its vertices.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/Log.h"

namespace eng {

void MeshCollider::SetMesh(std::shared_ptr<const TriangleMesh> mesh) {
    if (mesh) {
        const int vertexCount = static_cast<int>(mesh->vertices.size());
        bool valid = mesh->indices.size() % 3 == 0;
        for (int index : mesh->indices) valid = valid && index >= 0 && index < vertexCount;
        if (!valid) {
            Log::Error("MeshCollider '", name(), "': mesh has ", mesh->indices.size(), " indices over ", vertexCount,
                       " vertices; indices must come in threes and point at vertices. Mesh not applied.");
            return;
        }
    }
    // Null skips the check and lands here, so passing null clears the shape.
    mesh_ = std::move(mesh);
    ShapeChanged();
}

}  // namespace eng
