/*
 * Keeps a list of travellers filled and emptied by the trigger, and tests each one every frame
 * against the entry plane while the portal is open. One that has crossed is given its mapped pose
 * through Teleport and dropped from the list. The open flag gates crossing only: bodies are
 * recorded while the portal is closed too, so one already waiting inside can cross once it opens.
 */
#include "game/world/PortalTransition.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace Orvan::Kel::Portal {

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

void PortalTransition::OnTriggerEnter(eng::Collider& other) {
    eng::Component* owner = nullptr;
    if (IPortalTransient* transient = IPortalTransient::Find(other.gameObject(), &owner))
        transients.push_back({&other.transform(), transient, owner});
}

void PortalTransition::OnTriggerExit(eng::Collider& other) {
    const auto found = std::find_if(transients.begin(), transients.end(),
                                    [&](const PortalTransient& record) { return record.Transform.get() == &other.transform(); });
    if (found != transients.end()) transients.erase(found);
}

void PortalTransition::Update() {
    // A body switched off or pooled inside the trigger raises no exit: forget it here.
    std::erase_if(transients, [](const PortalTransient& record) {
        // The transform is tested before it is dereferenced, so this order matters.
        return !record.owner || !record.Transform || !record.Transform->gameObject().activeInHierarchy();
    });
    if (!isPortalOpened || !entryPlane || !exit || !exit->entryPlane) return;
    for (size_t i = 0; i < transients.size();) {
        // Erasing shifts the next record into this index, so the index advances only when the
        // record stays.
        if (Transit(transients[i])) transients.erase(transients.begin() + static_cast<std::ptrdiff_t>(i));
        else ++i;
    }
}

bool PortalTransition::Transit(const PortalTransient& record) {
    const eng::Transform& plane = *entryPlane;
    // In the plane's own space x and y tell whether the body is within the opening, and z how far
    // it is through. With the default size, x must lie strictly between -0.5 and 0.5, and y
    // between -1 and 1.
    const eng::Vector3 local = plane.InverseTransformPoint(record.Transient->Position());
    const bool over = -planeSize.x / 2 < local.x && local.x < planeSize.x / 2 && -planeSize.y / 2 < local.y &&
                      local.y < planeSize.y / 2;
    // At the default 0.3, a body facing straight through must be 0.3 past the surface, one turned
    // 60 degrees aside 0.15. Without the threshold, any z above 0 crosses.
    const float threshold =
        record.Transient->UseThreshold() ? transitThreshhold * eng::Vector3::Dot(plane.forward(), record.Transform->forward()) : 0;
    if (!over || local.z <= threshold) return false;
    // Copies, because CalculateTransformation overwrites both in place.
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

}  // namespace Orvan::Kel::Portal
