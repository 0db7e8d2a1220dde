#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Material.h"

namespace eng {

class Camera;
class Mesh;

// One mesh part with one material, as a renderer hands it to the back end.
struct DrawItem {
    const Mesh* mesh;
    int subMesh;
    const Material* material;
    Matrix4x4 model;
    const MaterialProperties* overrides; // nullptr when the renderer has none
    bool castShadows;
};

// Base of everything that draws: material slots, per-renderer overrides, world bounds.
//
// sharedMaterial(s) are the materials as assigned (possibly shared with other renderers);
// material()/materials() first replace each slot with this renderer's own copy, so changing
// them touches nothing else.
class Renderer : public Component {
public:
    ~Renderer() override;
    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    std::shared_ptr<Material> material();
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
    const std::vector<std::shared_ptr<Material>>& materials();
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials) { SetSharedMaterials(std::move(materials)); }

    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = block_; }
    bool HasPropertyBlock() const { return !block_.isEmpty(); }

    // World-space box around what this renderer draws.
    virtual Bounds bounds() const = 0;

    bool castShadows = true;
    bool receiveShadows = true;

    // Once per frame before any camera draws, also headless: settle geometry (skinning, trails).
    virtual void PrepareFrame() {}
    // What to draw for this camera. Appends to `out`.
    virtual void CollectDraws(const Camera& camera, std::vector<DrawItem>& out) = 0;

    // Every enabled renderer, in no particular order.
    static const std::vector<Renderer*>& all();

    std::size_t registrySlot = static_cast<std::size_t>(-1);  // its place in all()

protected:
    // The material drawn for sub-mesh `index`: the last slot repeats for extra sub-meshes.
    const Material* MaterialFor(int index) const;
    const MaterialProperties* Overrides() const { return block_.isEmpty() ? nullptr : &block_.properties(); }
    static Bounds TransformBounds(const Bounds& local, const Matrix4x4& toWorld);

private:
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> ownCopy_;
    MaterialPropertyBlock block_;
};

} // namespace eng
