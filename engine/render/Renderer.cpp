/*
 * Registers enabled renderers and manages their material slots. materials_ and ownCopy_ run in
 * parallel, the flag telling whether a slot already holds this renderer's own clone. Assigning
 * clears the flag; the first material() or materials() call clones and sets it, so later calls
 * return the same copy.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/SlotRegistry.h"

namespace eng {

namespace {
using Renderers = SlotRegistry<Renderer, &Renderer::registrySlot>;
}  // namespace

Renderer::~Renderer() { Renderers::Remove(this); }
void Renderer::OnEnable() { Renderers::Add(this); }
void Renderer::OnDisable() { Renderers::Remove(this); }
const std::vector<Renderer*>& Renderer::all() { return Renderers::items(); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    // Only slot 0 changes; further slots keep their materials and flags.
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        ownCopy_.push_back(false);
    } else {
        materials_[0] = std::move(material);
        ownCopy_[0] = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    ownCopy_.assign(materials_.size(), false);
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    for (std::size_t i = 0; i < materials_.size(); ++i)
        if (!ownCopy_[i] && materials_[i]) {
            materials_[i] = materials_[i]->Clone();
            ownCopy_[i] = true;
        }
    return materials_;
}

std::shared_ptr<Material> Renderer::material() {
    // The new default material is flagged as shared, so the next step clones it like any other.
    if (materials_.empty()) SetSharedMaterial(std::make_shared<Material>());
    if (!ownCopy_[0] && materials_[0]) {
        materials_[0] = materials_[0]->Clone();
        ownCopy_[0] = true;
    }
    return materials_[0];
}

const Material* Renderer::MaterialFor(int index) const {
    if (materials_.empty()) return nullptr;
    // With 2 slots, index 5 gives slot 1 and -1 gives slot 0. The empty check must come first, or
    // size() - 1 would wrap.
    const auto slot = std::min(static_cast<std::size_t>(std::max(index, 0)), materials_.size() - 1);
    return materials_[slot].get();
}

Bounds Renderer::TransformBounds(const Bounds& local, const Matrix4x4& toWorld) {
    // Centre moves as a point; extents grow by the absolute rotation-scale part.
    const Vector3 center = toWorld.MultiplyPoint3x4(local.center);
    // Without absolute values a rotation could cancel or negate extents. A quarter turn about z
    // takes (1, 2, 3) to (2, 1, 3).
    Vector3 extents;
    for (int row = 0; row < 3; ++row)
        extents[row] = Mathf::Abs(toWorld(row, 0)) * local.extents.x + Mathf::Abs(toWorld(row, 1)) * local.extents.y +
                       Mathf::Abs(toWorld(row, 2)) * local.extents.z;
    return {center, extents * 2.0f};
}

} // namespace eng
