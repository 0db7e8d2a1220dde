#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace eng {

class Transform;

// Draws a shared mesh with the object's transform. Mesh and renderer are one component (no
// separate filter): nothing in the game ever swaps one without the other.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);

    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

    Bounds bounds() const override;
    void CollectDraws(const Camera& camera, std::vector<DrawItem>& out) override;

private:
    std::shared_ptr<Mesh> mesh_;
};

// A new object showing a shared primitive mesh in a lit material of the given colour (one
// shared material per colour).
MeshRenderer& CreatePrimitive(PrimitiveType type, Color color, const char* name = nullptr, Transform* parent = nullptr);

} // namespace eng
