/*
 * Poses a mesh on the CPU and offers the result for drawing. PrepareFrame turns the bones into one
 * matrix each, blends the source vertices into world space and stores them in skinned_.
 * CollectDraws then emits skinned_ with an identity matrix, since its vertices are already placed.
 * Until PrepareFrame has run once with a mesh, skinnedOnce_ stays false, nothing is drawn and
 * bounds() is estimated from the source mesh.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/Transform.h"

namespace eng {

SkinnedMeshRenderer::SkinnedMeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
    : mesh_(std::move(mesh)) {
    SetSharedMaterial(std::move(material));
}

void SkinnedMeshRenderer::PrepareFrame() {
    if (!mesh_) return;
    const Mesh& source = *mesh_;
    const auto& weights = source.boneWeights();
    const auto& bindPoses = source.bindposes();
    // Bone matrix: current bone pose times the inverse of its pose at bind time. A missing bone
    // falls back to this renderer's own transform so a broken rig still shows.
    const Matrix4x4& fallback = transform().localToWorldMatrix();
    palette_.resize(bones.size());
    for (std::size_t b = 0; b < bones.size(); ++b) {
        const Transform* bone = bones[b].get();
        // A bone beyond the end of the bind pose list is treated as bound at the origin.
        const Matrix4x4 bind = b < bindPoses.size() ? bindPoses[b] : Matrix4x4::identity;
        palette_[b] = bone ? bone->localToWorldMatrix() * bind : fallback;
    }
    const auto& vertices = source.vertices();
    const auto& normals = source.normals();
    positions_.resize(vertices.size());
    normals_.resize(normals.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // A vertex without weights, or a mesh without bones, moves rigidly with this renderer.
        if (i >= weights.size() || palette_.empty()) {
            positions_[i] = fallback.MultiplyPoint3x4(vertices[i]);
            if (i < normals.size()) normals_[i] = fallback.MultiplyVector(normals[i]).normalized();
            continue;
        }
        Vector3 position, normal;
        for (int k = 0; k < 4; ++k) {
            const float w = weights[i].weight[k];
            const int bone = weights[i].boneIndex[k];
            if (w <= 0.0f || bone < 0 || static_cast<std::size_t>(bone) >= palette_.size()) continue;
            const Matrix4x4& m = palette_[static_cast<std::size_t>(bone)];
            // Weights 0.75 and 0.25 on bones that put the vertex at x = 4 and x = 8 give 3 + 2 =
            // 5.
            position += m.MultiplyPoint3x4(vertices[i]) * w;
            if (i < normals.size()) normal += m.MultiplyVector(normals[i]) * w;
        }
        positions_[i] = position;
        // Blending normals that point different ways shortens them, so the sum is brought back to
        // unit length.
        if (i < normals.size()) normals_[i] = normal.normalized();
    }
    skinned_.SetVertices(positions_);
    skinned_.SetNormals(normals_);
    if (!skinnedOnce_ || sourceVersion_ != source.version()) {
        // Topology, colours and uvs do not move with bones: copy them when the mesh changes.
        sourceVersion_ = source.version();
        skinned_.SetColors(source.colors());
        skinned_.SetUVs(source.uv());
        skinned_.SetSubMeshCount(source.subMeshCount());
        for (int s = 0; s < source.subMeshCount(); ++s) skinned_.SetTriangles(source.triangles(s), s, false);
        skinnedOnce_ = true;
    }
    skinned_.RecalculateBounds();
}

Bounds SkinnedMeshRenderer::bounds() const {
    // This box is in world space already; the source mesh's box below still needs a transform.
    if (skinnedOnce_) return skinned_.bounds();
    if (!mesh_) return {transform().position(), Vector3::zero};
    const Transform* root = rootBone.get();
    return TransformBounds(mesh_->bounds(), root ? root->localToWorldMatrix() : transform().localToWorldMatrix());
}

void SkinnedMeshRenderer::CollectDraws(const Camera&, std::vector<DrawItem>& out) {
    if (!skinnedOnce_) return;
    // Submesh i draws with material i; one without a material or triangles is skipped.
    for (int i = 0; i < skinned_.subMeshCount(); ++i)
        if (const Material* m = MaterialFor(i); m && !skinned_.triangles(i).empty())
            out.push_back({&skinned_, i, m, Matrix4x4::identity, Overrides(), castShadows});
}

} // namespace eng
