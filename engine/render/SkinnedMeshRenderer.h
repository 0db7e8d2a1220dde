#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace eng {

class Transform;

// A mesh bent by bones: every vertex follows up to four bones through the mesh's bind poses
// (bone space at bind time). Skinned on the CPU each frame after LateUpdate, into world space;
// bounds are recomputed from the result. Bone i of the mesh's weights is bones[i].
class SkinnedMeshRenderer : public Renderer {
public:
    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);

    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    std::vector<Ref<Transform>> bones;
    Ref<Transform> rootBone;

    Bounds bounds() const override;
    void PrepareFrame() override;
    void CollectDraws(const Camera& camera, std::vector<DrawItem>& out) override;
    // The posed mesh in world space, as last skinned.
    const Mesh& skinnedMesh() const { return skinned_; }

private:
    std::shared_ptr<Mesh> mesh_;
    Mesh skinned_;
    std::vector<Matrix4x4> palette_;
    std::vector<Vector3> positions_;
    std::vector<Vector3> normals_;
    std::uint64_t sourceVersion_ = 0;
    bool skinnedOnce_ = false;
};

} // namespace eng
