#pragma once

namespace eng {
class Transform;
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
};

}  // namespace Orvan::Kel::FPS
