#pragma once
#include "engine/core/Transform.h"

namespace eng {
class Rigidbody;
}

namespace Orvan::Kel::FPS {

class Entity;

// What a weapon needs of the character holding it: who gets the credit for its hits and where
// it aims from. The humanoid implements it, so weapons sit below the characters that carry them.
class WeaponHolder {
public:
    virtual ~WeaponHolder() = default;
    virtual Entity* HolderEntity() const = 0;
    virtual eng::Transform* AimTransform() const = 0;  // the view: shots leave along its forward
    // What the aim points at, for shots that leave the muzzle yet meet the aim: far ahead of the view
    // unless the holder knows better.
    virtual eng::Vector3 AimPoint() const {
        const eng::Transform* view = AimTransform();
        return view ? view->position() + view->forward() * 1000.0f : eng::Vector3::zero;
    }
    // The gravity gun's load and the point it rides on, so the holder can turn it; null when let go.
    virtual void SetCarried(eng::Rigidbody* body, eng::Transform* carryPoint) { (void)body, (void)carryPoint; }
};

}  // namespace Orvan::Kel::FPS
