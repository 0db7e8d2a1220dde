#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace eng {

enum class PrimitiveType { Cube, Sphere, Capsule, Cylinder, Plane, Quad };

// Up to four bones per vertex; weights sum to 1.
struct BoneWeight {
    int boneIndex[4] = {0, 0, 0, 0};
    float weight[4] = {1.0f, 0.0f, 0.0f, 0.0f};
};

// Geometry shared by renderers. Triangles are wound clockwise seen from the front (the side
// the normal points to). Setting an array copies into the existing storage, so a mesh rebuilt
// every frame at the same or a smaller size never reallocates, on the CPU or the GPU.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string meshName) : name(std::move(meshName)) {}
    // Copies the geometry; the copy gets its own GPU buffers when first drawn.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);

    // Shared, flat-shaded primitives sized like unit colliders: a 1 m cube, a 1 m diameter
    // sphere, a 2 m tall capsule and cylinder of 1 m diameter, a 10 m plane and a 1 m quad
    // facing -z.
    static std::shared_ptr<Mesh> Primitive(PrimitiveType type);
    static std::shared_ptr<Mesh> CreatePrimitive(PrimitiveType type); // an editable copy

    std::string name;

    void SetVertices(std::span<const Vector3> vertices);
    void SetNormals(std::span<const Vector3> normals);
    void SetTangents(std::span<const Vector4> tangents);
    void SetColors(std::span<const Color> colors);
    void SetUVs(std::span<const Vector2> uvs);
    // Indices into the vertex array; one list per material slot.
    void SetTriangles(std::span<const std::uint32_t> indices, int subMesh = 0, bool calculateBounds = true);
    void SetSubMeshCount(int count);
    void SetBoneWeights(std::span<const BoneWeight> weights);
    void SetBindPoses(std::span<const Matrix4x4> bindPoses);
    // Empties every array but keeps their storage.
    void Clear();

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector4>& tangents() const { return tangents_; }
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<Vector2>& uv() const { return uvs_; }
    const std::vector<std::uint32_t>& triangles(int subMesh = 0) const;
    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    const std::vector<BoneWeight>& boneWeights() const { return boneWeights_; }
    const std::vector<Matrix4x4>& bindposes() const { return bindPoses_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    // Face normals summed onto each vertex index as it stands: vertices are not welded by
    // position, so a mesh with split corners stays flat-shaded.
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }
    void SetBounds(const Bounds& bounds) { bounds_ = bounds; }

    // Bumped on every change; the GPU side re-uploads when it differs from what it saw.
    std::uint64_t version() const { return version_; }

    // Back-end data; see Texture::GpuHandle.
    struct GpuHandle {
        virtual ~GpuHandle() = default;
    };
    GpuHandle* gpu() const { return gpu_.get(); }
    void SetGpu(std::unique_ptr<GpuHandle> handle) const { gpu_ = std::move(handle); }

private:
    template <class T>
    void Assign(std::vector<T>& target, std::span<const T> source);

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::vector<Color> colors_;
    std::vector<Vector2> uvs_;
    std::vector<std::vector<std::uint32_t>> subMeshes_{1};
    std::vector<BoneWeight> boneWeights_;
    std::vector<Matrix4x4> bindPoses_;
    Bounds bounds_;
    std::uint64_t version_ = 1;
    mutable std::unique_ptr<GpuHandle> gpu_;
};

} // namespace eng
