#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/world/IPortalTransient.h"

namespace eng {
class Renderer;
class Rigidbody;
}  // namespace eng

namespace Orvan::Kel::Portal {

enum class TeleportOriginType { TransformPivot = 0, RigibodyCenterOfMass = 1, RendererBoundsCenter = 2 };

// A body that crosses see-through portals, its motion carried over when `rigidBody` is set.
class SimpleTransient : public eng::Component, public IPortalTransient {
public:
    bool useThreshold = false;
    bool rigidBody = true;
    TeleportOriginType teleportOriginType = TeleportOriginType::TransformPivot;
    eng::Ref<eng::Rigidbody> body;
    eng::Ref<eng::Renderer> attachedRenderer;

    void Start() override;
    void Teleport(eng::Vector3 position, eng::Quaternion rotation, eng::Transform& entry, eng::Transform& exit) override;
    bool UseThreshold() const override { return useThreshold; }
    eng::Vector3 Position() const override;
};

}  // namespace Orvan::Kel::Portal
