#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace eng {
class Component;
class GameObject;
class Transform;
}  // namespace eng

namespace Orvan::Kel::Portal {

// Anything that may cross a see-through portal's surface. Implemented by components.
class IPortalTransient {
public:
    virtual ~IPortalTransient() = default;
    // Puts the traveller's `Position` point at `position`, turned to `rotation`, coming out of
    // `exit` as it went into `entry`.
    virtual void Teleport(eng::Vector3 position, eng::Quaternion rotation, eng::Transform& entry, eng::Transform& exit) = 0;
    // Crossing waits until the body is a little way through, more the straighter it faces it.
    virtual bool UseThreshold() const = 0;
    // The point whose side of the surface decides the crossing.
    virtual eng::Vector3 Position() const = 0;

    // The first component of the object that is one, or null.
    static IPortalTransient* Find(const eng::GameObject& object, eng::Component** owner = nullptr);
};

}  // namespace Orvan::Kel::Portal
