#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "game/core/SingletonBehaviour.h"

namespace eng {
class Material;
class Mesh;
class MeshRenderer;
}  // namespace eng

namespace Orvan::Kel::FPS {

// One mark of a trail: the lifted contact point with its edges, linked to the mark before it.
struct MarkSection {
    eng::Vector3 pos;
    eng::Vector3 normal;
    eng::Vector4 tangent;
    eng::Vector3 posl, posr;
    float intensity = 0;
    int lastIndex = 0;
};

// The tyre marks of the map in a fixed ring, drawn as one world-space mesh of quads that is
// rebuilt only after a frame in which marks changed. One per run, made on first use with its own
// mesh and material and kept across scene loads; each newly loaded scene starts without marks.
class WheelSkidMarkManager : public SingletonBehaviour<WheelSkidMarkManager> {
public:
    static constexpr int MAX_MARKS = 1024;
    static constexpr float TRAIL_WIDTH = 0.17f;

    float groundOffset = 0.02f;
    float minDistance = 0.1f;  // squared, between consecutive marks of a trail

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void LateUpdate() override;

    // The number of the new mark, or `lastIndex` when the point is too close to it.
    int AddSkidMark(eng::Vector3 pos, eng::Vector3 normal, float intensity, float width, int lastIndex);
    void Clean();

    int numMarks() const { return numMarks_; }
    const MarkSection& Section(int mark) const { return skidmarks_[static_cast<size_t>(mark % MAX_MARKS)]; }
    const eng::Mesh& mesh() const { return *mesh_; }
    // Dark rubber, its strength in the vertex alpha.
    static std::shared_ptr<eng::Material> SkidMarkMaterial();

private:
    void Rebuild();

    std::shared_ptr<eng::Mesh> mesh_;
    std::vector<MarkSection> skidmarks_;
    int numMarks_ = 0;
    bool updated_ = false;
    // Scratch for the rebuild, sized for a full ring once, so rebuilding allocates nothing.
    std::vector<eng::Vector3> vertices_, normals_;
    std::vector<eng::Vector4> tangents_;
    std::vector<eng::Color> colors_;
    std::vector<eng::Vector2> uvs_;
    std::vector<std::uint32_t> triangles_;
};

}  // namespace Orvan::Kel::FPS
