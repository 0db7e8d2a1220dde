/*
 * Holds mesh arrays on the CPU and keeps their triangle lists valid. Setters copy their input and
 * raise the version, which tells the GPU side to upload again. Triangle lists are checked against
 * the current vertex count, so vertices must be set before the triangles that use them. The
 * recalculation methods rely on that check and index the vertices directly.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace eng {

namespace {

// Keeps, in place, only whole triangles whose corners all lie below `count`: an index past the
// vertices would read outside the arrays on the GPU.
void KeepTrianglesWithin(std::vector<std::uint32_t>& list, std::size_t count) {
    // The write position never passes the read position, so unread indices survive. With count 4,
    // the list 0 1 2 2 3 4 keeps only 0 1 2, since 4 is not below 4. One or two leftover indices
    // at the end are dropped too.
    std::size_t kept = 0;
    for (std::size_t i = 0; i + 2 < list.size(); i += 3)
        if (list[i] < count && list[i + 1] < count && list[i + 2] < count)
            for (std::size_t k = 0; k < 3; ++k) list[kept++] = list[i + k];
    list.resize(kept);
}

}  // namespace

Mesh::Mesh(const Mesh& other) { *this = other; }

Mesh& Mesh::operator=(const Mesh& other) {
    if (this == &other) return *this;
    name = other.name;
    vertices_ = other.vertices_;
    normals_ = other.normals_;
    tangents_ = other.tangents_;
    colors_ = other.colors_;
    uvs_ = other.uvs_;
    subMeshes_ = other.subMeshes_;
    boneWeights_ = other.boneWeights_;
    bindPoses_ = other.bindPoses_;
    bounds_ = other.bounds_;
    // Raised from this mesh's own count, not copied: the other mesh's number could equal the one
    // already uploaded for the old contents here. The GPU handle is left alone, as each mesh owns
    // its own.
    ++version_;
    return *this;
}

template <class T>
void Mesh::Assign(std::vector<T>& target, std::span<const T> source) {
    // assign() reuses the existing block when it is big enough.
    target.assign(source.begin(), source.end());
    ++version_;
}

void Mesh::SetVertices(std::span<const Vector3> vertices) {
    const std::size_t before = vertices_.size();
    Assign(vertices_, vertices);
    // With as many vertices as before or more, the old indices still fit.
    if (vertices_.size() >= before) return;
    // Fewer vertices: a rebuild sets its new triangles next anyway.
    for (auto& list : subMeshes_) KeepTrianglesWithin(list, vertices_.size());
}
void Mesh::SetNormals(std::span<const Vector3> normals) { Assign(normals_, normals); }
void Mesh::SetTangents(std::span<const Vector4> tangents) { Assign(tangents_, tangents); }
void Mesh::SetColors(std::span<const Color> colors) { Assign(colors_, colors); }
void Mesh::SetUVs(std::span<const Vector2> uvs) { Assign(uvs_, uvs); }
void Mesh::SetBoneWeights(std::span<const BoneWeight> weights) { Assign(boneWeights_, weights); }
void Mesh::SetBindPoses(std::span<const Matrix4x4> bindPoses) { Assign(bindPoses_, bindPoses); }

void Mesh::SetSubMeshCount(int count) {
    // At least one list stays, even for a count of zero or less.
    subMeshes_.resize(static_cast<std::size_t>(std::max(count, 1)));
    ++version_;
}

void Mesh::SetTriangles(std::span<const std::uint32_t> indices, int subMesh, bool calculateBounds) {
    if (subMesh < 0) return;
    // Slots skipped on the way are left empty: setting slot 3 on a one-slot mesh makes four lists.
    if (subMesh >= subMeshCount()) SetSubMeshCount(subMesh + 1);
    auto& target = subMeshes_[static_cast<std::size_t>(subMesh)];
    target.assign(indices.begin(), indices.end());
    KeepTrianglesWithin(target, vertices_.size());
    ++version_;
    if (calculateBounds) RecalculateBounds();
}

const std::vector<std::uint32_t>& Mesh::triangles(int subMesh) const {
    static const std::vector<std::uint32_t> none;
    if (subMesh < 0 || subMesh >= subMeshCount()) return none;
    return subMeshes_[static_cast<std::size_t>(subMesh)];
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    tangents_.clear();
    colors_.clear();
    uvs_.clear();
    // The slot count survives; only the lists are emptied.
    for (auto& list : subMeshes_) list.clear();
    boneWeights_.clear();
    bindPoses_.clear();
    bounds_ = {};
    ++version_;
}

void Mesh::RecalculateNormals() {
    // Starts from zero so that a second call does not add to the old normals.
    normals_.assign(vertices_.size(), Vector3::zero);
    for (const auto& list : subMeshes_)
        for (std::size_t i = 0; i + 2 < list.size(); i += 3) {
            const Vector3 a = vertices_[list[i]], b = vertices_[list[i + 1]], c = vertices_[list[i + 2]];
            // Unnormalised, so bigger faces weigh more on shared vertices.
            const Vector3 face = Vector3::Cross(b - a, c - a);
            for (std::size_t k = 0; k < 3; ++k) normals_[list[i + k]] += face;
        }
    for (auto& n : normals_) n = n.normalized();
    ++version_;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const auto& v : vertices_) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_.SetMinMax(lo, hi);
}

} // namespace eng
