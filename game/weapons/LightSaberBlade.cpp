/*
 * Fits a blade and its glow between two end points and records a ribbon behind them. Start
 * measures the mesh and calls Init, which sets up the trail's mesh, buffers and starting
 * positions. After that each LateUpdate feeds the shaders first and then writes one frame of
 * ribbon, whether or not the trail is showing. The last tip and base positions carry over from one
 * frame to the next.
 */
#include "game/weapons/LightSaberBlade.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector4.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace Orvan::Kel::FPS {

namespace {
// The renderer's own copy of its material with one colour set, so two sabers never share one.
void OwnColour(eng::GameObject& object, std::string_view property, eng::Color colour) {
    if (auto* renderer = object.GetComponent<eng::MeshRenderer>())
        if (std::shared_ptr<eng::Material> own = renderer->material()) own->SetColor(property, colour);
}
}  // namespace

void LightSaberBlade::Start() {
    swordBlock.Clear();
    glowBlock.Clear();
    // Without a mesh the height stays as set, and at 0 UpdateBlade draws nothing.
    if (bladeSwordMesh) bladeHeight = bladeSwordMesh->bounds().size().y;
    if (eng::MeshRenderer* glow = bladeGlowRenderer.get()) glow->gameObject().SetActive(true);
    Init();
}

void LightSaberBlade::Init() {
    eng::GameObject* trail = _meshParent.get();
    if (trail) {
        // The ribbon's vertices are world positions, so its object is detached and set at the
        // origin; under a moving parent they would be shifted a second time.
        trail->transform().SetParent(nullptr);
        trail->transform().SetPositionAndRotation(eng::Vector3::zero, eng::Quaternion::identity);
        _mesh = std::make_shared<eng::Mesh>("Saber Trail");
        if (auto* renderer = trail->GetComponent<eng::MeshRenderer>()) renderer->SetSharedMesh(_mesh);
        OwnColour(*trail, TRAIL_COLOUR, _colour);
    }
    if (eng::Transform* blade = _blade.get()) OwnColour(blade->gameObject(), BLADE_COLOUR, _colour);
    // Three frames of 12 give 36 vertices. The index list is as long because no vertex is shared.
    const size_t count = static_cast<size_t>(_trailFrameLength * NUM_VERTICES);
    _vertices.assign(count, eng::Vector3::zero);
    _triangles.assign(count, 0);
    // Starting from the present positions gives the first frame no width to bridge, where zeroes
    // would draw a sheet from the world origin.
    if (_tip) _previousTipPosition = _tip->position();
    if (_base) _previousBasePosition = _base->position();
    ready_ = _tip && _base;
    ShowTrail(false);
}

void LightSaberBlade::ShowTrail(bool show) {
    if (_mesh) {
        eng::Bounds bounds = _mesh->bounds();
        const float bound = static_cast<float>(scaleBound);
        // Half sizes, so 10000 reaches that far each way from the centre.
        bounds.extents = {bound, bound, bound};
        _mesh->SetBounds(bounds);
    }
    if (eng::GameObject* trail = _meshParent.get()) trail->SetActive(show);
}

void LightSaberBlade::LateUpdate() {
    UpdateBlade();
    UpdateTrail();
}

void LightSaberBlade::UpdateBlade() {
    const eng::Transform* start = bladeStart.get();
    const eng::Transform* end = bladeEnd.get();
    eng::MeshRenderer* sword = bladeSwordRenderer.get();
    eng::MeshRenderer* glow = bladeGlowRenderer.get();
    // The height check also guards the divisions by it below.
    if (!start || !end || !sword || !glow || bladeHeight <= 0) return;
    const LightSaberProfile& look = Profile;
    const float length = eng::Vector3::Distance(start->position(), end->position());
    // Brightness grows with the stretch and flickers upward only: a blade of 1.2 over a mesh of 1
    // with a flicker of 0.08 gives 1.2 to about 1.3.
    const float c = length / bladeHeight * (1 + eng::Random::Range(0.0f, look.flickerIntensity));

    // Uses the plain ratio without the flicker, so the light shimmers but the length holds still.
    sword->transform().SetLocalScale({radius, length / bladeHeight, radius});
    if (look.bladeTexture) swordBlock.SetTexture("_MainTex", look.bladeTexture);
    swordBlock.SetColor("_TintColor", look.bladeColor * c);
    swordBlock.SetFloat("_Intensity", c * look.bladeIntensity);
    swordBlock.SetColor("_RimColor", look.bladeRimColor);
    swordBlock.SetFloat("_RimPower", look.bladeRimPower);
    swordBlock.SetFloat("_RimIntensity", c * look.bladeIntensity);
    sword->SetPropertyBlock(swordBlock);

    // The capsule is read off the glow as it stood before this frame's stretch.
    eng::Transform& g = glow->transform();
    const eng::Vector3 centre = g.position();
    const eng::Vector3 up = g.up();
    const eng::Vector3 scale = g.lossyScale();
    const float capsuleRadius = glowRadius * (scale.x + scale.z);
    glowBlock.SetColor("_Color", look.glowColor * c);
    // The y scale serves as half the capsule's length, so the ends lie one such scale below and
    // above the centre.
    glowBlock.SetVector("_CapsuleStart", eng::Vector4(centre - up * scale.y, 0));
    glowBlock.SetVector("_CapsuleEnd", eng::Vector4(centre + up * scale.y, 0));
    glowBlock.SetFloat("_CapsuleRadius", capsuleRadius);
    // A glow scaled to nothing gets 0 here instead of a division by zero.
    glowBlock.SetFloat("_CapsuleRadiusInv", capsuleRadius > 0 ? 1 / capsuleRadius : 0.0f);
    glowBlock.SetFloat("_GlowIntensity", c * look.glowIntensity);
    glowBlock.SetFloat("_GlowFalloff", look.glowFalloff);
    glowBlock.SetFloat("_GlowCenterFalloff", look.glowCenterFalloff);
    glowBlock.SetFloat("_GlowDither", look.glowDither);
    glowBlock.SetFloat("_GlowMax", look.glowMax);
    glow->SetPropertyBlock(glowBlock);
    g.SetPosition((start->position() + end->position()) * 0.5f);
    // Half the length, to match the half-length reading above: 1.2 with a y factor of 1.1 gives
    // 0.66, so the capsule spans 1.32 and reaches slightly past both ends.
    g.SetLocalScale({look.glowScale.x, length * 0.5f * look.glowScale.y, look.glowScale.z});
}

// A ring of frames: each frame's two quads join the blade now to where it was the frame before.
void LightSaberBlade::UpdateTrail() {
    if (!ready_ || !_mesh) return;
    // With three frames the write position goes 0, 12, 24, then back to 0, where the oldest frame
    // is overwritten.
    if (_frameCount >= _trailFrameLength * NUM_VERTICES) _frameCount = 0;
    const eng::Vector3 b = _base->position(), t = _tip->position();
    const eng::Vector3 pb = _previousBasePosition, pt = _previousTipPosition;
    // Four triangles: b, t, pt and pt, b, pb fill the area swept since the last frame, and each is
    // followed by its reverse winding so the ribbon shows from both sides.
    const eng::Vector3 frame[NUM_VERTICES] = {b, t, pt, b, pt, t, pt, b, pb, pt, pb, b};
    for (int i = 0; i < NUM_VERTICES; ++i) {
        _vertices[static_cast<size_t>(_frameCount + i)] = frame[i];
        // Slots not yet written keep index 0 three times over, which makes triangles without area,
        // so a ring only partly filled draws nothing extra.
        _triangles[static_cast<size_t>(_frameCount + i)] = static_cast<std::uint32_t>(_frameCount + i);
    }
    _mesh->SetVertices(_vertices);
    _mesh->SetTriangles(_triangles, 0, false);
    // Stored after the quads are built; any earlier and both edges would coincide.
    _previousTipPosition = t;
    _previousBasePosition = b;
    _frameCount += NUM_VERTICES;
}

}  // namespace Orvan::Kel::FPS
