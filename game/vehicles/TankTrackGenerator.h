#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/vehicles/TankTrackPath.h"

namespace eng {
class Material;
class Mesh;
class SphereCollider;
}  // namespace eng

namespace Orvan::Kel::FPS {

class TankDumpWheelGroup;

// One track: a belt built once round that side's wheels, a bone per wheel so it rides the
// suspension, and its tread scrolled by the turn of the sprocket. Sits on an object with a skinned
// renderer whose x axis is the wheels' parent's -z axis and whose origin is level with theirs;
// the wheels are listed counter-clockwise in its x-y plane.
class TankTrackGenerator : public eng::Component {
public:
    std::vector<eng::Ref<eng::SphereCollider>> wheels;
    float width = 1;
    float thickness = 1;
    float radiusBias = -0.05f;  // the belt's inner face sits this far off each wheel's rim
    // The texture's v for each of a cross-section's eight vertices: the inner edge pair, the outer
    // pair, then the side walls' copies.
    std::array<float, 8> verticalUvs{};
    eng::Ref<TankDumpWheelGroup> tankDumpWheelGroup;
    float scrollRatio = 1;  // texture units per degree of the sprocket's turn
    bool leftSide = false;

    std::vector<PointData> points;
    int count = 0;
    std::vector<eng::Ref<eng::Transform>> childBones;

    void Start() override;
    void LateUpdate() override;

    const std::shared_ptr<eng::Mesh>& mesh() const { return mesh_; }
    float scroll() const;

private:
    void BuildMesh();

    std::shared_ptr<eng::Mesh> mesh_;
    std::shared_ptr<eng::Material> material_;
};

}  // namespace Orvan::Kel::FPS
