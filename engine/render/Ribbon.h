#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace eng {

class Material;

// Unlit, alpha blended, shared: what lines and trails draw with until given a material.
std::shared_ptr<Material> DefaultStripMaterial();

// Builds a camera-facing strip through world points into a mesh, reusing its storage. Lines and
// trails share it.
class Ribbon {
public:
    // widthAt and colorAt take the 0..1 position along the strip.
    template <class Width, class Tint>
    void Build(std::span<const Vector3> points, Vector3 eye, Width widthAt, Tint colorAt) {
        vertices_.clear();
        normals_.clear();
        colors_.clear();
        uvs_.clear();
        indices_.clear();
        const std::size_t n = points.size();
        for (std::size_t i = 0; n >= 2 && i < n; ++i) {
            const Vector3 along = (points[std::min(i + 1, n - 1)] - points[i > 0 ? i - 1 : 0]).normalized();
            const Vector3 toEye = (eye - points[i]).normalized();
            Vector3 side = Vector3::Cross(along, toEye).normalized();
            // Looking straight down the strip: any side will do.
            if (side == Vector3::zero) side = Vector3::Cross(along, Mathf::Abs(along.x) < 0.9f ? Vector3::right : Vector3::up).normalized();
            const float t = static_cast<float>(i) / static_cast<float>(n - 1);
            const Vector3 half = side * (widthAt(t) * 0.5f);
            vertices_.push_back(points[i] - half);
            vertices_.push_back(points[i] + half);
            // Facing the eye, so a lit material on a strip shades like a sprite.
            normals_.push_back(toEye);
            normals_.push_back(toEye);
            const Color c = colorAt(t);
            colors_.push_back(c);
            colors_.push_back(c);
            uvs_.push_back({t, 0});
            uvs_.push_back({t, 1});
            if (i + 1 < n) {
                const auto k = static_cast<std::uint32_t>(i * 2);
                // Both windings, so the strip shows from either side despite back-face culling.
                for (std::uint32_t index : {k, k + 1, k + 2, k + 1, k + 3, k + 2, k, k + 2, k + 1, k + 1, k + 2, k + 3})
                    indices_.push_back(index);
            }
        }
        mesh.SetVertices(vertices_);
        mesh.SetNormals(normals_);
        mesh.SetColors(colors_);
        mesh.SetUVs(uvs_);
        mesh.SetTriangles(indices_, 0, false);
    }

    Mesh mesh;

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Color> colors_;
    std::vector<Vector2> uvs_;
    std::vector<std::uint32_t> indices_;
};

} // namespace eng
