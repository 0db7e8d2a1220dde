#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"

namespace eng {
class Mesh;
class MeshRenderer;
class Texture;
}  // namespace eng

namespace Orvan::Kel::FPS {

// The saber's look: what its blade and glow shaders are fed each frame.
struct LightSaberProfile {
    std::shared_ptr<eng::Texture> bladeTexture;  // none: the shader's plain core
    eng::Color bladeColor{1, 0.2f, 0.15f, 1};
    float bladeIntensity = 1.5f;
    eng::Color bladeRimColor{1, 0.6f, 0.5f, 1};
    float bladeRimPower = 2;
    eng::Color glowColor{1, 0.15f, 0.1f, 1};
    float glowIntensity = 1;
    eng::Vector3 glowScale{0.2f, 1.1f, 0.2f};
    float flickerIntensity = 0.08f;  // the blade's shimmer, a fraction of its brightness
    float glowFalloff = 2.5f;
    float glowCenterFalloff = 4;
    float glowDither = 1;
    float glowMax = 2;
};

// Draws the saber: stretches its blade and glow between the blade's two ends with a shimmer,
// and leaves a ribbon behind the blade over its last frames while a swing shows it.
class LightSaberBlade : public eng::Component {
public:
    static constexpr int NUM_VERTICES = 12;  // two quads, each face both ways, per frame

    LightSaberProfile Profile;
    eng::Ref<eng::MeshRenderer> bladeSwordRenderer, bladeGlowRenderer;
    std::shared_ptr<eng::Mesh> bladeSwordMesh;
    eng::Ref<eng::Transform> bladeStart, bladeEnd;
    float bladeHeight = 0;  // the blade mesh's own length
    eng::MaterialPropertyBlock swordBlock, glowBlock;
    float radius = 1;
    float glowRadius = 1;
    eng::Ref<eng::Transform> _blade, _tip, _base;
    eng::Ref<eng::GameObject> _meshParent;  // holds the trail, in world space
    int _trailFrameLength = 3;
    eng::Color _colour{1, 0, 0, 1};
    std::shared_ptr<eng::Mesh> _mesh;
    std::vector<eng::Vector3> _vertices;
    std::vector<std::uint32_t> _triangles;
    int _frameCount = 0;
    eng::Vector3 _previousTipPosition, _previousBasePosition;
    int scaleBound = 10000;  // the trail's bounds, so it is never culled

    static constexpr std::string_view TRAIL_COLOUR = "Color_8F0C0815";
    static constexpr std::string_view BLADE_COLOUR = "Color_AF2E1BB";

    void Start() override;
    void LateUpdate() override;
    void ShowGlow(bool show) { (void)show; }  // the glow stays lit through a swing
    void ShowTrail(bool show);

private:
    void Init();
    void UpdateBlade();
    void UpdateTrail();
    bool ready_ = false;
};

}  // namespace Orvan::Kel::FPS
