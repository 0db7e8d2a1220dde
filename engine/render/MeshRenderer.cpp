/*
 * Turns a mesh and its materials into draw items, one for each submesh that has both triangles and
 * a material. Draw items refer to the mesh and material by raw pointer, so both must outlive the
 * draw. CreatePrimitive builds ready-made objects on top of this, sharing materials through a
 * cache that lives as long as the program.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace eng {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) : mesh_(std::move(mesh)) {
    SetSharedMaterial(std::move(material));
}

Bounds MeshRenderer::bounds() const {
    // Without a mesh the bounds shrink to a point at the object's position.
    if (!mesh_) return {transform().position(), Vector3::zero};
    return TransformBounds(mesh_->bounds(), transform().localToWorldMatrix());
}

void MeshRenderer::CollectDraws(const Camera&, std::vector<DrawItem>& out) {
    if (!mesh_ || mesh_->vertexCount() == 0) return;
    const Matrix4x4& model = transform().localToWorldMatrix();
    for (int i = 0; i < mesh_->subMeshCount(); ++i)
        if (const Material* m = MaterialFor(i); m && !mesh_->triangles(i).empty())
            out.push_back({mesh_.get(), i, m, model, Overrides(), castShadows});
}

MeshRenderer& CreatePrimitive(PrimitiveType type, Color color, const char* name, Transform* parent) {
    // Indexed by the enum value, so the order must match PrimitiveType.
    static const char* const NAMES[] = {"Cube", "Sphere", "Capsule", "Cylinder", "Plane", "Quad"};
    // Same colour, same material: primitives batch into instanced draws. Recolouring one goes
    // through material() (its own copy) or a property block.
    static std::vector<std::pair<Color, std::shared_ptr<Material>>> byColor;
    std::shared_ptr<Material> material;
    for (auto& [c, m] : byColor)
        if (c == color) material = m;
    // The assignment inside the call gives the cache and this object the same material.
    if (!material) byColor.emplace_back(color, material = Material::Create(ShaderKind::Lit, color));
    GameObject& object = GameObject::Create(name ? name : NAMES[static_cast<int>(type)], parent);
    return object.AddComponent<MeshRenderer>(Mesh::Primitive(type), material);
}

} // namespace eng
