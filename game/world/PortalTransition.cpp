#include "game/world/PortalTransition.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Orvan::Kel::Portal {

namespace {

// The enabled transitions, for finding a way through them.
std::vector<PortalTransition*>& Enabled() {
    static std::vector<PortalTransition*> all;
    return all;
}

// How far past the surface a route through it aims, so a walker does not stop short of it.
constexpr float ROUTE_THROUGH = 2;
// A way through a portal is taken only when it saves at least this much walking.
constexpr float ROUTE_SAVING = 3;

float FlatDistance(eng::Vector3 a, eng::Vector3 b) {
    a.y = b.y = 0;
    return eng::Vector3::Distance(a, b);
}

// A body's colliders may sit on its children: the body is what crosses.
eng::GameObject& Traveller(eng::Collider& collider) {
    eng::Rigidbody* body = collider.attachedRigidbody();
    return body ? body->gameObject() : collider.gameObject();
}

}  // namespace

IPortalTransient* IPortalTransient::Find(const eng::GameObject& object, eng::Component** owner) {
    for (const auto& component : object.components())
        if (auto* transient = dynamic_cast<IPortalTransient*>(component.get())) {
            // Written only on success, so callers start with null.
            if (owner) *owner = component.get();
            return transient;
        }
    return nullptr;
}

void PortalTransition::OpenPortal() {
    if (isPortalOpened) return;
    // The flag changes before the event, so listeners that ask IsPortalOpened get the new state; a
    // repeated call raises no second event.
    isPortalOpened = true;
    OnPortalOpen.Invoke();
}

void PortalTransition::ClosePortal() {
    if (!isPortalOpened) return;
    isPortalOpened = false;
    OnPortalClose.Invoke();
}

void PortalTransition::OnEnable() { Enabled().push_back(this); }

void PortalTransition::OnDisable() { std::erase(Enabled(), this); }

bool PortalTransition::Crossable() const { return isPortalOpened && entryPlane && exit && exit->entryPlane; }

void PortalTransition::OnTriggerEnter(eng::Collider& other) {
    eng::GameObject& traveller = Traveller(other);
    eng::Component* owner = nullptr;
    IPortalTransient* transient = IPortalTransient::Find(traveller, &owner);
    if (!transient) return;
    const auto known = std::find_if(transients.begin(), transients.end(),
                                    [&](const PortalTransient& record) { return record.owner.get() == owner; });
    if (known != transients.end()) {
        ++known->colliders;
        return;
    }
    // The side it comes from: a body that walks up to the back of a standing portal has not
    // passed it, it is about to pass it the other way.
    const float z = entryPlane ? entryPlane->InverseTransformPoint(transient->Position()).z : -1;
    transients.push_back({&traveller.transform(), transient, owner, 1, z > 0 ? 1.0f : -1.0f});
}

void PortalTransition::OnTriggerExit(eng::Collider& other) {
    const eng::Transform* leaving = &Traveller(other).transform();
    const auto found = std::find_if(transients.begin(), transients.end(),
                                    [&](const PortalTransient& record) { return record.Transform.get() == leaving; });
    if (found != transients.end() && --found->colliders <= 0) transients.erase(found);
}

void PortalTransition::Update() {
    // A body switched off or pooled inside the trigger raises no exit: forget it here.
    std::erase_if(transients, [](const PortalTransient& record) {
        return !record.owner || !record.Transform || !record.Transform->gameObject().activeInHierarchy();
    });
    if (!Crossable()) return;
    for (size_t i = 0; i < transients.size();) {
        if (Transit(transients[i])) transients.erase(transients.begin() + static_cast<std::ptrdiff_t>(i));
        else ++i;
    }
}

// A body crosses when it has gone through the surface from the side it was on; the threshold is
// measured the way it goes. Beside the rectangle it may change sides freely (round the frame).
bool PortalTransition::Transit(PortalTransient& record) {
    const eng::Transform& plane = *entryPlane;
    const eng::Vector3 local = plane.InverseTransformPoint(record.Transient->Position());
    const bool over = -planeSize.x / 2 < local.x && local.x < planeSize.x / 2 && -planeSize.y / 2 < local.y &&
                      local.y < planeSize.y / 2;
    if (!over) {
        record.side = local.z > 0 ? 1.0f : -1.0f;
        return false;
    }
    const float through = -record.side * local.z;  // how far past the surface, the way it goes
    const float threshold =
        record.Transient->UseThreshold()
            ? transitThreshhold * eng::Vector3::Dot(plane.forward() * -record.side, record.Transform->forward())
            : 0;
    if (through <= threshold) return false;
    eng::Vector3 position = record.Transient->Position();
    eng::Quaternion rotation = record.Transform->rotation();
    CalculateTransformation(plane, *exit->entryPlane, position, rotation);
    record.Transient->Teleport(position, rotation, *entryPlane, *exit->entryPlane);
    return true;
}

void PortalTransition::CalculateTransformation(const eng::Transform& from, const eng::Transform& to, eng::Vector3& position,
                                               eng::Quaternion& rotation) {
    const eng::Vector3 local = from.InverseTransformPoint(position);
    // A half turn about the up axis: local (0.2, 1, 0.4) becomes (-0.2, 1, -0.4) at the exit.
    // Depth and facing threshold both change sign, so an arrival does not at once count as
    // crossing back.
    position = to.TransformPoint({-local.x, local.y, -local.z});
    // Read from the right: the entry's rotation is taken off, the exit's put on, then the same
    // half turn as the position. Without that turn the body would come out facing back into the
    // surface.
    rotation = eng::Quaternion::AngleAxis(180, to.up()) * to.rotation() * eng::Quaternion::Inverse(from.rotation()) * rotation;
}

bool PortalTransition::Route(eng::Vector3 from, eng::Vector3 to, eng::Vector3& before, eng::Vector3& after) {
    bool found = false;
    float shortest = FlatDistance(from, to) - ROUTE_SAVING;
    for (const PortalTransition* portal : Enabled()) {
        if (!portal->Crossable()) continue;
        const eng::Transform& plane = *portal->entryPlane;
        const eng::Transform& out = *portal->exit->entryPlane;
        const float via = FlatDistance(from, plane.position()) + FlatDistance(out.position(), to);
        if (via >= shortest) continue;
        shortest = via;
        found = true;
        // Through from the side that comes out on the target's side of the exit: chosen by the
        // target, not the walker, so it does not flip while the walker is half through.
        const float side = out.InverseTransformPoint(to).z > 0 ? 1.0f : -1.0f;
        const eng::Vector3 in = plane.TransformPoint({0, 0, side * ROUTE_THROUGH});
        const eng::Vector3 on = plane.TransformPoint({0, 0, -side * ROUTE_THROUGH});
        before = {in.x, from.y, in.z};
        after = {on.x, from.y, on.z};
    }
    return found;
}

}  // namespace Orvan::Kel::Portal
