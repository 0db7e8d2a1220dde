/*
 * Turns contact points into strips of quads. AddSkidMark stores a point in the ring and returns
 * its running number, which the caller hands back as `lastIndex` to extend that trail; -1 begins a
 * new one. Numbers keep counting past the ring's size and are reduced modulo MAX_MARKS only to
 * find a slot, so a link can outlive the mark it names. Adding and cleaning just set `updated_`,
 * and LateUpdate rebuilds the whole mesh at most once a frame.
 */
#include "game/vehicles/WheelSkidMarkManager.h"

#include <algorithm>

#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

namespace Orvan::Kel::FPS {

using eng::Vector3;

std::shared_ptr<eng::Material> WheelSkidMarkManager::SkidMarkMaterial() {
    static const std::shared_ptr<eng::Material> material =
        eng::Material::Create(eng::ShaderKind::Transparent, {0.07f, 0.065f, 0.06f, 0.85f});
    return material;
}

void WheelSkidMarkManager::Awake() {
    // An instance that fails to claim keeps an empty ring and no mesh, so AddSkidMark returns -1
    // and LateUpdate does nothing.
    if (!Claim()) return;
    skidmarks_.assign(MAX_MARKS, MarkSection{});
    const size_t vertices = 4 * MAX_MARKS;
    vertices_.resize(vertices);
    normals_.resize(vertices);
    tangents_.resize(vertices);
    colors_.resize(vertices);
    uvs_.resize(vertices);
    triangles_.resize(6 * MAX_MARKS);
    eng::MeshRenderer* renderer = GetComponent<eng::MeshRenderer>();
    if (!renderer) renderer = &gameObject().AddComponent<eng::MeshRenderer>();
    if (!renderer->sharedMesh()) renderer->SetSharedMesh(std::make_shared<eng::Mesh>("SkidMarks"));
    if (!renderer->sharedMaterial()) renderer->SetSharedMaterial(SkidMarkMaterial());
    mesh_ = renderer->sharedMesh();
    eng::SceneManager::sceneLoaded().Add(this, [this](eng::Scene&) { Clean(); });
}

void WheelSkidMarkManager::OnDestroy() { eng::SceneManager::sceneLoaded().Remove(this); }

// The marks are in world coordinates.
void WheelSkidMarkManager::OnEnable() {
    eng::Transform& t = transform();
    if (t.position().sqrMagnitude() >= 1e-10f) t.SetPosition(Vector3::zero);
}

int WheelSkidMarkManager::AddSkidMark(Vector3 pos, Vector3 normal, float intensity, float width, int lastIndex) {
    if (skidmarks_.empty()) return -1;
    // Compared squared: 0.1 means about 0.32 units. A closer point adds nothing and the caller
    // keeps its old number, so a slow wheel doesn't use up the ring.
    if (lastIndex >= 0 && (pos - Section(lastIndex).pos).sqrMagnitude() < minDistance) return lastIndex;
    MarkSection& mark = skidmarks_[static_cast<size_t>(numMarks_ % MAX_MARKS)];
    mark.pos = pos + normal * groundOffset;
    mark.normal = normal;
    mark.intensity = intensity;
    mark.lastIndex = lastIndex;
    if (lastIndex != -1) {
        MarkSection& prev = skidmarks_[static_cast<size_t>(lastIndex % MAX_MARKS)];
        // Square to both the travel and the ground normal, so the edges lie half a width to each
        // side: 0.17 wide gives 0.085 each way. Travel along the normal has no sideways direction
        // and leaves a strip of no width.
        const Vector3 across = Vector3::Cross(mark.pos - prev.pos, normal);
        const Vector3 t = across.magnitude() > 1e-5f ? across.normalized() : Vector3::zero;
        const Vector3 half = t * (width * 0.5f);
        mark.tangent = {t.x, t.y, t.z, 1};
        mark.posl = mark.pos + half;
        mark.posr = mark.pos - half;
        // A trail's first mark had no direction when it was added, so it takes its edges from the
        // second.
        if (prev.lastIndex == -1) {
            prev.tangent = mark.tangent;
            prev.posl = prev.pos + half;
            prev.posr = prev.pos - half;
        }
    }
    updated_ = true;
    return numMarks_++;
}

void WheelSkidMarkManager::Clean() {
    // The ring keeps its old contents; a count of zero makes the next rebuild upload an empty
    // mesh.
    numMarks_ = 0;
    updated_ = true;
}

void WheelSkidMarkManager::LateUpdate() {
    if (!updated_ || !mesh_) return;
    updated_ = false;
    Rebuild();
}

void WheelSkidMarkManager::Rebuild() {
    // At 1030 marks the ring holds numbers 6 to 1029, and the test below drops those linked to 6
    // or lower.
    const int sections = std::min(numMarks_, MAX_MARKS);
    size_t drawn = 0;
    for (int i = 0; i < sections; ++i) {
        const MarkSection& mark = skidmarks_[static_cast<size_t>(i)];
        // Drawn only while its predecessor has not been overwritten.
        if (mark.lastIndex == -1 || numMarks_ - MAX_MARKS >= mark.lastIndex) continue;
        const size_t d = 4 * drawn;
        const MarkSection& prev = Section(mark.lastIndex);
        // A link spanning 1 unit or more, or leading to a blank mark, gets a collapsed quad
        // instead of a long streak.
        const bool joined = prev.pos.sqrMagnitude() >= 1e-10f && prev.normal.sqrMagnitude() >= 1e-10f &&
                            (mark.pos - prev.pos).magnitude() < 1;
        if (joined) {
            const Vector3 corners[] = {prev.posl, prev.posr, mark.posl, mark.posr};
            for (size_t k = 0; k < 4; ++k) {
                const MarkSection& from = k < 2 ? prev : mark;
                vertices_[d + k] = corners[k];
                normals_[d + k] = from.normal;
                tangents_[d + k] = from.tangent;
                colors_[d + k] = {0, 0, 0, from.intensity};
            }
        } else {
            for (size_t k = 0; k < 4; ++k) {
                vertices_[d + k] = normals_[d + k] = Vector3::zero;
                tangents_[d + k] = {};
                colors_[d + k] = {0, 0, 0, 0};
            }
        }
        const eng::Vector2 corners[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        for (size_t k = 0; k < 4; ++k) uvs_[d + k] = corners[k];
        // Two triangles share four corners: the second quad, with base 4, uses 4, 6, 5 and 6, 7,
        // 5.
        const auto base = static_cast<std::uint32_t>(d);
        const std::uint32_t quad[] = {base, base + 2, base + 1, base + 2, base + 3, base + 1};
        std::copy(std::begin(quad), std::end(quad), triangles_.begin() + static_cast<std::ptrdiff_t>(6 * drawn));
        ++drawn;
    }
    eng::Mesh& mesh = *mesh_;
    mesh.Clear();
    const size_t count = 4 * drawn;
    mesh.SetVertices({vertices_.data(), count});
    mesh.SetNormals({normals_.data(), count});
    mesh.SetTangents({tangents_.data(), count});
    mesh.SetColors({colors_.data(), count});
    mesh.SetUVs({uvs_.data(), count});
    mesh.SetTriangles({triangles_.data(), 6 * drawn});
}

}  // namespace Orvan::Kel::FPS
