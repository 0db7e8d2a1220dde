#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// A static triangle mesh (level geometry). It never joins a rigid body: even under one it stays
// a static collider that follows its transform. Rays hit both faces of a triangle.
class MeshCollider : public Collider {
public:
    const std::shared_ptr<const TriangleMesh>& mesh() const { return mesh_; }
    // A mesh whose index count is not a multiple of three, or that indexes outside its vertices,
    // is refused with an error and the collider keeps its previous mesh.
    void SetMesh(std::shared_ptr<const TriangleMesh> mesh);

    ColliderShape shape() const override {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Mesh;
        s.mesh = mesh_;
        return s;
    }

private:
    std::shared_ptr<const TriangleMesh> mesh_;
};

}  // namespace eng
