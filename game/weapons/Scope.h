#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace eng {
class Material;
class MeshRenderer;
}  // namespace eng

namespace Orvan::Kel::FPS {

// A sight on the weapon: narrows the view and slows the look while aiming, and shows its lens
// only then (the hidden material covers it otherwise, so the unaimed view is not a second view).
class Scope : public eng::Component {
public:
    float multiplierMouseSensivity = 0.8f;
    float multiplierSpread = 0.1f;
    float swayMultiplier = 1;
    eng::Vector3 offsetAimingLocation;
    eng::Vector3 offsetAimingRotation;
    float fieldOfViewMultiplierAim = 0.9f;
    float fieldOfViewMultiplierAimWeapon = 0.7f;
    int materialIndex = 3;  // the lens slot
    std::shared_ptr<eng::Material> materialHidden;  // configured
    eng::Ref<eng::MeshRenderer> meshRenderer;
    std::shared_ptr<eng::Material> materialDefault;  // the lens, as built

    void Awake() override;
    void Start() override { OnAimStop(); }

    void OnAim() { PutLens(materialDefault); }
    void OnAimStop() { PutLens(materialHidden); }

    float GetMultiplierMouseSensitivity() const { return multiplierMouseSensivity; }
    float GetMultiplierSpread() const { return multiplierSpread; }
    eng::Vector3 GetOffsetAimingLocation() const { return offsetAimingLocation; }
    eng::Vector3 GetOffsetAimingRotation() const { return offsetAimingRotation; }
    float GetFieldOfViewMultiplierAim() const { return fieldOfViewMultiplierAim; }
    float GetFieldOfViewMultiplierAimWeapon() const { return fieldOfViewMultiplierAimWeapon; }
    float GetSwayMultiplier() const { return swayMultiplier; }
    bool HasLensSlot() const;

private:
    void PutLens(const std::shared_ptr<eng::Material>& material);
};

}  // namespace Orvan::Kel::FPS
