/*
 * Builds a skinned belt mesh once and then moves it by its bones and texture offset alone. Start
 * turns the wheels into circles and bones, BuildTrackPoints lays the loop round the circles, and
 * BuildMesh extrudes a cross-section at each point. From then on LateUpdate copies the wheels'
 * positions to the bones and scrolls the material, so the vertices are not rebuilt when the
 * suspension moves.
 */
#include "game/vehicles/TankTrackGenerator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/vehicles/TankDumpWheelGroup.h"

namespace Orvan::Kel::FPS {

namespace {

// Each corner of the section is stored twice, once for the inner or outer face and once for a side
// wall, so it can carry a different v in each.
constexpr int VERTICES_PER_POINT = 8;

// Four strips from each cross-section to the next: inner face, outer face, the two side walls.
constexpr std::array<uint32_t, 24> STRIPS = {1, 0, 8, 8, 9, 1, 2, 3, 10, 11, 10, 3,
                                             4, 5, 12, 13, 12, 5, 7, 6, 14, 14, 15, 7};

}  // namespace

void TankTrackGenerator::Start() {
    eng::Transform& track = transform();
    // Null wheels go first so that wheels, childBones and circles share one index; LateUpdate
    // relies on this pairing.
    std::erase_if(wheels, [](const auto& wheel) { return !wheel; });
    std::vector<TrackCircle> circles;
    for (const auto& wheel : wheels) {
        eng::Vector3 at = track.InverseTransformPoint(wheel->transform().position());
        // The loop is planar, so a wheel's sideways offset is dropped for both its circle and its
        // bone.
        at.z = 0;
        eng::Transform& bone = eng::GameObject::Create("bone", &track).transform();
        bone.SetLocalPositionAndRotation(at, eng::Quaternion::identity);
        childBones.push_back(&bone);
        circles.push_back({{at.x, at.y}, wheel->radius() + radiusBias});
    }
    count = static_cast<int>(circles.size());
    BuildTrackPoints(circles, points);
    if (count > 0) BuildMesh();
}

void TankTrackGenerator::BuildMesh() {
    eng::Transform& track = transform();
    const size_t n = points.size() * VERTICES_PER_POINT;
    std::vector<eng::Vector3> vertices(n);
    std::vector<eng::Vector2> uvs(n);
    std::vector<eng::BoneWeight> weights(n);
    std::vector<uint32_t> triangles;
    triangles.reserve(points.size() * STRIPS.size());
    const eng::Vector3 half{0, 0, width / 2};
    for (size_t j = 0; j < points.size(); ++j) {
        const PointData& point = points[j];
        const size_t b = j * VERTICES_PER_POINT;
        const eng::Vector3 inner = point.p, outer = point.p + point.n * thickness;
        const eng::Vector3 section[VERTICES_PER_POINT] = {inner + half, inner - half, outer + half, outer - half,
                                                         inner + half, outer + half, inner - half, outer - half};
        for (size_t i = 0; i < VERTICES_PER_POINT; ++i) {
            vertices[b + i] = section[i];
            // u is the distance along the belt, which is why shifting the texture's u offset moves
            // the tread round the loop.
            uvs[b + i] = {point.distance, verticalUvs[i]};
            weights[b + i].boneIndex[0] = point.boneIndex;
        }
        // The last section's strips wrap to the first. Both lie at the same place, so these
        // triangles have no area and the visible belt is already closed.
        for (uint32_t index : STRIPS) triangles.push_back(static_cast<uint32_t>((b + index) % n));
    }
    // The track itself takes slot 0, which puts wheel k at slot k + 1, the boneIndex that
    // BuildTrackPoints writes.
    std::vector<eng::Ref<eng::Transform>> bones{&track};
    bones.insert(bones.end(), childBones.begin(), childBones.end());
    std::vector<eng::Matrix4x4> bindPoses;
    // Takes a vertex from track space to the bone's space as placed now, so the belt keeps its
    // built shape until a bone moves.
    for (const auto& bone : bones) bindPoses.push_back(bone->worldToLocalMatrix() * track.localToWorldMatrix());

    mesh_ = std::make_shared<eng::Mesh>("TankTrack");
    mesh_->SetVertices(vertices);
    mesh_->SetUVs(uvs);
    mesh_->SetBoneWeights(weights);
    mesh_->SetTriangles(triangles);
    mesh_->SetBindPoses(bindPoses);
    mesh_->RecalculateNormals();
    mesh_->RecalculateBounds();
    if (auto* renderer = GetComponent<eng::SkinnedMeshRenderer>()) {
        renderer->SetSharedMesh(mesh_);
        renderer->bones = std::move(bones);
        renderer->rootBone = &track;
        material_ = renderer->material();
    }
}

float TankTrackGenerator::scroll() const {
    const TankDumpWheelGroup* group = tankDumpWheelGroup.get();
    if (!group) return 0;
    // The right side's angle is negated: at a ratio of 0.01, 90 degrees gives 0.9 on the left and
    // -0.9 on the right.
    return scrollRatio * (leftSide ? group->scrollLeft : -group->scrollRight);
}

void TankTrackGenerator::LateUpdate() {
    for (size_t k = 0; k < childBones.size(); ++k)
        if (const eng::SphereCollider* wheel = wheels[k].get(); wheel && childBones[k]) {
            const eng::Vector3 at = wheel->transform().localPosition();
            // Changes from the wheels' parent's axes to the track's: a wheel at (1, 0.5, 2) puts
            // its bone at (-2, 0.5, 0).
            childBones[k]->SetLocalPosition({-at.z, at.y, 0});
        }
    if (material_) material_->SetMainTextureOffset({scroll(), 0});
}

}  // namespace Orvan::Kel::FPS
